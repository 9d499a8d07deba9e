#pragma once

#include <map>

#include "engine/input/Touch.h"

class Layer;

// The engine touch delegate through which every layer gets its touches: a new touch is offered to
// the layers of the stack from the top, and the rest of that touch goes to the layer that claimed
// it. Layers that are not running (never added to a scene, or not yet entered) are skipped, so a
// stray layer can never swallow touches. A layer that leaves the stack gets nothing more of the
// touches it holds.
class LayerTouchDispatcher : public engine::TouchDelegate {
public:
    static LayerTouchDispatcher* getInstance();

    // With the engine's touch dispatch: priority 0, swallowing the touches it claims.
    void registerTouch();
    void unregisterTouch();

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // Forgets every touch the layer claimed.
    void onLayerRemoved(Layer* layer);
    // The layer that holds the touch, or null.
    Layer* getClaimingLayer(int touchId) const;

private:
    LayerTouchDispatcher() = default;

    std::map<int, Layer*> m_claims;  // touch id -> layer; not retained (listed layers only)
};
