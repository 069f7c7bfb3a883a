package lumidor.host;

/** What the host has to say on the terminal. */
final class Console {
    private Console() {}

    static void report(String sentence) {
        System.err.println("lumidor: " + sentence);
    }
}
