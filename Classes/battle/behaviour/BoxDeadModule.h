#pragma once

#include "battle/behaviour/DeadModule.h"

// The gift box is shot open: the battle scene credits its gift.
class BoxDeadModule : public DeadModule {
public:
    bool switchIn() override;
};
