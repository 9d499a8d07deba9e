#pragma once

#include "engine/nodes/Node.h"

// A scene-graph node with nothing of its own; base of the gun views and the menu background.
class DisplayObject : public engine::Node {
public:
    DisplayObject() = default;
};
