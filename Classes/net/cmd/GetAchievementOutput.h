#pragma once

#include "net/CmdOutput.h"

// The "getAchievement" part of the login reply (nothing but the error pair).
struct GetAchievementOutput : CmdOutput {};
