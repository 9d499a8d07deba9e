package bctest;

import com.varnholde.brindlecaskorn.GameActivity;

// Calls the activity's native methods the way the activity does: from a Java thread of its own.
public final class NativeDriver {
    private NativeDriver() {}

    // The test program links the native methods in; this tells the virtual machine to look there.
    public static void loadNatives() { System.loadLibrary("bcnatives"); }

    // Runs the calls on a new Java thread and waits for it; the text of the first error, or "".
    public static String callFromJavaThread(final String[] productIds) throws InterruptedException {
        final String[] error = {""};
        Thread store = new Thread(() -> {
            try {
                GameActivity.nativeQueryInventoryStarted();
                GameActivity.nativeQueryInventoryFinished(false);
                GameActivity.addTapjoyReward(15);
                GameActivity.nativeOnBuy(productIds[0]);
                GameActivity.nativeCancelBuy(productIds[1]);
                GameActivity.setShowAd();
                GameActivity.nativeOnWindowFocusChanged(false);
            } catch (Throwable t) {
                error[0] = t.toString();
            }
        }, "store");
        store.start();
        store.join();
        return error[0];
    }
}
