package com.velt.glimmerhaven;

import glimmerhaven.bridgetest.HostCalls;

/** Stand-in for the host activity: records each call the game makes. */
public final class AppActivity {
    private AppActivity() {}

    public static void Open_Share_Sheet() { HostCalls.record("Open_Share_Sheet", null); }

    public static void RateUs() { HostCalls.record("RateUs", null); }

    public static void logEvent(String name) { HostCalls.record("logEvent", name); }
}
