#pragma once

#include "engine/base/Create.h"
#include "gun/UIGun.h"

// The showcase of gun AK47: its levels bring the gunstock (in place of its stock base), gunsight and grenade
// launcher.
class AK47 : public UIGun {
public:
    ENGINE_CREATE_FUNC(AK47)

    bool init() override;
    bool upgradeLevel() override;
    void showMaxLevel() override;
    // Hides the stock base once the gunstock has replaced it.
    void stockUpgraded();
};
