#pragma once

#include "engine/director/AbstractUpdater.h"

// The per-frame hook under the game's name: the director calls the one registered updater once per
// frame, after drawing and after the frame's auto-release, also while paused.
using AbstractUpdater = engine::AbstractUpdater;
