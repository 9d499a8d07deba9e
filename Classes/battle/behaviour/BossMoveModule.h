#pragma once

#include "battle/ZombieKinds.h"
#include "battle/behaviour/MoveModule.h"

// A boss walks forward, back and sideways. The hammer man and the shield boss, far away, may only
// strafe for 5 s, and stop at the boss line (depth 15) to stand before coming on.
class BossMoveModule : public MoveModule {
public:
    static constexpr int FORWARD = 1;
    static constexpr int BACK = 2;
    static constexpr int LEFT = 4;
    static constexpr int RIGHT = 8;
    static constexpr float BOSS_STOP_LINE = 15.f;
    static constexpr float BACK_LIMIT = 35.f;
    static constexpr float STRAFE_TIME = 5.f;

    void init(ZombieView* view) override;
    bool switchIn() override;
    void update(float dt) override;

    int getFlags() const { return m_flags; }

protected:
    static bool stopsAtBossLine(int race) { return race == ZR_HAMMER_MAN || race == ZR_SHIELD_BOSS; }
    // One sideways step; false when the walk path refused it.
    bool strafe(float dt);
    // Walks back toward the horizon; false when the boss stood up instead.
    bool walkBack(float dt);
    void setSide(int side) { m_flags = (m_flags & ~(LEFT | RIGHT)) | side; }
    void setCourse(int course) { m_flags = (m_flags & ~(FORWARD | BACK)) | course; }

    int m_flags = 0;
    float m_timer = 0.f;
    bool m_first = true;
};
