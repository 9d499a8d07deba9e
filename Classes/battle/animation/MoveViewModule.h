#pragma once

#include "battle/animation/ViewModule.h"

// The walking loop, at the zombie's walking pace, with its hit maps. A standing zombie (other
// than a crow, which flaps on the spot) shows the first walking frame; a zombie that does not walk
// shows a still frame.
class MoveViewModule : public ViewModule {
public:
    void init(ZombieView* view) override;
    bool switchIn() override;
};
