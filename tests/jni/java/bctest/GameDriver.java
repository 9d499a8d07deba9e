package bctest;

import com.varnholde.brindlecaskorn.EngineRenderer;
import com.varnholde.brindlecaskorn.GameActivity;

// A plain java program that loads the game's library as the activity does and drives it the way
// the engine's renderer and the activity would. Each argument is one step:
//
//   pref KEY int|bool|text VALUE   stores a preference before the game reads it
//   init W H                       the renderer's first (or a later) native initialisation
//   frames N                       N frames, one every 1/60 s
//   tap X Y                        a touch pressed and released at (X, Y), view pixels
//   key CODE                       an Android key code; prints "= true" when the game took it
//   buy PRODUCT                    the store's purchase result, from a thread of its own
//
// Prints "> step" for every step, then each Java method the library called during it, one a
// line. The renderer's natives run on this thread (the GL thread); the activity's on another, as
// on a phone.
public final class GameDriver {
    private GameDriver() {}

    public static void main(String[] args) throws Exception {
        System.loadLibrary("brindlecaskorn");
        for (String step : args) {
            System.out.println("> " + step);
            run(step.split(" "));
            for (String call : CallLog.take())
                System.out.println(call);
        }
        System.out.flush();
        // The game's own threads (network, statistics) are attached to the virtual machine and
        // never end; a phone's process is killed the same way.
        System.exit(0);
    }

    private static void run(String[] words) throws Exception {
        switch (words[0]) {
            case "pref":
                StoredPreferences.put(words[1], value(words[2], words[3]));
                break;
            case "init":
                EngineRenderer.nativeInit(Integer.parseInt(words[1]), Integer.parseInt(words[2]));
                break;
            case "frames":
                for (int i = Integer.parseInt(words[1]); i > 0; --i) {
                    EngineRenderer.nativeRender();
                    Thread.sleep(1000 / 60);
                }
                break;
            case "tap": {
                float x = Float.parseFloat(words[1]), y = Float.parseFloat(words[2]);
                EngineRenderer.nativeTouchesBegin(0, x, y);
                EngineRenderer.nativeTouchesEnd(0, x, y);
                break;
            }
            case "key":
                System.out.println("= " + EngineRenderer.nativeKeyDown(Integer.parseInt(words[1])));
                break;
            case "buy": {
                final String product = words[1];
                final Throwable[] failure = {null};
                Thread store = new Thread(() -> {
                    try {
                        GameActivity.nativeOnBuy(product);
                    } catch (Throwable t) {
                        failure[0] = t;
                    }
                }, "store");
                store.start();
                store.join();
                if (failure[0] != null) throw new IllegalStateException("nativeOnBuy failed", failure[0]);
                break;
            }
            default:
                throw new IllegalArgumentException("unknown step: " + String.join(" ", words));
        }
    }

    private static Object value(String type, String text) {
        switch (type) {
            case "int": return Integer.valueOf(text);
            case "bool": return Boolean.valueOf(text);
            case "text": return text;
            default: throw new IllegalArgumentException("unknown preference type: " + type);
        }
    }
}
