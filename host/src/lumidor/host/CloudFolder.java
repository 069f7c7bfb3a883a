package lumidor.host;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.UUID;
import java.util.stream.Stream;

/**
 * Snapshots as files named NAME.WRITER.snapshot. A profile reads them all and writes only its own, so profiles that
 * share the folder cannot overwrite each other's progress. Belongs to the host's thread.
 */
final class CloudFolder {
    private static final String SUFFIX = ".snapshot";
    /** Ends every file, which tells a whole one from one that was cut off. */
    private static final String END = "\n";

    record Snapshot(String name, String data) {}

    private final Path folder;
    private final Path writerFile;

    CloudFolder(Path folder, Path profile) {
        this.folder = folder;
        writerFile = profile.resolve("cloud-id");
    }

    /**
     * This profile's snapshots come first. The game uploads after each merge, and a profile that has lost its store
     * must have its own snapshot back before it replaces it.
     */
    List<Snapshot> readAll() throws IOException {
        String ownEnding = ownEnding();
        List<Snapshot> snapshots = new ArrayList<>();
        for (String file : listFiles(ownEnding)) {
            try {
                snapshots.add(read(file));
            } catch (IOException problem) {
                Console.report("A snapshot was skipped (" + problem + ").");
                // What was not merged must not be replaced: from now on this profile writes under another name.
                if (file.endsWith(ownEnding)) newWriter();
            }
        }
        return snapshots;
    }

    void write(String name, String data) throws IOException {
        TextFiles.replace(folder.resolve(name + ownEnding()), data + END);
    }

    private List<String> listFiles(String ownEnding) throws IOException {
        if (Files.notExists(folder)) return List.of();
        try (Stream<Path> files = Files.list(folder)) {
            return files.map(file -> file.getFileName().toString())
                    .filter(file -> file.endsWith(SUFFIX))
                    .sorted()
                    .sorted(Comparator.comparing(file -> !file.endsWith(ownEnding)))
                    .toList();
        }
    }

    private Snapshot read(String file) throws IOException {
        String text = TextFiles.read(folder.resolve(file));
        if (!text.endsWith(END)) throw new IOException(folder.resolve(file) + " is incomplete");
        return new Snapshot(file.substring(0, file.indexOf('.')), text.strip());
    }

    private String ownEnding() throws IOException {
        String writer = TextFiles.read(writerFile).strip();
        return "." + (writer.matches("[0-9a-f-]{36}") ? writer : newWriter()) + SUFFIX;
    }

    private String newWriter() throws IOException {
        String writer = UUID.randomUUID().toString();
        TextFiles.replace(writerFile, writer + "\n");
        return writer;
    }
}
