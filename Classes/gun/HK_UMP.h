#pragma once

#include "engine/base/Create.h"
#include "gun/UIGun.h"

// The showcase of gun HK_UMP: its levels bring the grip, gunsight and silencer.
class HK_UMP : public UIGun {
public:
    ENGINE_CREATE_FUNC(HK_UMP)

    bool init() override;
    bool upgradeLevel() override;
    void showMaxLevel() override;
};
