#pragma once

#include "engine/base/Create.h"
#include "gun/UIGun.h"

// The showcase of gun ACR2: its levels bring the gunsight, silencer and grenade launcher.
class ACR2 : public UIGun {
public:
    ENGINE_CREATE_FUNC(ACR2)

    bool init() override;
    bool upgradeLevel() override;
    void showMaxLevel() override;
};
