/*
 * Drives the per-frame chores of three singletons from one hook.
 */
#include "frame/Updater.h"

#include "frame/UILayerManager.h"
#include "net/NetworkUpdater.h"
#include "net/platform/NativeCallQueue.h"

Updater* Updater::getInstance() {
    static Updater s_instance;
    return &s_instance;
}

void Updater::onEveryFrame(float) {
    // Layers closed by the two calls below wait in the removed list, normally until the next
    // frame.
    UILayerManager::getInstance()->clearRemovedLayers();
    NetworkUpdater::getInstance()->update();
    NativeCallQueue::getInstance()->runPending();
}
