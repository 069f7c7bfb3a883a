package lumidor.host;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.net.URLEncoder;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.regex.Pattern;

/**
 * Hands web and mail addresses to the desktop's opener, as one argument and without a shell. This edition is in no
 * store, so a store's page is answered with a message instead, on whatever site the game names it; and it names no web
 * server of the maker's, so a page the game asks for by its path alone is opened from the copies that come with it.
 */
final class LinkOpener {
    private static final Pattern ALLOWED = Pattern.compile("(https?://|mailto:)\\p{Graph}+", Pattern.CASE_INSENSITIVE);
    private static final Pattern STORE_PAGE =
            Pattern.compile("(https?://[^/\\s]+)?/store/apps/details\\?id=\\p{Graph}+", Pattern.CASE_INSENSITIVE);

    private final String opener;
    private final Path pages;
    private final Game game;

    LinkOpener(String opener, Path pages, Game game) {
        this.opener = opener;
        this.pages = pages.toAbsolutePath().normalize();
        this.game = game;
    }

    void openPage(String address) {
        if (STORE_PAGE.matcher(address).matches()) {
            tellNoStorePage("Lumidor", "to find other games on");
            return;
        }
        Path page = ownPage(address);
        if (page != null) {
            start(page.toUri().toString(), "No browser could be opened for this page:\n" + page);
            return;
        }
        open(address, "No browser could be opened for this address:\n" + address);
    }

    /** The copy of the page at the path, when the address is a path alone and the copies hold it; null otherwise. */
    private Path ownPage(String address) {
        if (!address.startsWith("/") || address.startsWith("//")) return null;
        Path page = pages.resolve(address.substring(1)).normalize();
        return page.startsWith(pages) && Files.isRegularFile(page) ? page : null;
    }

    /** What the player is told where a phone would open the store, for the purpose given. */
    void tellNoStorePage(String title, String purpose) {
        game.showMessage(title, "This version has no store page " + purpose + ".");
    }

    /** The game's subject names a phone's system before the one the host gave; here it is the desktop's own. */
    void composeSupportMail(String subject, String body, String system) {
        composeMail(subject.replace("Android " + system, system), body);
    }

    /** The player fills in the recipient. */
    void composeMail(String subject, String body) {
        open("mailto:?subject=" + encode(subject) + "&body=" + encode(body), "No mail program could be opened.");
    }

    private void open(String address, String failure) {
        if (!ALLOWED.matcher(address).matches()) {
            Console.report("A link was not opened, because it is not a web or mail address.");
            return;
        }
        start(address, failure);
    }

    private void start(String address, String failure) {
        Runnable tellPlayer = () -> game.showMessage("Lumidor", failure);
        try {
            Process process = new ProcessBuilder(opener, address)
                    .redirectOutput(Redirect.DISCARD)
                    .redirectError(Redirect.DISCARD)
                    .start();
            process.getOutputStream().close();
            process.onExit().thenRun(() -> {
                if (process.exitValue() != 0) tellPlayer.run();
            });
        } catch (IOException noOpener) {
            tellPlayer.run();
        }
    }

    private static String encode(String text) {
        return URLEncoder.encode(text, UTF_8).replace("+", "%20");
    }
}
