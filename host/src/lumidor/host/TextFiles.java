package lumidor.host;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.UUID;

/** Reads and writes the host's small text files. */
final class TextFiles {
    /** About ten times the largest file that the host writes. */
    static final int MAX_BYTES = 64 * 1024;

    private TextFiles() {}

    /** A missing file reads as empty. */
    static String read(Path file) throws IOException {
        if (Files.notExists(file)) return "";
        if (!Files.isRegularFile(file)) throw new IOException(file + " is not a plain file");
        try (InputStream input = Files.newInputStream(file)) {
            byte[] bytes = input.readNBytes(MAX_BYTES + 1);
            if (bytes.length > MAX_BYTES) throw new IOException(file + " is too large");
            return new String(bytes, UTF_8);
        }
    }

    /** Whenever the process or the machine stops, the file holds either its old text or the new one. */
    static void replace(Path file, String text) throws IOException {
        Files.createDirectories(file.getParent());
        Path draft = file.resolveSibling("." + UUID.randomUUID() + ".tmp");
        try {
            try (FileOutputStream output = new FileOutputStream(draft.toFile())) {
                output.write(text.getBytes(UTF_8));
                output.getFD().sync();
            }
            Files.move(draft, file, StandardCopyOption.ATOMIC_MOVE);
        } finally {
            Files.deleteIfExists(draft);
        }
    }
}
