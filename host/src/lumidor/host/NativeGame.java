package lumidor.host;

/** The game in the library, reached through its native methods. */
final class NativeGame implements Game {
    private static final int REWARD_TYPE = 0;

    @Override
    public void signInChanged(boolean signedIn) {
        if (signedIn) {
            HostActivity.GoogleConnectedCall();
        } else {
            HostActivity.GoogleDisConnectedCall();
        }
    }

    @Override
    public void snapshotLoaded(String name, String data) {
        SaveGame.ReciveSaveGameVer2(name, data);
    }

    @Override
    public void achievementsLoaded(String ids) {
        HostActivity.fnAchievementUnlock(ids);
    }

    @Override
    public void setInputBlocked(boolean blocked) {
        if (blocked) {
            HostActivity.fnProgressStart();
        } else {
            HostActivity.fnProgressEnd();
        }
    }

    @Override
    public void videoFinished() {
        Promobridge.RewardTypeCall(REWARD_TYPE);
    }

    @Override
    public void showMessage(String title, String message) {
        GameView.showMessage(title, message);
    }
}
