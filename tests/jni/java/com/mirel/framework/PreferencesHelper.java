package com.mirel.framework;

import bctest.CallLog;
import bctest.StoredPreferences;
import java.util.HashMap;
import java.util.Map;

// The preference store, in memory (bctest.StoredPreferences). Text values are recorded with their
// length in characters (code points), so a test sees what Java received.
public class PreferencesHelper {
    private static final Map<String, String> secure = new HashMap<>();

    private static Object get(String key, Object fallback) { return StoredPreferences.get(key, fallback); }
    private static void put(String key, Object value) { StoredPreferences.put(key, value); }
    private static String describe(String text) { return text + " [" + text.codePointCount(0, text.length()) + "]"; }

    public static boolean getBoolForKey(String key, boolean fallback) { CallLog.record("getBoolForKey", key, fallback); return (Boolean) get(key, fallback); }
    public static int getIntForKey(String key, int fallback) { CallLog.record("getIntForKey", key, fallback); return (Integer) get(key, fallback); }
    public static float getFloatForKey(String key, float fallback) { CallLog.record("getFloatForKey", key, fallback); return (Float) get(key, fallback); }
    public static String getStringForKey(String key, String fallback) { CallLog.record("getStringForKey", key, describe(fallback)); return (String) get(key, fallback); }
    public static void setBoolForKey(String key, boolean value) { CallLog.record("setBoolForKey", key, value); put(key, value); }
    public static void setIntForKey(String key, int value) { CallLog.record("setIntForKey", key, value); put(key, value); }
    public static void setFloatForKey(String key, float value) { CallLog.record("setFloatForKey", key, value); put(key, value); }
    public static void setStringForKey(String key, String value) { CallLog.record("setStringForKey", key, describe(value)); put(key, value); }
    public static synchronized String getSecureStringForKey(String key, String fallback) { CallLog.record("getSecureStringForKey", key, fallback); return secure.getOrDefault(key, fallback); }
    public static synchronized void setSecureStringForKey(String key, String value) { CallLog.record("setSecureStringForKey", key, value); secure.put(key, value); }
}
