#pragma once

#include "engine/nodes/Scene.h"

// The menu scene: the hub on the whole screen. The first scene of the game, made once at launch;
// after a battle the menu is built again with `createUI`.
class UIScene : public engine::Scene {
public:
    // Null only when the hub cannot be built.
    static UIScene* create();
    // The menu after a battle: -1 and -2 the plain hub, n >= 0 the hub opened on gun index n.
    // The hub has no panels yet, so every code shows the plain hub.
    static UIScene* createUI(int code);

    bool init() override;
};
