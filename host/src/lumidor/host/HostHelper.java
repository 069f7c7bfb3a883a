package lumidor.host;

/** Further methods that the game calls by name. Most are other names for the activity's. */
final class HostHelper {
    private static final int ANY_VIDEO = 0;

    private HostHelper() {}

    /** The engine measures its own window. */
    static void fnGetDisPlayJNI() {}

    static void fnExitJNI() {
        HostActivity.KillApp();
    }

    static boolean GetIsGoogleLoginJNI() {
        return HostActivity.GetIsGoogleLogin();
    }

    static void GoogleGameLoginStartJNI() {
        HostActivity.fnGoogleLoginResume();
    }

    static void GoogleSigninJNI() {
        HostActivity.GoogleSignin(false);
    }

    static void GoogleSignoutJNI() {
        HostActivity.GoogleSignout();
    }

    static void fnADInitJNI(boolean unused) {
        HostActivity.fnLoadADsJNI();
    }

    static boolean RewardADShowCheckJNI() {
        return HostActivity.GetADsPossible(ANY_VIDEO);
    }

    static void fnRewardShowJNI() {
        HostActivity.ShowADs(ANY_VIDEO);
    }

    static void fnAlarmSettingJNI(String s1, String s2, String s3, String s4) {
        HostActivity.log("alarm", s1, s2, s3, s4);
    }

    static void fnDayAlarmSettingJNI(String s1, String s2, int days, String s3) {
        HostActivity.log("day-alarm", s1, s2, days, s3);
    }

    static void fnAlarmCancelJNI(String id) {
        HostActivity.log("alarm-cancelled", id);
    }

    static void getAdIdJNI() {
        HostActivity.getAdId();
    }
}
