package glimmerhaven.bridgetest;

import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.HexFormat;
import java.util.List;

/**
 * Loads the shipped native module and the test library built from the same JNI glue, then has the
 * bridge call the stand-in host activities: calls must arrive with their arguments, failures on the
 * Java side must do nothing and leave no exception behind, and long runs of calls must not pile up
 * local references (run under -Xcheck:jni, which reports that).
 *
 * Arguments: the module's path, the test library's path.
 */
public final class BridgeTest {
    static final String VELT = "com/velt/glimmerhaven/AppActivity";
    static final String TIDY = "com/tindraworks/GlowHavenTidyStudio/AppActivity";
    static final String GALA = "com/tindraworks/GalaCakeFest/AppActivity";
    static final String NO_ARGS = "()V";
    static final String ONE_BOOL = "(Z)V";
    static final String ONE_STRING = "(Ljava/lang/String;)V";
    static final String ATTACHED_NAME = "glimmerhaven game";
    static final int MANY = 5000;  // far past any local reference capacity

    private static int passed;
    private static int failed;

    private BridgeTest() {}

    public static void main(String[] args) {
        System.load(args[0]);
        check("the shipped module loads", true, "");
        System.load(args[1]);

        loadHookRanTheEntry();
        callsArriveWithTheirArguments();
        textArrivesAsItWasMeant();
        failuresDoNothing();
        aBoolArrivesAsItWasGiven();
        manyCallsLeaveNothingBehind();
        aThreadOfItsOwnIsAttachedAndLetGo();

        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }

    static void check(String name, boolean ok, String detail) {
        if (ok) {
            passed++;
            System.out.println("ok      " + name);
        } else {
            failed++;
            System.out.println("FAILED  " + name + ": " + detail);
        }
    }

    static byte[] utf8(String text) { return text == null ? null : text.getBytes(StandardCharsets.UTF_8); }

    /** One run of calls; a Java exception escaping the native frame is a failure of its own. */
    static List<HostCalls.Call> run(String name, int times, String cls, String method, String sig, byte[] arg,
                                    boolean onNewThread) {
        HostCalls.take();
        try {
            boolean pending = onNewThread ? Probe.callOnNewThread(times, cls, method, sig, arg)
                                          : Probe.call(times, cls, method, sig, arg);
            check(name + ": no exception left pending", !pending, "an exception was pending after the call");
        } catch (Throwable thrown) {
            check(name + ": no exception left pending", false, "escaped to Java: " + thrown);
        }
        return HostCalls.take();
    }

    static void loadHookRanTheEntry() {
        List<String> lines = Arrays.asList(Probe.logLines());
        check("the load hook runs androidAppInit, which logs under the tag main",
              lines.equals(List.of("main androidAppInit")), "log was " + lines);
    }

    record Arrival(String cls, String method, String sig, String argument) {}

    static void callsArriveWithTheirArguments() {
        Arrival[] table = {
            new Arrival(VELT, "Open_Share_Sheet", NO_ARGS, null),
            new Arrival(VELT, "RateUs", NO_ARGS, null),
            new Arrival(VELT, "logEvent", ONE_STRING, "Level_3"),
            new Arrival(VELT, "logEvent", ONE_STRING, "Level_minig_21"),
            new Arrival(VELT, "logEvent", ONE_STRING, "Niveau_Schloß_城堡_🏰"),
            new Arrival(TIDY, "cacheInterstitial", NO_ARGS, null),
            new Arrival(TIDY, "showInterstitial", NO_ARGS, null),
            new Arrival(TIDY, "showMore", NO_ARGS, null),
            new Arrival(GALA, "SaveImageAndroidJNI", NO_ARGS, null),
        };
        for (Arrival a : table) {
            String name = a.method + (a.argument == null ? "" : " \"" + a.argument + "\"");
            List<HostCalls.Call> calls = run(name, 1, a.cls, a.method, a.sig, utf8(a.argument), false);
            List<HostCalls.Call> expected = List.of(new HostCalls.Call(a.method, a.argument, "main"));
            check(name + ": arrives once, on the calling thread", calls.equals(expected), "got " + calls);
            check(name + ": the bridge says it was made", Probe.lastCallMade(), "reported as not made");
        }
    }

    record Text(String label, String bytesHex, String expected) {}

    static void textArrivesAsItWasMeant() {
        // Well-formed UTF-8 arrives unchanged, characters past U+FFFF and NUL included (the forms that
        // modified UTF-8 would get wrong); each ill-formed sequence becomes one U+FFFD.
        Text[] table = {
            new Text("empty", "", ""),
            new Text("two-byte", "4c6576656c5fc3a9", "Level_é"),
            new Text("three-byte", "e59f8ee5a0a1", "城堡"),
            new Text("four-byte", "f09f8fb0", "🏰"),
            new Text("NUL inside", "610062", "a\0b"),
            new Text("stray continuation", "6180", "a\uFFFD"),
            new Text("invalid byte", "ff41", "\uFFFDA"),
            new Text("cut-off sequence", "e282", "\uFFFD"),
            new Text("cut off before ASCII", "e28241", "\uFFFDA"),
            new Text("overlong slash", "c0af", "\uFFFD\uFFFD"),
            new Text("overlong three-byte", "e080af", "\uFFFD\uFFFD\uFFFD"),
            new Text("encoded surrogate", "eda080", "\uFFFD\uFFFD\uFFFD"),
            new Text("past U+10FFFF", "f4908080", "\uFFFD\uFFFD\uFFFD\uFFFD"),
            new Text("largest code point", "f48fbfbf", "\uDBFF\uDFFF"),
        };
        for (Text t : table) {
            byte[] bytes = HexFormat.of().parseHex(t.bytesHex);
            List<HostCalls.Call> calls = run("text " + t.label, 1, VELT, "logEvent", ONE_STRING, bytes, false);
            boolean ok = calls.size() == 1 && t.expected.equals(calls.get(0).argument());
            check("text " + t.label + ": arrives as " + codePoints(t.expected), ok, "got " + calls);
        }
    }

    static String codePoints(String s) {
        StringBuilder out = new StringBuilder("[");
        s.codePoints().forEach(c -> out.append(out.length() > 1 ? " " : "").append(String.format("U+%04X", c)));
        return out.append("]").toString();
    }

    record Failure(String label, String cls, String method, String sig, String argument, List<String> reached) {}

    static final Failure[] FAILURES = {
        new Failure("missing class", "com/velt/glimmerhaven/NoSuchActivity", "RateUs", NO_ARGS, null, List.of()),
        new Failure("class path with dots", "com.velt.glimmerhaven.AppActivity", "RateUs", NO_ARGS, null,
                    List.of()),
        new Failure("missing method", VELT, "RateUsLater", NO_ARGS, null, List.of()),
        new Failure("missing method with argument", VELT, "logEvents", ONE_STRING, "Level_1", List.of()),
        new Failure("method without that signature", VELT, "RateUs", ONE_STRING, "x", List.of()),
        new Failure("signature not matching the arguments", VELT, "logEvent", NO_ARGS, null, List.of()),
        new Failure("a return value the bridge cannot take", TIDY, "adsReady", "()I", null, List.of()),
        new Failure("a string method called without its string", VELT, "logEvent", ONE_STRING, null, List.of()),
        new Failure("a method without arguments given one", VELT, "RateUs", NO_ARGS, "x", List.of()),
        new Failure("method that throws", TIDY, "failingCall", NO_ARGS, null, List.of("failingCall")),
    };

    static void failuresDoNothing() {
        for (Failure f : FAILURES) {
            List<HostCalls.Call> calls = run(f.label, 1, f.cls, f.method, f.sig, utf8(f.argument), false);
            List<String> reached = calls.stream().map(HostCalls.Call::method).toList();
            check(f.label + ": nothing else happens", reached.equals(f.reached), "got " + calls);
            check(f.label + ": the bridge says it was not made", !Probe.lastCallMade(), "reported as made");
            List<HostCalls.Call> after = run(f.label + ", then a good call", 1, VELT, "RateUs", NO_ARGS, null, false);
            check(f.label + ": the next call still arrives", after.size() == 1, "got " + after);
        }
    }

    static List<HostCalls.Call> runWithBool(String name, String cls, String method, String sig, boolean flag) {
        HostCalls.take();
        try {
            check(name + ": no exception left pending", !Probe.callWithBool(1, cls, method, sig, flag),
                  "an exception was pending after the call");
        } catch (Throwable thrown) {
            check(name + ": no exception left pending", false, "escaped to Java: " + thrown);
        }
        return HostCalls.take();
    }

    record BoolCall(String label, String cls, String method, String sig, boolean flag, List<HostCalls.Call> expected) {}

    static void aBoolArrivesAsItWasGiven() {
        BoolCall[] table = {
            new BoolCall("photo saved true", GALA, "SaveImageAndroidJNI", ONE_BOOL, true,
                         List.of(new HostCalls.Call("SaveImageAndroidJNI", "true", "main"))),
            new BoolCall("photo saved false", GALA, "SaveImageAndroidJNI", ONE_BOOL, false,
                         List.of(new HostCalls.Call("SaveImageAndroidJNI", "false", "main"))),
            new BoolCall("bool on a class that is not there", "com/tindraworks/GalaCakeFest/NoSuchActivity",
                         "SaveImageAndroidJNI", ONE_BOOL, true, List.of()),
            new BoolCall("bool on a method without one", VELT, "RateUs", ONE_BOOL, true, List.of()),
            new BoolCall("bool given to a method without arguments", GALA, "SaveImageAndroidJNI", NO_ARGS, true,
                         List.of()),
        };
        for (BoolCall b : table) {
            List<HostCalls.Call> calls = runWithBool(b.label, b.cls, b.method, b.sig, b.flag);
            check(b.label + ": arrives as expected", calls.equals(b.expected), "got " + calls);
            check(b.label + ": the bridge says whether it was made", Probe.lastCallMade() == !b.expected.isEmpty(),
                  "reported " + Probe.lastCallMade());
        }
    }

    static void manyCallsLeaveNothingBehind() {
        String event = "Level_minig_🏰_é";
        Arrival[] good = {new Arrival(VELT, "RateUs", NO_ARGS, null), new Arrival(VELT, "logEvent", ONE_STRING, event)};
        for (Arrival a : good) {
            List<HostCalls.Call> calls = run(MANY + " x " + a.method, MANY, a.cls, a.method, a.sig, utf8(a.argument), false);
            check(MANY + " x " + a.method + ": every call arrives", calls.size() == MANY
                  && calls.stream().allMatch(c -> c.method().equals(a.method)), calls.size() + " arrived");
        }
        for (Failure f : FAILURES) {
            List<HostCalls.Call> calls = run(MANY + " x " + f.label, MANY, f.cls, f.method, f.sig, utf8(f.argument), false);
            check(MANY + " x " + f.label + ": reaches the host only as it should",
                  calls.size() == MANY * f.reached.size(), calls.size() + " arrived");
        }
    }

    static void aThreadOfItsOwnIsAttachedAndLetGo() {
        List<HostCalls.Call> calls = run("from a new native thread", MANY, VELT, "logEvent", ONE_STRING, utf8("Level_7"), true);
        check("from a new native thread: every call arrives, on the attached thread",
              calls.size() == MANY && calls.stream().allMatch(
                  c -> c.argument().equals("Level_7") && c.thread().equals(ATTACHED_NAME)),
              calls.size() + " arrived, first " + (calls.isEmpty() ? "none" : calls.get(0)));
        for (Failure f : FAILURES) {
            List<HostCalls.Call> failing = run("new thread, " + f.label, MANY, f.cls, f.method, f.sig, utf8(f.argument), true);
            check("new thread, " + f.label + ": reaches the host only as it should",
                  failing.size() == MANY * f.reached.size(), failing.size() + " arrived");
        }
        boolean stillAttached = Thread.getAllStackTraces().keySet().stream()
            .anyMatch(t -> t.getName().equals(ATTACHED_NAME));
        check("the attached threads are detached when they end", !stillAttached, "a thread is still attached");
    }
}
