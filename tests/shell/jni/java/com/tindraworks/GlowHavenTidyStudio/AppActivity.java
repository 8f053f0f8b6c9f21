package com.tindraworks.GlowHavenTidyStudio;

import glimmerhaven.bridgetest.HostCalls;

/** Stand-in for the host activity's ad side: records each call; one method fails as a host may. */
public final class AppActivity {
    private AppActivity() {}

    public static void cacheInterstitial() { HostCalls.record("cacheInterstitial", null); }

    public static void showInterstitial() { HostCalls.record("showInterstitial", null); }

    public static void showMore() { HostCalls.record("showMore", null); }

    /** Not a void method: the bridge makes no call of this shape. */
    public static int adsReady() {
        HostCalls.record("adsReady", null);
        return 1;
    }

    public static void failingCall() {
        HostCalls.record("failingCall", null);
        throw new IllegalStateException("the host failed");
    }
}
