#pragma once

#include "data/GunProperty.h"
#include "engine/base/Create.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

// What a shot hit.
enum HIT_AREA {
    HA_NULL = 0,
    HA_BODY = 1,
    HA_HEAD = 2,
    HA_WOOD = 3,
    HA_METAL = 4,  // metal scenery, or a zombie's weapon or shield
    HA_GROUND = 5,
    HA_OBJECT = 6,  // a brick, bomb, gift box or grenade
    HA_COUNT,
};

// One shot on its way through the battle: the gun fills it, the zombie driver tests it against
// the zombies, a zombie turns it into damage and names what it hit (or the background names the
// material it missed into). It travels as the payload of SIG_BULLET and SIG_BULLET_HIT; receivers
// keep no reference.
class ShotBullet : public engine::Ref {
public:
    // Point (0, 0), hit area HA_NULL, not piercing, not used, hit zombie -1; auto-released.
    static ShotBullet* create() { return engine::createWithInit<ShotBullet>(); }
    virtual bool init() {
        m_used = false;
        m_hitZombieId = -1;
        return true;
    }

    // The aim point in world (screen) coordinates.
    const engine::Vec2& getPoint() const { return m_point; }
    void setPoint(const engine::Vec2& point) { m_point = point; }
    // The damage before the hit area; a piercing shot loses a fifth of it per zombie passed.
    float getBaseDmg() const { return m_baseDmg; }
    void setBaseDmg(float damage) { m_baseDmg = damage; }
    float getPower() const { return m_power; }
    void setPower(float power) { m_power = power; }
    bool isFatal() const { return m_fatal; }
    void setFatal(bool fatal) { m_fatal = fatal; }
    bool isUsed() const { return m_used; }
    void setUsed(bool used) { m_used = used; }
    int getHitZombieId() const { return m_hitZombieId; }
    void setHitZombieId(int id) { m_hitZombieId = id; }
    bool isPiercing() const { return m_piercing; }
    void setPiercing(bool piercing) { m_piercing = piercing; }
    float getFinalDmg() const { return m_finalDmg; }
    void setFinalDmg(float damage) { m_finalDmg = damage; }
    GUN_ID getType() const { return m_type; }
    void setType(GUN_ID type) { m_type = type; }
    HIT_AREA getHitArea() const { return m_hitArea; }
    void setHitArea(HIT_AREA area) { m_hitArea = area; }

private:
    engine::Vec2 m_point;
    float m_baseDmg = 0.f;
    float m_power = 0.f;
    bool m_fatal = false;
    bool m_used = false;
    int m_hitZombieId = -1;
    bool m_piercing = false;
    float m_finalDmg = 0.f;
    GUN_ID m_type = GUN_NONE;
    HIT_AREA m_hitArea = HA_NULL;
};
