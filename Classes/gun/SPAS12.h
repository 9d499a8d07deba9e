#pragma once

#include "engine/base/Create.h"
#include "gun/UIGun.h"

// The showcase of gun SPAS12: its levels bring the gunsight, infrared sight and gunstock.
class SPAS12 : public UIGun {
public:
    ENGINE_CREATE_FUNC(SPAS12)

    bool init() override;
    bool upgradeLevel() override;
    void showMaxLevel() override;
};
