#pragma once

#include "engine/base/Create.h"
#include "gun/UIGun.h"

// The showcase of gun TAR21: its levels bring the gunsight, grenade launcher and double magazine.
class TAR21 : public UIGun {
public:
    ENGINE_CREATE_FUNC(TAR21)

    bool init() override;
    bool upgradeLevel() override;
    void showMaxLevel() override;
};
