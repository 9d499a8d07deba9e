#pragma once

#include "engine/base/Create.h"
#include "gun/UIGun.h"

// The showcase of gun M16: its levels bring the gunsight, gunstock and grenade launcher.
class M16 : public UIGun {
public:
    ENGINE_CREATE_FUNC(M16)

    bool init() override;
    bool upgradeLevel() override;
    void showMaxLevel() override;
};
