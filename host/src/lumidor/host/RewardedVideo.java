package lumidor.host;

import java.time.Duration;
import java.util.concurrent.atomic.AtomicBoolean;

/** A short wait in place of a video. */
final class RewardedVideo {
    private final Duration length;
    private final HostThread thread;
    private final Game game;
    private final AtomicBoolean playing = new AtomicBoolean();

    RewardedVideo(Duration length, HostThread thread, Game game) {
        this.length = length;
        this.thread = thread;
        this.game = game;
    }

    void show() {
        if (playing.getAndSet(true)) return;
        // The reward goes to whichever popup is open at the end, so the player must not close it meanwhile.
        game.setInputBlocked(true);
        thread.runAfter(length, "finish the video", () -> {
            playing.set(false);
            game.setInputBlocked(false);
            game.videoFinished();
        });
    }
}
