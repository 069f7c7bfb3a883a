package lumidor.host;

import java.nio.file.Path;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/** Loads the game's library and runs it in a window until the player leaves. */
public final class Main {
    private static final int EXIT_FAILURE = 1;
    private static final int EXIT_USAGE = 2;
    private static final int QUIT_WAIT_SECONDS = 5;

    private Main() {}

    public static void main(String[] arguments) {
        try {
            Options options = Options.parse(arguments, System.getenv(), System.getProperty("lumidor.locale", ""));
            if (options.help) {
                System.out.print(Options.HELP);
                return;
            }
            System.loadLibrary("lumidor");
            System.exit(play(options));
        } catch (Options.UsageException problem) {
            Console.report(problem.getMessage() + " See --help.");
            System.exit(EXIT_USAGE);
        } catch (UnsatisfiedLinkError problem) {
            Console.report("The game's library cannot be loaded: " + problem.getMessage());
            System.exit(EXIT_FAILURE);
        }
    }

    private static int play(Options options) {
        CountDownLatch finished = new CountDownLatch(1);
        Runtime.getRuntime().addShutdownHook(new Thread(() -> quitAndWait(finished), "lumidor-quit"));
        Path assets = Path.of(System.getProperty("lumidor.assets", "assets")).toAbsolutePath();
        try (Services services = new Services(options, assets)) {
            HostActivity.install(services);
            GameView.Result result = GameView.run(
                    assets.toString(), options.profile.toString(), options.width, options.height, options.frames);
            if (!result.error().isEmpty()) Console.report(result.error());
            if (options.frames > 0) System.out.println("frames drawn: " + result.framesDrawn());
            return result.exitCode();
        } finally {
            finished.countDown();
        }
    }

    /** Lets Ctrl-C and SIGTERM end the game as closing its window does. */
    private static void quitAndWait(CountDownLatch finished) {
        if (finished.getCount() == 0) return;
        GameView.quit();
        try {
            if (!finished.await(QUIT_WAIT_SECONDS, TimeUnit.SECONDS)) Console.report("The game did not stop in time.");
        } catch (InterruptedException interrupted) {
            Thread.currentThread().interrupt();
        }
    }
}
