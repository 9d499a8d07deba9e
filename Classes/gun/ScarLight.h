#pragma once

#include "engine/base/Create.h"
#include "gun/UIGun.h"

// The showcase of gun ScarLight: its levels bring the gunsight, grip and silencer.
class ScarLight : public UIGun {
public:
    ENGINE_CREATE_FUNC(ScarLight)

    bool init() override;
    bool upgradeLevel() override;
    void showMaxLevel() override;
};
