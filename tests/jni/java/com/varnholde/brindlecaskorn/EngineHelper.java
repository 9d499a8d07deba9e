package com.varnholde.brindlecaskorn;

import bctest.CallLog;

// The engine's Java helper: where the resource pack lies and where the game may write, from the
// system properties bctest.resources and bctest.data.
public class EngineHelper {
    public static String getResourcePath() { CallLog.record("getResourcePath"); return System.getProperty("bctest.resources", ""); }
    public static String getWritablePath() { CallLog.record("getWritablePath"); return System.getProperty("bctest.data", ""); }
}
