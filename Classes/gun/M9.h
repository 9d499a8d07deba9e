#pragma once

#include "engine/base/Create.h"
#include "gun/UIGun.h"

// The showcase of gun M9: its levels bring the silencer, gunsight and infrared sight.
class M9 : public UIGun {
public:
    ENGINE_CREATE_FUNC(M9)

    bool init() override;
    bool upgradeLevel() override;
    void showMaxLevel() override;
};
