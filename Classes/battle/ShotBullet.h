#pragma once

#include "engine/base/Create.h"
#include "engine/base/Ref.h"

// What a shot hit.
enum HIT_AREA {
    HA_NULL = 0,
    HA_BODY = 1,
    HA_HEAD = 2,
    HA_WOOD = 3,
    HA_METAL = 4,
    HA_GROUND = 5,
    HA_OBJECT = 6,
};

// One shot on its way through the battle. Only its hit area and whether it was fatal are here
// so far.
class ShotBullet : public engine::Ref {
public:
    static ShotBullet* create() { return engine::createWithInit<ShotBullet>(); }
    virtual bool init() { return true; }

    bool isFatal() const { return m_fatal; }
    void setFatal(bool fatal) { m_fatal = fatal; }
    HIT_AREA getHitArea() const { return m_hitArea; }
    void setHitArea(HIT_AREA area) { m_hitArea = area; }

private:
    bool m_fatal = false;
    HIT_AREA m_hitArea = HA_NULL;
};
