#pragma once

#include "frame/UILayer.h"

// The trial-gun offer. For now only the action button that the money-shortage offer re-runs.
class GameTrialLayer : public UILayer {
public:
    static GameTrialLayer* create();

    // The action button: tries or buys the offered gun.
    void checkCallback(engine::Ref* sender);
};
