#pragma once

#include "engine/base/Create.h"
#include "gun/UIGun.h"

// The showcase of gun M249: its levels bring the gunsight, gunstock and grenade launcher.
class M249 : public UIGun {
public:
    ENGINE_CREATE_FUNC(M249)

    bool init() override;
    bool upgradeLevel() override;
    void showMaxLevel() override;
};
