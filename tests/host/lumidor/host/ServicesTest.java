package lumidor.host;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.IOException;
import java.lang.reflect.Method;
import java.net.URLEncoder;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.attribute.PosixFilePermissions;
import java.time.Duration;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.Map;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.TimeUnit;
import java.util.function.Consumer;
import java.util.stream.Stream;

/** Checks the host's services without the library. Every method named test... runs in a folder of its own. */
public final class ServicesTest {
    private final Path root;
    private final RecordingGame game = new RecordingGame();

    private ServicesTest(Path root) {
        this.root = root;
    }

    public static void main(String[] arguments) throws Exception {
        for (Method method : ServicesTest.class.getDeclaredMethods()) {
            if (!method.getName().startsWith("test")) continue;
            System.out.println(method.getName());
            Path root = Files.createTempDirectory("lumidor-host");
            try {
                method.invoke(new ServicesTest(root));
            } finally {
                try (Stream<Path> files = Files.walk(root)) {
                    for (Path file : files.sorted(Comparator.reverseOrder()).toList()) Files.delete(file);
                }
            }
        }
    }

    void testOptionsHaveDefaultsAndRefuseNonsense() throws Exception {
        Options plain = Options.parse(new String[0], Map.of("HOME", "/h", "XDG_DATA_HOME", "relative"), "pt_BR.UTF-8");
        expect(List.of(plain.cloudFolder.toString(), plain.language, plain.country),
                "/h/.local/share/lumidor/cloud", "pt", "BR");
        Options given = Options.parse(
                "--size=450x800 --edition 3 --lang ko".split(" "), Map.of("XDG_DATA_HOME", "/d"), "C");
        expect(List.of(given.profile.toString(), given.width, given.height, given.edition, given.language),
                "/d/lumidor", 450, 800, 3, "ko");

        for (String line : List.of("--size 450", "--size 0x800", "--size 450x800x", "--edition 4",
                "--frames 99999999999", "--profile", "--profile --help", "--profile=", "--cloud-dir /dev/null",
                "--fast", "stray")) {
            try {
                Options.parse(line.split(" "), Map.of(), "");
                throw new AssertionError("accepted: " + line);
            } catch (Options.UsageException refusal) {
                expect(List.of(refusal.getMessage().contains(line.split("[ =]")[0])), true);
            }
        }
    }

    void testSnapshotsMoveOnlyWhileSignedIn() {
        withAccount("a", account -> {
            account.loadSnapshots();
            account.saveSnapshot("BrisKo_0", "too early");
            account.signIn();
            account.signOut();
            account.saveSnapshot("BrisKo_0", "too late");
        });
        expect(game.take(), "signed in true", "BrisKo_0=", "signed in false");
        expect(List.of(Files.exists(root.resolve("cloud"))), false);
    }

    void testProfilesSharingAFolderKeepEachOthersSnapshotsAndReadTheirOwnFirst() {
        play("a", "a1");
        expect(play("b", "b1"), "BrisKo_0=a1", "BrisKo_0=");
        expect(play("a", "a2"), "BrisKo_0=a1", "BrisKo_0=b1", "BrisKo_0=");
        expect(play("b", "b2"), "BrisKo_0=b1", "BrisKo_0=a2", "BrisKo_0=");
    }

    void testUnusableSnapshotsAreSkippedAndNeverReplaced() throws IOException {
        play("a", "whole");
        Path cloud = root.resolve("cloud");
        Path own = cloud.resolve("BrisKo_0." + Files.readString(root.resolve("a/cloud-id")).strip() + ".snapshot");
        Files.writeString(own, "who");
        Files.writeString(cloud.resolve("BrisKo_0.large.snapshot"), "1".repeat(TextFiles.MAX_BYTES) + "\n");
        Files.createDirectory(cloud.resolve("BrisKo_0.folder.snapshot"));
        Files.writeString(cloud.resolve("UserData1.snapshot"), "old\n");

        expect(play("a", "new"), "UserData1=old", "BrisKo_0=");
        expect(play("a", "newer"), "BrisKo_0=new", "UserData1=old", "BrisKo_0=");
        expect(List.of(Files.readString(own)), "who");
    }

    void testTheRecordKeepsEachKnownAchievementOnceAndTheBestScore() throws IOException {
        Path table = root.resolve("GamesService.csv");
        Files.writeString(table, "kind,lookup,id,game,package,stage,title\r\n"
                + "package,2,ach-pipe-1,7,0,50,Pipe: package 1 cleared\r\npackage,2,ach-hue-2,10,1,50,Hue: package 2\r\n"
                + "leaderboard,0,board-level,-1,-1,-1,Player level\r\n");
        ServiceIds known = ServiceIds.read(table);
        try (HostThread thread = new HostThread()) {
            PlayerRecord record = new PlayerRecord(root, known, thread, game);
            for (String id : List.of("ach-pipe-1", "made-up", "ach-hue-2", "ach-pipe-1")) record.unlock(id);
            for (int score : List.of(5, 12, 9)) record.submitScore("board-level", score);
            record.submitScore("other-board", 99);
        }
        try (HostThread thread = new HostThread()) {
            PlayerRecord record = new PlayerRecord(root, known, thread, game);
            record.reportAchievements();
            record.showAchievements();
            record.showScores();
        }
        expect(game.take(), "achievements ach-pipe-1#ach-hue-2", "message Pipe: package 1 cleared\nHue: package 2",
                "message Player level: 12");
    }

    void testAVideoBlocksInputAndPaysOnce() throws InterruptedException {
        try (HostThread thread = new HostThread()) {
            RewardedVideo video = new RewardedVideo(Duration.ZERO, thread, game);
            // On the host's thread, the first video cannot end between the two requests.
            thread.run("ask twice", () -> {
                video.show();
                video.show();
            });
            expect(List.of(game.next(), game.next(), game.next()), "blocked true", "blocked false", "reward");
            new RewardedVideo(Duration.ofDays(1), thread, game).show();
        }
        expect(game.take(), "blocked true");
    }

    void testOnlyWebAndMailAddressesReachTheOpener() throws Exception {
        // It fails on purpose: the message that follows tells when it has run.
        Path opener = Files.writeString(root.resolve("opener"), "#!/bin/sh\necho \"$#:$1\" >>\"$0.calls\"\nexit 1\n");
        Files.setPosixFilePermissions(opener, PosixFilePermissions.fromString("rwx------"));
        LinkOpener links = new LinkOpener(opener.toString(), root.resolve("pages"), game);
        for (String address : List.of("file:///etc/passwd", "--help", "/bin/sh", "https://a b", "")) {
            links.openPage(address);
        }
        links.openPage("https://example.org/?a=$(id);b");
        game.next();
        links.composeMail("A&B é", " ");
        game.next();
        // The support mail names the desktop's system where the game's subject says a phone's.
        links.composeSupportMail("[CRM] Lumidor v1.0, Android " + HostActivity.SYSTEM + " Support", " ",
                HostActivity.SYSTEM);
        game.next();
        expect(List.of(HostActivity.SYSTEM.startsWith(System.getProperty("os.name") + " ")), true);
        String system = URLEncoder.encode(HostActivity.SYSTEM, UTF_8).replace("+", "%20");
        expect(Files.readAllLines(root.resolve("opener.calls")),
                "1:https://example.org/?a=$(id);b", "1:mailto:?subject=A%26B%20%C3%A9&body=%20",
                "1:mailto:?subject=%5BCRM%5D%20Lumidor%20v1.0%2C%20" + system + "%20Support&body=%20");

        // This edition is in no store: a store's page, with or without a site, is a message, and the opener is not
        // called.
        for (String store : List.of("/store/apps/details?id=com.halvorn.caskfall.gp",
                "https://store.test/store/apps/details?id=x.y")) {
            links.openPage(store);
            expect(List.of(game.next()), "message This version has no store page to find other games on.");
        }
        expect(List.of(Files.readAllLines(root.resolve("opener.calls")).size()), 3);

        new LinkOpener(root.resolve("absent").toString(), root.resolve("pages"), game).openPage("https://example.org");
        expect(List.of(game.next().endsWith("\nhttps://example.org")), true);
    }

    void testAPageAskedForByItsPathOpensTheCopyThatComesWithTheGame() throws Exception {
        Path opener = Files.writeString(root.resolve("opener"), "#!/bin/sh\necho \"$1\" >>\"$0.calls\"\nexit 1\n");
        Files.setPosixFilePermissions(opener, PosixFilePermissions.fromString("rwx------"));
        Path pages = Files.createDirectories(root.resolve("game/pages/conf"));
        Path terms = Files.writeString(pages.resolve("Terms.html"), "<p>terms</p>");
        Files.writeString(root.resolve("game/secret.html"), "<p>not a page</p>");
        LinkOpener links = new LinkOpener(opener.toString(), root.resolve("game/pages"), game);
        // Nothing outside the pages, and no page that is not there, reaches the opener.
        for (String address : List.of("/conf/Absent.html", "/../secret.html", "/conf/../../secret.html", "//conf")) {
            links.openPage(address);
        }
        links.openPage("/conf/Terms.html");
        expect(List.of(game.next()), "message No browser could be opened for this page:\n" + terms.toAbsolutePath());
        expect(Files.readAllLines(root.resolve("opener.calls")), terms.toAbsolutePath().toUri().toString());
    }

    void testTheLogIsBoundedAndKeepsTheLatestEvents() throws IOException {
        Path file = root.resolve("events.log");
        try (HostThread thread = new HostThread()) {
            EventLog log = new EventLog(file, 200, thread);
            for (int i = 0; i < 100; i++) log.add("event", "two\nlines", i);
        }
        expect(List.of(Files.size(file) <= 200, Files.size(root.resolve("events.log.1")) <= 200,
                Files.readString(file).endsWith("\tevent\ttwo lines\t99\n")), true, true, true);
    }

    /** One start of the game: signs in, loads and uploads. Gives the snapshots that arrived. */
    private List<String> play(String profile, String upload) {
        withAccount(profile, account -> {
            account.signIn();
            account.loadSnapshots();
            account.saveSnapshot(Account.PROGRESS_SNAPSHOT, upload);
        });
        return game.take().stream().filter(event -> !event.startsWith("signed in")).toList();
    }

    private void withAccount(String profile, Consumer<Account> steps) {
        try (HostThread thread = new HostThread()) {
            steps.accept(new Account(new CloudFolder(root.resolve("cloud"), root.resolve(profile)), thread, game));
        }
    }

    private static void expect(List<?> actual, Object... expected) {
        if (!actual.equals(List.of(expected))) throw new AssertionError(actual + " instead of " + List.of(expected));
    }

    private static final class RecordingGame implements Game {
        private final BlockingQueue<String> events = new LinkedBlockingQueue<>();

        List<String> take() {
            List<String> taken = new ArrayList<>();
            events.drainTo(taken);
            return taken;
        }

        String next() throws InterruptedException {
            String event = events.poll(1, TimeUnit.MINUTES);
            if (event == null) throw new AssertionError("the game was told nothing");
            return event;
        }

        @Override
        public void signInChanged(boolean signedIn) {
            events.add("signed in " + signedIn);
        }

        @Override
        public void snapshotLoaded(String name, String data) {
            events.add(name + "=" + data);
        }

        @Override
        public void achievementsLoaded(String ids) {
            events.add("achievements " + ids);
        }

        @Override
        public void setInputBlocked(boolean blocked) {
            events.add("blocked " + blocked);
        }

        @Override
        public void videoFinished() {
            events.add("reward");
        }

        @Override
        public void showMessage(String title, String message) {
            events.add("message " + message);
        }
    }
}
