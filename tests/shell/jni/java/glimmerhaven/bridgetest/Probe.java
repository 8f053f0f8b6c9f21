package glimmerhaven.bridgetest;

/** The test library's entry points into the module's host bridge. */
final class Probe {
    private Probe() {}

    /** Has the bridge make one host call {@code times} times; utf8 null calls without argument. */
    static native boolean call(int times, String classPath, String method, String signature, byte[] utf8);

    static native boolean callOnNewThread(int times, String classPath, String method, String signature,
                                          byte[] utf8);

    /** The same with a bool in place of the text. */
    static native boolean callWithBool(int times, String classPath, String method, String signature, boolean flag);

    /** Whether the bridge said the last call reached the host's method and ran. */
    static native boolean lastCallMade();

    static native String[] logLines();
}
