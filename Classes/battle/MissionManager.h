#pragma once

// The missions offered on the world map. Nothing is offered yet: the start-up only restores them.
class MissionManager {
public:
    static MissionManager& getInstance();
    virtual ~MissionManager() = default;

    // At start-up, after the game data.
    void initData() {}

private:
    MissionManager() = default;
};
