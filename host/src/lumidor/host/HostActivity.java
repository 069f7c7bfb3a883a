package lumidor.host;

/** The methods that the game calls by name, on the engine's thread, and the natives that answer them. */
final class HostActivity {
    private static final int FULL_BRIGHTNESS = 255;
    /** The desktop's system as Java names it, for the support mail. */
    static final String SYSTEM = (System.getProperty("os.name", "") + " " + System.getProperty("os.version", "")).strip();

    private static Services services;

    private HostActivity() {}

    static void install(Services installed) {
        services = installed;
    }

    // The game's side

    static native int GetAllDataSize();
    static native void RewardTypeCall(int rewardType);
    static native void GoogleConnectedCall();
    static native void GoogleDisConnectedCall();
    static native void ResumeAdsLock();
    static native void ReciveAdId(String systemVersion, String appVersion);
    static native void ReciveAdIdforFirebase(String systemVersion, String appVersion);
    static native void fnResume();
    static native void fnAchievementUnlock(String ids);
    static native void fnProgressStart();
    static native void fnProgressEnd();
    static native void fnCurrentCountry(String country, String language);
    static native void fnPuzzleGameData(String config, String coolTime);

    // Device and application

    /** The game needs the answer before this call returns. */
    static void fnCurrentCountry() {
        fnCurrentCountry(services.options.country, services.options.language);
    }

    static int fnWhatVersion() {
        return services.options.edition;
    }

    /** A desktop's screen does not dim with the room. */
    static int fnSystemLightValueJNI() {
        return FULL_BRIGHTNESS;
    }

    /** Every service is local, so none is ever out of reach. */
    static boolean fnNetworkStateJNI() {
        return true;
    }

    static void fnOpenWifiSettingJNI() {
        GameView.showMessage("Lumidor", "This version needs no network connection.");
    }

    /** The engine plays all sound, and the host has none of its own. */
    static void fnPlaySound(int sound, float pitch) {}

    /** The host shows no intro. */
    static void fnIntroHideJNI() {}

    static void KillApp() {
        GameView.quit();
    }

    // The progress dialog. Nothing takes long enough to draw one, but the game's input follows these answers.

    static void ShowProgress() {
        fnProgressStart();
    }

    static void fnUIChangeProgressJNI() {
        fnProgressStart();
    }

    /** Answers even when nothing was shown: the game starts with its input off and waits for this. */
    static void DismissProgress() {
        fnProgressEnd();
    }

    // Sign-in

    static boolean GetIsGoogleLogin() {
        return services.account.isSignedIn();
    }

    static void fnGoogleLoginResume() {
        services.account.signIn();
    }

    static void GoogleSignin(boolean unused) {
        services.account.signIn();
    }

    static void GoogleSignout() {
        services.account.signOut();
    }

    // Cloud snapshots

    static void fnCloudDataLoadJNI() {
        services.account.loadSnapshots();
    }

    /** The load delivers every snapshot, which leaves no others. */
    static void LoadOtherMap() {}

    static void SaveGame1(String progress) {
        services.account.saveSnapshot(Account.PROGRESS_SNAPSHOT, progress);
    }

    static void SaveGameUserData(String userRecord) {
        services.account.saveSnapshot(Account.USER_SNAPSHOT, userRecord);
    }

    // Achievements and leaderboards

    static void unlockAchievementItem(String id) {
        services.record.unlock(id);
    }

    static void fnAchievementCheckJNI() {
        services.record.reportAchievements();
    }

    static void ShowAchievement() {
        services.record.showAchievements();
    }

    static void fnLeaderboardUpdateJNI(String board, int score) {
        services.record.submitScore(board, score);
    }

    static void fnLeaderboardShowJNI() {
        services.record.showScores();
    }

    // Rewarded videos. There is nothing to load, so one is always ready.

    static void fnLoadADsJNI() {}

    static void fnErrorADSReLoadJNI() {}

    static boolean GetADsPossible(int kind) {
        return true;
    }

    static void ShowADs(int kind) {
        services.video.show();
    }

    // Reminders

    static void fnNotification(String title, String body, String id, String time) {
        log("reminder", id, time, title, body);
    }

    static void fnNotificationCancel(String id) {
        log("reminder-cancelled", id);
    }

    // Links and mail

    static void openURL(String address) {
        services.links.openPage(address);
    }

    static void GoReview() {
        services.links.tellNoStorePage("Thank you!", "to leave a review on");
    }

    static void GoShareSend(String text) {
        services.links.composeMail("Lumidor", text);
    }

    /** The answer makes the game compose its support mail. No identifier is involved. */
    static void getAdId() {
        ReciveAdId(SYSTEM, System.getProperty("lumidor.version", ""));
    }

    static void SendMail(String subject, String body) {
        services.links.composeSupportMail(subject, body, SYSTEM);
    }

    // Analytics

    static void FirebaseAnalyticsSendLog(
            String event, String key1, String value1, String key2, String value2, String key3, String value3) {
        log("event", event, key1, value1, key2, value2, key3, value3);
    }

    static void FirebaseAnalyticsSendLogInt(String event, String key, int value) {
        log("event", event, key, value);
    }

    static void fnGameAnalyticsBusinessEventJNI(
            String s1, int amount, String s2, String s3, String s4, String s5, String s6) {
        log("business", s1, amount, s2, s3, s4, s5, s6);
    }

    static void fnGameAnalyticsResourceEventJNI(int flow, String currency, int amount, String itemType, String itemId) {
        log("resource", flow, currency, amount, itemType, itemId);
    }

    static void fnGameAnalyticsProgressionEventJNI(int status, String s1, String s2, String s3, int a, int b) {
        log("progression", status, s1, s2, s3, a, b);
    }

    static void fnAppsFlyerStageInfoJNI(int kind, int game, int stageNumber, int totalClears) {
        log("stage", kind, game, stageNumber, totalClears);
    }

    static void fnAPpsFlyerRetentionJNI(int year, int month, int day, int count) {
        log("retention", year, month, day, count);
    }

    static void log(String kind, Object... fields) {
        services.log.add(kind, fields);
    }
}
