#pragma once

#include "engine/input/KeypadDispatcher.h"

// The engine keypad delegate that offers the Back key down the layer stack, top first, until a
// layer consumes it (`Layer::onKeyBackClicked` returns true). Hidden layers are asked too; layers
// that are not running are skipped, as by the touch router. The menu key is not handled.
class LayerKeyDispatcher : public engine::KeypadDelegate {
public:
    static LayerKeyDispatcher* getInstance();

    void registerUIKeyDispatcher();

    void keyBackClicked() override;

private:
    LayerKeyDispatcher() = default;
};
