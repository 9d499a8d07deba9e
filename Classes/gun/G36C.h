#pragma once

#include "engine/base/Create.h"
#include "gun/UIGun.h"

// The showcase of gun G36C: its levels bring the gunsight, light and silencer.
class G36C : public UIGun {
public:
    ENGINE_CREATE_FUNC(G36C)

    bool init() override;
    bool upgradeLevel() override;
    void showMaxLevel() override;
};
