/*
 * Routes each touch to one layer: the start walks a snapshot of the stack and records the claiming
 * layer under the touch id, and later events look the layer up by that id. The claim ends with the
 * touch, with its cancellation, or when the layer is removed. The map holds plain pointers, so
 * onLayerRemoved has to run before a listed layer is destroyed.
 */
#include "frame/LayerTouchDispatcher.h"

#include <vector>

#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "frame/Layer.h"
#include "frame/UILayerManager.h"

LayerTouchDispatcher* LayerTouchDispatcher::getInstance() {
    static LayerTouchDispatcher* s_instance = new LayerTouchDispatcher();
    return s_instance;
}

void LayerTouchDispatcher::registerTouch() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
}

void LayerTouchDispatcher::unregisterTouch() {
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    // Once unregistered, no end or cancellation arrives to clear these claims one by one.
    m_claims.clear();
}

bool LayerTouchDispatcher::onTouchBegan(engine::Touch* touch) {
    UILayerManager* stack = UILayerManager::getInstance();
    // The stack as it was when the touch came: a layer that closes itself while it declines the
    // touch must not make the walk skip the layer below it.
    std::vector<engine::RefPtr<Layer>> layers;
    layers.reserve(stack->size());
    for (int i = 0; static_cast<std::size_t>(i) < stack->size(); ++i)
        if (Layer* layer = stack->getLayer(i)) layers.emplace_back(layer);
    for (const engine::RefPtr<Layer>& held : layers) {
        Layer* layer = held.get();
        // The snapshot can be out of date by now: the handler of a layer above may have closed
        // this one, which must then not see the touch.
        if (!stack->containsLayer(layer) || !layer->isRunning()) continue;
        if (!layer->onTouchBegan(touch)) continue;
        // A layer that closed itself while claiming gets nothing more of the touch.
        if (stack->containsLayer(layer))
            m_claims[touch->getID()] = layer;
        else
            m_claims.erase(touch->getID());
        // The touch counts as claimed even if the layer has just closed itself, so it does not
        // fall through to the layers beneath.
        return true;
    }
    return false;
}

Layer* LayerTouchDispatcher::getClaimingLayer(int touchId) const {
    auto it = m_claims.find(touchId);
    return it == m_claims.end() ? nullptr : it->second;
}

void LayerTouchDispatcher::onTouchMoved(engine::Touch* touch) {
    // The reference keeps the layer alive during its handler, which may close it.
    engine::RefPtr<Layer> layer(getClaimingLayer(touch->getID()));
    if (layer) layer->onTouchMoved(touch);
}

void LayerTouchDispatcher::onTouchEnded(engine::Touch* touch) {
    engine::RefPtr<Layer> layer(getClaimingLayer(touch->getID()));
    if (!layer) return;
    layer->onTouchEnded(touch);
    // Erased by id, not through an iterator kept from the lookup: the handler may have led to
    // onLayerRemoved, which already dropped the entry. Erasing an absent id does nothing.
    m_claims.erase(touch->getID());
}

void LayerTouchDispatcher::onTouchCancelled(engine::Touch* touch) {
    engine::RefPtr<Layer> layer(getClaimingLayer(touch->getID()));
    if (!layer) return;
    layer->onTouchCancelled(touch);
    m_claims.erase(touch->getID());
}

void LayerTouchDispatcher::onLayerRemoved(Layer* layer) {
    // The whole map is walked because one layer can hold several touches, one per finger. Erasing
    // yields the next iterator, so the loop advances by itself only past entries that stay.
    for (auto it = m_claims.begin(); it != m_claims.end();) {
        if (it->second == layer)
            it = m_claims.erase(it);
        else
            ++it;
    }
}
