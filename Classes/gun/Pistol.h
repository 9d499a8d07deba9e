#pragma once

#include "engine/base/Create.h"
#include "gun/UIGun.h"

// The showcase of gun Pistol: its levels bring the silencer, gunsight and infrared sight.
class Pistol : public UIGun {
public:
    ENGINE_CREATE_FUNC(Pistol)

    bool init() override;
    bool upgradeLevel() override;
    void showMaxLevel() override;
};
