#pragma once

#include "engine/base/Create.h"
#include "gun/UIGun.h"

// The showcase of gun ACR: its levels bring the gunsight, gunstock (in place of its stock base) and light.
class ACR : public UIGun {
public:
    ENGINE_CREATE_FUNC(ACR)

    bool init() override;
    bool upgradeLevel() override;
    void showMaxLevel() override;
    // Hides the stock base once the gunstock has replaced it.
    void stockUpgraded();
};
