package com.varnholde.brindlecaskorn;

import bctest.CallLog;

// The offer wall.
public class TapjoyHelper {
    public static void setUserID(String userId) { CallLog.record("setUserID", userId); }
    public static void showOffers() { CallLog.record("showOffers"); }
}
