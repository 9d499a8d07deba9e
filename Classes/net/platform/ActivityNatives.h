#pragma once

#include <string>

// What the Java activity's native methods do (the exported entry points in jni/ convert their
// arguments and call these). Any thread may call: each posts its effect to the NativeCallQueue,
// so it happens on the rendering thread at the end of the next frame.
class ActivityNatives {
public:
    // An offer-wall reward: the diamonds are credited and the hub, when showing, refreshes them.
    static void addTapjoyReward(int amount);
    // The store's purchase results.
    static void onBuy(const std::string& productId);
    static void cancelBuy(const std::string& productId);
    // The store's inventory query.
    static void queryInventoryStarted();
    static void queryInventoryFinished(bool ok);
    // An advertisement is ready.
    static void setShowAd();
};
