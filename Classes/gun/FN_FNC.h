#pragma once

#include "engine/base/Create.h"
#include "gun/UIGun.h"

// The showcase of gun FN_FNC: its levels bring the gunstock, gunsight and silencer.
class FN_FNC : public UIGun {
public:
    ENGINE_CREATE_FUNC(FN_FNC)

    bool init() override;
    bool upgradeLevel() override;
    void showMaxLevel() override;
};
