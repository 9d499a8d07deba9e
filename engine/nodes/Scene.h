#pragma once

#include "engine/nodes/Node.h"

namespace engine {

// The root of what the director draws. Its content size is the window size when it is made; its
// anchor point is the centre and is ignored for positioning.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

}  // namespace engine
