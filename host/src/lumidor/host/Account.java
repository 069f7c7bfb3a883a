package lumidor.host;

import java.io.IOException;

/**
 * The local account and the snapshots that go with being signed in. Signing in always succeeds; whether to do so at
 * launch is the game's to remember. The engine's thread calls it.
 */
final class Account {
    static final String PROGRESS_SNAPSHOT = "BrisKo_0";
    static final String USER_SNAPSHOT = "UserSaveData";

    private final CloudFolder cloud;
    private final HostThread thread;
    private final Game game;
    private boolean signedIn;
    private boolean loadRequested;

    Account(CloudFolder cloud, HostThread thread, Game game) {
        this.cloud = cloud;
        this.thread = thread;
        this.game = game;
    }

    boolean isSignedIn() {
        return signedIn;
    }

    void signIn() {
        setSignedIn(true);
        if (loadRequested) loadSnapshots();
    }

    void signOut() {
        setSignedIn(false);
    }

    /** While signed out, the request waits for the sign-in. */
    void loadSnapshots() {
        loadRequested = true;
        if (signedIn) thread.run("load the snapshots", this::deliverSnapshots);
    }

    void saveSnapshot(String name, String data) {
        if (signedIn) thread.run("save a snapshot", () -> cloud.write(name, data));
    }

    private void setSignedIn(boolean state) {
        signedIn = state;
        thread.run("report the sign-in", () -> game.signInChanged(state));
    }

    private void deliverSnapshots() throws IOException {
        for (CloudFolder.Snapshot snapshot : cloud.readAll()) game.snapshotLoaded(snapshot.name(), snapshot.data());
        // The game uploads only after a merge. An empty snapshot brings one about, whatever the folder held.
        game.snapshotLoaded(PROGRESS_SNAPSHOT, "");
    }
}
