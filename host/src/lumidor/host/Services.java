package lumidor.host;

import java.nio.file.Path;
import java.time.Duration;

/**
 * The host's services, wired to the game. None touches a file before the game calls it, and the game runs only once it
 * holds the profile's lock, so a second instance leaves the first one's files alone.
 */
final class Services implements AutoCloseable {
    private static final Duration VIDEO_LENGTH = Duration.ofSeconds(1);
    private static final long LOG_FILE_BYTES = 256 * 1024;

    final Options options;
    final Account account;
    final PlayerRecord record;
    final RewardedVideo video;
    final LinkOpener links;
    final EventLog log;
    private final HostThread thread = new HostThread();

    Services(Options options, Path assets) {
        Game game = new NativeGame();
        this.options = options;
        account = new Account(new CloudFolder(options.cloudFolder, options.profile), thread, game);
        record = new PlayerRecord(
                options.profile, ServiceIds.read(assets.resolve("data/GamesService.csv")), thread, game);
        video = new RewardedVideo(VIDEO_LENGTH, thread, game);
        links = new LinkOpener("xdg-open", assets.resolve("pages"), game);
        log = new EventLog(options.profile.resolve("events.log"), LOG_FILE_BYTES, thread);
    }

    @Override
    public void close() {
        thread.close();
    }
}
