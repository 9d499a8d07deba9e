#pragma once

#include "engine/base/Create.h"
#include "gun/UIGun.h"

// The showcase of gun M4: its levels bring the gunsight, grip and silencer.
class M4 : public UIGun {
public:
    ENGINE_CREATE_FUNC(M4)

    bool init() override;
    bool upgradeLevel() override;
    void showMaxLevel() override;
};
