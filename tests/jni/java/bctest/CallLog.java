package bctest;

import java.util.ArrayList;
import java.util.List;

// What the Java side of the test received, and the faults it is told to show.
public final class CallLog {
    private static final List<String> calls = new ArrayList<>();
    // The name of a method that throws instead of answering, and of a text getter that answers null.
    public static volatile String throwFrom = "";
    public static volatile String nullFrom = "";
    // The name of the thread of the last call.
    public static volatile String lastThread = "";

    private CallLog() {}

    public static synchronized void record(String method, Object... args) {
        StringBuilder call = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; i++) {
            if (i > 0) call.append(", ");
            call.append(args[i]);
        }
        calls.add(call.append(')').toString());
        lastThread = Thread.currentThread().getName();
        if (method.equals(throwFrom)) throw new IllegalStateException(method + " fails as told");
    }

    public static String text(String method, String value) {
        return method.equals(nullFrom) ? null : value;
    }

    public static synchronized String[] take() {
        String[] all = calls.toArray(new String[0]);
        calls.clear();
        return all;
    }

    public static boolean isThreadAlive(String name) {
        for (Thread t : Thread.getAllStackTraces().keySet())
            if (t.getName().equals(name)) return true;
        return false;
    }
}
