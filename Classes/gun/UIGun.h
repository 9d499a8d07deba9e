#pragma once

#include <cstdint>

#include "data/GunData.h"
#include "data/GunProperty.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"
#include "frame/DisplayObject.h"

struct GunModel;

// The side a showcase part enters from when its upgrade level is reached; it travels one design
// width or height.
enum MoveDirection {
    MOVE_FROM_RIGHT = 0,   // moves by (-1024, 0)
    MOVE_FROM_LEFT = 1,    // moves by (+1024, 0)
    MOVE_FROM_BOTTOM = 2,  // moves by (0, +614)
    MOVE_FROM_TOP = 3,     // moves by (0, -614)
};

// The picture of one of the sixteen guns: a base picture with up to three add-on parts, one per
// upgrade level, taken from the gun's atlas ("Images/ui_gun/gun_NN", which the caller loads).
// Each model is a class of its own over one shared table (GunModel); the showcase node has no
// size of its own, so its origin is its lower-left corner. The gun record it makes is its own:
// an upgrade through it is stored, and other showcases of the gun see it after reinitGun().
class UIGun : public DisplayObject {
public:
    // The part slots, in the order a showcase keeps them.
    enum Part {
        PART_BASE,
        PART_STOCK_BASE,
        PART_GUNSTOCK,
        PART_GUNSIGHT,
        PART_SILENCER,
        PART_LIGHT,
        PART_TARGET,
        PART_HOWITZER,
        PART_GUNHOLDER,
        PART_INFRARED,
        PART_DUALCLIP,
        PART_COUNT
    };

    static constexpr float PART_MOVE_DURATION = 0.4f;
    static constexpr float PART_MOVE_EASE_RATE = 1.5f;
    static constexpr float STOCK_MOVE_DURATION = 0.3f;
    static constexpr float STOCK_MOVE_EASE_RATE = 2.5f;

    // A new auto-released showcase of the model of gun id 1-16; null for any other id. Without
    // the gun's atlas loaded it shows nothing.
    static UIGun* createUIGun(int gunId);

    GunData* getGunData() const { return m_gunData.get(); }

    // Upgrades the gun record (pays the next level's cash) and slides the new level's part in;
    // false, with nothing changed, at level 3 or when the cash is short.
    virtual bool upgradeLevel() = 0;
    // The compact view: the base's scale and place for the gun's current level (the parts are
    // its children and follow).
    virtual void showMaxLevel() = 0;
    // Builds the pictures for the record's current level.
    virtual void initGun();
    // Moves the sprite one design width or height the way the side says, in 0.4 s, eased in.
    virtual void moveToDirection(engine::Sprite* sprite, MoveDirection direction);

    // Drops every part and builds them again (after the level changed elsewhere).
    void reinitGun();
    // Sets the opacity of every descendant of the node, depth first; the node itself is kept.
    static void setAllOpacity(engine::Node* node, uint8_t opacity);

protected:
    UIGun() = default;
    ~UIGun() override;

    // A model's init(): its gun record and its pictures.
    bool initModel(GUN_ID gunId);
    // A model's upgradeLevel() and showMaxLevel(), from its row of the table.
    bool upgradeModel();
    void showModelMaxLevel();
    // The level whose gunstock replaces the stock_base (0 when the model has none).
    int stockSwapLevel() const;
    // Sends the stock_base off to the right in 0.3 s; `done` runs on this showcase at the end.
    void sendStockBaseAway(engine::SEL_CallFunc done);

    engine::Sprite* part(Part slot) const { return m_parts[slot].get(); }

private:
    engine::Sprite* makePart(Part slot, engine::Sprite* base, const engine::Vec2& offset, int z);
    engine::Vec2 partPlace(const engine::Vec2& offset) const;

    engine::RefPtr<engine::Sprite> m_parts[PART_COUNT];
    engine::RefPtr<GunData> m_gunData;
    const GunModel* m_model = nullptr;
};
