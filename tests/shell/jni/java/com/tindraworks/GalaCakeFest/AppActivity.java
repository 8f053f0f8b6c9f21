package com.tindraworks.GalaCakeFest;

import glimmerhaven.bridgetest.HostCalls;

/** Stand-in for the host activity's photo side: records each call with its argument. */
public final class AppActivity {
    private AppActivity() {}

    public static void SaveImageAndroidJNI(boolean saved) { HostCalls.record("SaveImageAndroidJNI", String.valueOf(saved)); }

    public static void SaveImageAndroidJNI() { HostCalls.record("SaveImageAndroidJNI", null); }
}
