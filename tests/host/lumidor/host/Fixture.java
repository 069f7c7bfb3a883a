package lumidor.host;

import java.util.concurrent.FutureTask;

/** A host class with the behaviour that the real ones must not have. */
final class Fixture {
    private Fixture() {}

    static boolean isSample(String text, int number, float fraction, boolean flag) {
        return text.equals("é한\0\uD83D\uDCA1") && number == -7 && fraction == 0.5f && flag;
    }

    static void fail(String reason) {
        throw new IllegalStateException(reason);
    }

    /** Calls three natives from a new thread: a snapshot of the text without a name, a reward, and the stored size. */
    static int echoFromAnotherThread(String text) throws Exception {
        var size = new FutureTask<>(() -> {
            SaveGame.ReciveSaveGameVer2(null, text);
            Promobridge.RewardTypeCall(3);
            return HostActivity.GetAllDataSize();
        });
        new Thread(size).start();
        return size.get();
    }
}
