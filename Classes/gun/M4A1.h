#pragma once

#include "engine/base/Create.h"
#include "gun/UIGun.h"

// The showcase of gun M4A1: its levels bring the gunsight, laser target and grenade launcher.
class M4A1 : public UIGun {
public:
    ENGINE_CREATE_FUNC(M4A1)

    bool init() override;
    bool upgradeLevel() override;
    void showMaxLevel() override;
};
