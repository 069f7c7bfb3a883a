package lumidor.host;

import java.io.IOException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** The profile's achievements and best scores, one to a line in two files. */
final class PlayerRecord {
    /** As many as fit a message box. */
    private static final int ACHIEVEMENTS_SHOWN = 10;
    private static final Pattern SCORE_LINE = Pattern.compile("(.+): (-?[0-9]{1,10})");

    private final Path achievementsFile;
    private final Path scoresFile;
    private final HostThread thread;
    private final Game game;
    private final ServiceIds known;

    PlayerRecord(Path profile, ServiceIds known, HostThread thread, Game game) {
        achievementsFile = profile.resolve("achievements.txt");
        scoresFile = profile.resolve("scores.txt");
        this.thread = thread;
        this.game = game;
        this.known = known;
    }

    void unlock(String id) {
        if (known.achievementTitle(id) == null) {
            Console.report("The games service knows no achievement \"" + id + "\"; it is not kept.");
            return;
        }
        thread.run("record an achievement", () -> {
            List<String> ids = readLines(achievementsFile);
            if (ids.contains(id)) return;
            ids.add(id);
            writeLines(achievementsFile, ids);
        });
    }

    void reportAchievements() {
        thread.run("read the achievements",
                () -> game.achievementsLoaded(String.join("#", readLines(achievementsFile))));
    }

    void showAchievements() {
        thread.run("read the achievements", () -> {
            List<String> ids = readLines(achievementsFile);
            int hidden = Math.max(0, ids.size() - ACHIEVEMENTS_SHOWN);
            List<String> lines = new ArrayList<>(ids.subList(hidden, ids.size()).stream().map(this::titleOf).toList());
            if (hidden > 0) lines.add("and " + hidden + " earlier");
            show("Achievements", lines, "None yet. Clear the last stage of a package to earn one.");
        });
    }

    void submitScore(String board, int score) {
        if (known.boardTitle(board) == null) {
            Console.report("The games service knows no leaderboard \"" + board + "\"; the score is not kept.");
            return;
        }
        thread.run("record a score", () -> {
            Map<String, Long> scores = readScores();
            if (scores.containsKey(board) && scores.get(board) >= score) return;
            scores.put(board, (long) score);
            writeLines(scoresFile, toLines(scores));
        });
    }

    void showScores() {
        thread.run("read the scores", () -> show("Your best scores", toShownLines(readScores()), "None yet."));
    }

    private String titleOf(String id) {
        String title = known.achievementTitle(id);
        return title == null ? id : title;
    }

    private void show(String title, List<String> lines, String whenEmpty) {
        game.showMessage(title, lines.isEmpty() ? whenEmpty : String.join("\n", lines));
    }

    private Map<String, Long> readScores() throws IOException {
        Map<String, Long> scores = new TreeMap<>();
        for (String line : readLines(scoresFile)) {
            Matcher parts = SCORE_LINE.matcher(line);
            if (parts.matches()) scores.put(parts.group(1), Long.valueOf(parts.group(2)));
        }
        return scores;
    }

    private static List<String> toLines(Map<String, Long> scores) {
        return scores.entrySet().stream().map(score -> score.getKey() + ": " + score.getValue()).toList();
    }

    private List<String> toShownLines(Map<String, Long> scores) {
        return scores.entrySet().stream().map(score -> {
            String title = known.boardTitle(score.getKey());
            return (title == null ? score.getKey() : title) + ": " + score.getValue();
        }).toList();
    }

    private static List<String> readLines(Path file) throws IOException {
        return new ArrayList<>(TextFiles.read(file).lines().filter(line -> !line.isBlank()).toList());
    }

    private static void writeLines(Path file, List<String> lines) throws IOException {
        TextFiles.replace(file, String.join("\n", lines) + "\n");
    }
}
