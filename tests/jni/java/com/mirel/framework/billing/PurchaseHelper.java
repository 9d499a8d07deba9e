package com.mirel.framework.billing;

import bctest.CallLog;

// The billing class.
public class PurchaseHelper {
    public static void initPurchase() { CallLog.record("initPurchase"); }
    public static void confirmPurchaseOnline(String a, String b) { CallLog.record("confirmPurchaseOnline", a, b); }
}
