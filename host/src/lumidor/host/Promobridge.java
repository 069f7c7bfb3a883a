package lumidor.host;

/** The game's entry for finished videos. */
final class Promobridge {
    private Promobridge() {}

    static native void RewardTypeCall(int rewardType);
}
