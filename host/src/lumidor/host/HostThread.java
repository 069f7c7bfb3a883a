package lumidor.host;

import java.io.IOException;
import java.time.Duration;
import java.util.concurrent.ScheduledThreadPoolExecutor;
import java.util.concurrent.TimeUnit;

/** The one thread on which the host's files are read and written, in order, so that no frame waits for a disk. */
final class HostThread implements AutoCloseable {
    private static final int CLOSE_WAIT_SECONDS = 3;

    interface Task {
        void run() throws IOException;
    }

    private final ScheduledThreadPoolExecutor executor =
            new ScheduledThreadPoolExecutor(1, work -> new Thread(work, "lumidor-host"));

    HostThread() {
        executor.setExecuteExistingDelayedTasksAfterShutdownPolicy(false);
    }

    /** The purpose completes the sentence "Could not ..." should the task fail. */
    void run(String purpose, Task task) {
        runAfter(Duration.ZERO, purpose, task);
    }

    void runAfter(Duration delay, String purpose, Task task) {
        executor.schedule(() -> attempt(purpose, task), delay.toMillis(), TimeUnit.MILLISECONDS);
    }

    /** Finishes the tasks that are due and drops those still waiting. */
    @Override
    public void close() {
        executor.shutdown();
        try {
            if (!executor.awaitTermination(CLOSE_WAIT_SECONDS, TimeUnit.SECONDS)) {
                Console.report("The host's files were not all written in time.");
            }
        } catch (InterruptedException interrupted) {
            Thread.currentThread().interrupt();
        }
    }

    private static void attempt(String purpose, Task task) {
        try {
            task.run();
        } catch (IOException | RuntimeException problem) {
            Console.report("Could not " + purpose + " (" + problem + ").");
        }
    }
}
