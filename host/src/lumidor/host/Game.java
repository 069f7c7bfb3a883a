package lumidor.host;

/** What the services tell the game. Any thread may call. */
interface Game {
    void signInChanged(boolean signedIn);

    void snapshotLoaded(String name, String data);

    /** The ids are separated by "#". */
    void achievementsLoaded(String ids);

    void setInputBlocked(boolean blocked);

    void videoFinished();

    void showMessage(String title, String message);
}
