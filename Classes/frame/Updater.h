#pragma once

#include "frame/engine/AbstractUpdater.h"

// The game's per-frame hook: releases the layers closed during the frame, lets the network
// dispatcher finish a completed server batch, then runs what the activity's native methods posted.
// One instance for the process.
class Updater : public AbstractUpdater {
public:
    static Updater* getInstance();

    void onEveryFrame(float deltaTime) override;

private:
    Updater() = default;
};
