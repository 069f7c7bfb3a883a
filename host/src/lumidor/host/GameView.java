package lumidor.host;

/** The window in which the engine draws. */
final class GameView {
    /** The error is a sentence for the player, or empty. */
    record Result(int exitCode, int framesDrawn, String error) {}

    private GameView() {}

    /** Makes the calling thread the engine's until the game ends. Zero leaves the size or the frame count open. */
    static native Result run(String assets, String profile, int width, int height, int maxFrames);

    /** Makes {@link #run} return after the current frame, with everything saved. */
    static native void quit();

    static native void showMessage(String title, String message);

    /** Unused on the desktop, where the engine sees the Escape key itself. */
    static native void BackKeyCall();
}
