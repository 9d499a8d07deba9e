#pragma once

#include "engine/base/Create.h"
#include "engine/base/Ref.h"

class ZombieView;

// The payload of SIG_WALK_PATH: a zombie asks to step sideways by x on its walk path; the battle
// scene sets is-end when the path's border stopped the step. One per view, reused.
class WalkPathControlSignal : public engine::Ref {
public:
    static WalkPathControlSignal* create() { return engine::createWithInit<WalkPathControlSignal>(); }
    bool init() { return true; }

    float getX() const { return m_x; }
    void setX(float x) { m_x = x; }
    bool isEnd() const { return m_isEnd; }
    void setIsEnd(bool end) { m_isEnd = end; }
    // Not retained: the view owns its signal.
    ZombieView* getZombie() const { return m_zombie; }
    void setZombie(ZombieView* zombie) { m_zombie = zombie; }

private:
    float m_x = 0.f;
    bool m_isEnd = false;
    ZombieView* m_zombie = nullptr;
};
