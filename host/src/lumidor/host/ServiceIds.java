package lumidor.host;

import java.io.IOException;
import java.nio.file.Path;
import java.util.LinkedHashMap;
import java.util.Map;

/**
 * The achievements and leaderboards that the games service knows, with their titles, from the configuration table that
 * the game reads too. Like a real service, the host takes no id that is not configured.
 */
final class ServiceIds {
    private static final int KIND = 0;
    private static final int ID = 2;
    private static final int TITLE = 6;

    private final Map<String, String> achievements = new LinkedHashMap<>();
    private final Map<String, String> boards = new LinkedHashMap<>();

    /** A missing table knows no ids, and the host says so once. */
    static ServiceIds read(Path table) {
        ServiceIds ids = new ServiceIds();
        try {
            String text = TextFiles.read(table);
            if (text.isEmpty()) Console.report(table + " is missing: no achievement or leaderboard is kept.");
            text.lines().skip(1).map(line -> line.split(",", -1)).filter(cells -> cells.length > TITLE)
                    .forEach(cells -> ids.add(cells[KIND], cells[ID].strip(), cells[TITLE].strip()));
        } catch (IOException problem) {
            Console.report("The games service table cannot be read: " + problem.getMessage());
        }
        return ids;
    }

    private void add(String kind, String id, String title) {
        if (id.isEmpty()) return;
        (kind.equals("leaderboard") ? boards : achievements).put(id, title);
    }

    /** Null for an id the service does not know. */
    String achievementTitle(String id) {
        return achievements.get(id);
    }

    String boardTitle(String id) {
        return boards.get(id);
    }
}
