package com.varnholde.brindlecaskorn;

import bctest.CallLog;

// The activity as the library sees it: the static methods it calls and the native methods it
// provides. Every method records its call and answers a value of its own.
public class GameActivity {
    public static String getAppVersionName() { CallLog.record("getAppVersionName"); return CallLog.text("getAppVersionName", "1.2.3"); }
    public static String getAppVersionCode() { CallLog.record("getAppVersionCode"); return CallLog.text("getAppVersionCode", "34"); }
    public static String getGamePackageName() { CallLog.record("getGamePackageName"); return CallLog.text("getGamePackageName", "com.varnholde.brindlecaskorn"); }
    public static String getDeviceID() { CallLog.record("getDeviceID"); return CallLog.text("getDeviceID", "dev-1"); }
    public static String getDeviceType() { CallLog.record("getDeviceType"); return CallLog.text("getDeviceType", "GT-I9100"); }
    public static String getOsVersion() { CallLog.record("getOsVersion"); return CallLog.text("getOsVersion", "4.4"); }
    public static String getLocale() { CallLog.record("getLocale"); return CallLog.text("getLocale", "de_DE"); }
    public static String hasNetwork() { CallLog.record("hasNetwork"); return CallLog.text("hasNetwork", "false"); }
    public static String getNewGUID() { CallLog.record("getNewGUID"); return CallLog.text("getNewGUID", "guid-1"); }
    public static void rateGame() { CallLog.record("rateGame"); }
    public static void setAdViewVisibility(int visibility, int position) { CallLog.record("setAdViewVisibility", visibility, position); }
    public static void showInterstitial() { CallLog.record("showInterstitial"); }
    public static void cancelAllNotifications() { CallLog.record("cancelAllNotifications"); }
    public static void showNews(int a, int b, int c, String url, float scale) { CallLog.record("showNews", a, b, c, url, scale); }
    public static void removeNews() { CallLog.record("removeNews"); }
    public static void downloadNewApk(String url) { CallLog.record("downloadNewApk", url); }
    public static void showFeaturedDlg4Pause() { CallLog.record("showFeaturedDlg4Pause"); }
    public static void showFeaturedDlg() { CallLog.record("showFeaturedDlg"); }
    public static boolean isFeaturedDataReady() { CallLog.record("isFeaturedDataReady"); return true; }
    public static void purchaseItem(String productId) { CallLog.record("purchaseItem", productId); }

    public static int getVersionCode() { CallLog.record("getVersionCode"); return 34; }
    public static String getDeviceModel() { CallLog.record("getDeviceModel"); return CallLog.text("getDeviceModel", "GT-I9100"); }
    public static String getIMEI() { CallLog.record("getIMEI"); return CallLog.text("getIMEI", "490154203237518"); }
    public static String getAndroidID() { CallLog.record("getAndroidID"); return CallLog.text("getAndroidID", "9774d56d682e549c"); }
    public static int getSDKInt() { CallLog.record("getSDKInt"); return 19; }
    public static String getCountry() { CallLog.record("getCountry"); return CallLog.text("getCountry", "DE"); }

    public static native void addTapjoyReward(int amount);
    public static native void nativeOnBuy(String productId);
    public static native void nativeCancelBuy(String productId);
    public static native void nativeQueryInventoryStarted();
    public static native void nativeQueryInventoryFinished(boolean ok);
    public static native void setShowAd();
    public static native void nativeOnWindowFocusChanged(boolean hasFocus);
}
