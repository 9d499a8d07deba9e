#pragma once

#include "frame/engine/AbstractUpdater.h"

// The game's per-frame hook: releases the layers closed during the frame, then lets the network
// dispatcher finish a completed server batch. One instance for the process.
class Updater : public AbstractUpdater {
public:
    static Updater* getInstance();

    void onEveryFrame(float deltaTime) override;

private:
    Updater() = default;
};
