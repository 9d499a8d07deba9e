/*
 * Walks the layer stack from index 0 and stops at the first running layer whose Back handler
 * returns true. It holds no state of its own and takes effect once registered with the director's
 * keypad dispatcher.
 */
#include "frame/LayerKeyDispatcher.h"

#include "engine/director/Director.h"
#include "frame/Layer.h"
#include "frame/UILayerManager.h"

LayerKeyDispatcher* LayerKeyDispatcher::getInstance() {
    static LayerKeyDispatcher* s_instance = new LayerKeyDispatcher();
    return s_instance;
}

void LayerKeyDispatcher::registerUIKeyDispatcher() {
    engine::Director::getInstance()->getKeypadDispatcher()->addDelegate(this);
}

void LayerKeyDispatcher::keyBackClicked() {
    UILayerManager* stack = UILayerManager::getInstance();
    // The size is read again at every step: a handler may close layers.
    for (int i = 0; static_cast<std::size_t>(i) < stack->size(); ++i) {
        Layer* layer = stack->getLayer(i);
        if (!layer) break;
        if (!layer->isRunning()) continue;
        // The handler may close its own layer, so this reference keeps the object alive until the
        // call returns.
        engine::RefPtr<Layer> keep(layer);
        if (layer->onKeyBackClicked()) return;
    }
}
