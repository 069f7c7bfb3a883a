package lumidor.host;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.time.Instant;
import java.time.temporal.ChronoUnit;
import java.util.StringJoiner;

/** Analytics events and planned reminders as tab-separated lines. A full file replaces the one older file. */
final class EventLog {
    private final Path file;
    private final long maxBytes;
    private final HostThread thread;

    EventLog(Path file, long maxBytes, HostThread thread) {
        this.file = file;
        this.maxBytes = maxBytes;
        this.thread = thread;
    }

    void add(String kind, Object... fields) {
        StringJoiner line = new StringJoiner("\t", "", "\n");
        line.add(Instant.now().truncatedTo(ChronoUnit.SECONDS).toString()).add(kind);
        for (Object field : fields) line.add(String.valueOf(field).replaceAll("\\p{Cntrl}", " "));
        thread.run("write the event log", () -> append(line.toString().getBytes(UTF_8)));
    }

    private void append(byte[] line) throws IOException {
        if (Files.exists(file) && Files.size(file) + line.length > maxBytes) {
            Files.move(file, file.resolveSibling(file.getFileName() + ".1"), StandardCopyOption.REPLACE_EXISTING);
        }
        Files.write(file, line, StandardOpenOption.CREATE, StandardOpenOption.APPEND);
    }
}
