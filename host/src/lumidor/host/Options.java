package lumidor.host;

import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.util.ArrayDeque;
import java.util.Deque;
import java.util.List;
import java.util.Map;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** The command line, with defaults from the desktop's settings. */
final class Options {
    static final String HELP = """
            Usage: lumidor [OPTION]...

              --profile DIR    where progress is kept (default: $XDG_DATA_HOME/lumidor,
                               or ~/.local/share/lumidor)
              --cloud-dir DIR  where snapshots are kept; profiles that share it share their
                               progress (default: "cloud" in the profile)
              --size WxH       the window's size (default: fits the desktop)
              --edition N      1 standard (default), 2 without account and shop, 3 television
              --lang CODE      the device's language, which a new profile starts in: en, ko, es,
                               ja, de, pt, ru or zh (default: from the locale). Later, change
                               the language in the game's options.
              --frames N       leave after N frames and say how many were drawn
              --help           show this text

            The mouse is the finger, and Escape is the back key.
            """;

    private static final int EDITIONS = 3;
    private static final int SMALLEST_SIDE = 64;
    private static final int LARGEST_SIDE = 8192;
    private static final Pattern LOCALE = Pattern.compile("([a-z]{2,3})(?:_([A-Z]{2}))?([.@].*)?");

    static final class UsageException extends Exception {
        private static final long serialVersionUID = 1;

        UsageException(String sentence) {
            super(sentence);
        }
    }

    Path profile;
    Path cloudFolder;
    /** Zero fits the window to the desktop. */
    int width;
    int height;
    int edition = 1;
    String language = "en";
    String country = "";
    /** Zero runs until the player leaves. */
    int frames;
    boolean help;

    private Options() {}

    /** The locale is a POSIX name such as "pt_BR.UTF-8". */
    static Options parse(String[] arguments, Map<String, String> environment, String locale) throws UsageException {
        Options options = new Options();
        options.readLocale(locale);
        for (Deque<String> rest = new ArrayDeque<>(List.of(arguments)); !rest.isEmpty();) options.readOption(rest);
        if (options.profile == null) options.profile = dataHome(environment).resolve("lumidor");
        if (options.cloudFolder == null) options.cloudFolder = options.profile.resolve("cloud");
        return options;
    }

    private void readLocale(String locale) {
        Matcher parts = LOCALE.matcher(locale);
        if (!parts.matches()) return;
        language = parts.group(1);
        if (parts.group(2) != null) country = parts.group(2);
    }

    private void readOption(Deque<String> rest) throws UsageException {
        String[] parts = rest.pop().split("=", 2);
        String name = parts[0];
        if (parts.length == 2) rest.push(parts[1]);
        switch (name) {
            case "--help", "-h" -> help = true;
            case "--profile" -> profile = folder(name, value(name, rest));
            case "--cloud-dir" -> cloudFolder = folder(name, value(name, rest));
            case "--size" -> readSize(value(name, rest));
            case "--edition" -> edition = number(name, value(name, rest), 1, EDITIONS);
            case "--lang" -> language = value(name, rest);
            case "--frames" -> frames = number(name, value(name, rest), 1, Integer.MAX_VALUE);
            default -> throw new UsageException("There is no option \"" + name + "\".");
        }
    }

    private void readSize(String size) throws UsageException {
        String[] sides = size.split("x", -1);
        if (sides.length != 2) throw new UsageException("--size must look like 450x800, not \"" + size + "\".");
        width = number("The width of --size", sides[0], SMALLEST_SIDE, LARGEST_SIDE);
        height = number("The height of --size", sides[1], SMALLEST_SIDE, LARGEST_SIDE);
    }

    private static String value(String name, Deque<String> rest) throws UsageException {
        String value = rest.poll();
        if (value == null || value.isEmpty() || value.startsWith("--")) {
            throw new UsageException(name + " needs a value.");
        }
        return value;
    }

    private static int number(String what, String text, int lowest, int highest) throws UsageException {
        long number = text.matches("[0-9]{1,10}") ? Long.parseLong(text) : -1;
        if (number >= lowest && number <= highest) return (int) number;
        throw new UsageException(
                what + " must be a number from " + lowest + " to " + highest + ", not \"" + text + "\".");
    }

    private static Path folder(String name, String text) throws UsageException {
        try {
            Path path = Path.of(text).toAbsolutePath();
            if (!Files.exists(path) || Files.isDirectory(path)) return path;
        } catch (InvalidPathException invalid) {
            throw new UsageException(name + " is not a valid path: " + invalid.getReason() + ".");
        }
        throw new UsageException(name + " must be a folder, and " + text + " is not.");
    }

    private static Path dataHome(Map<String, String> environment) {
        // The XDG rules have a relative path ignored.
        String dataHome = environment.getOrDefault("XDG_DATA_HOME", "");
        if (dataHome.startsWith("/")) return Path.of(dataHome);
        String home = environment.getOrDefault("HOME", "");
        return Path.of(home.isEmpty() ? System.getProperty("user.home") : home, ".local", "share");
    }
}
