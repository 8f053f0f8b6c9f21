package glimmerhaven.bridgetest;

import java.util.ArrayList;
import java.util.List;

/** What the stand-in host activities were asked to do, in order, with the thread that asked. */
public final class HostCalls {
    public record Call(String method, String argument, String thread) {}

    private static final List<Call> calls = new ArrayList<>();

    private HostCalls() {}

    public static synchronized void record(String method, String argument) {
        calls.add(new Call(method, argument, Thread.currentThread().getName()));
    }

    /** The calls since the last take, and forgets them. */
    public static synchronized List<Call> take() {
        List<Call> taken = new ArrayList<>(calls);
        calls.clear();
        return taken;
    }
}
