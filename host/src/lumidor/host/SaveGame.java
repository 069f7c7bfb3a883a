package lumidor.host;

/** The game's entries for cloud snapshots. */
final class SaveGame {
    private SaveGame() {}

    static native void ReciveSaveGame(String data);

    static native void ReciveSaveGameVer2(String name, String data);
}
