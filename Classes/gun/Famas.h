#pragma once

#include "engine/base/Create.h"
#include "gun/UIGun.h"

// The showcase of gun Famas: its levels bring the gunsight, grip and gunstock.
class Famas : public UIGun {
public:
    ENGINE_CREATE_FUNC(Famas)

    bool init() override;
    bool upgradeLevel() override;
    void showMaxLevel() override;
};
