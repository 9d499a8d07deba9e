#pragma once

#include "engine/base/RefPtr.h"
#include "engine/textures/SpriteFrame.h"
#include "frame/UILayer.h"

namespace engine {
class LabelBMFont;
class MenuItem;
class Sprite;
}  // namespace engine
class BackgroundLayer;
class GunData;
class UIGun;

// The popup in which the player chooses the loadout slot, one or two, for a gun picked in the
// weapon panel: both slots with their guns, a change button each; while slot two is locked, an
// unlock box in its place sells it for diamonds. The hub makes a new one each time.
//
// Slot two paid: the target gun goes into it at once and the dialog closes once, leaving the hub
// free. Refused: the store opens over the dialog. Its buttons do nothing while the hub switches.
class WeaponEquipLayer : public UILayer {
public:
    static constexpr int SLOT_COUNT = 2;
    static constexpr int STAR_COUNT = 3;
    // Over the dialog (z 22) and the hub's cover: where a store opened from here goes.
    static constexpr int Z_SHOP_OVER = 23;

    static WeaponEquipLayer* create();
    bool init() override;

    // The gun id (1-16) to place.
    void setTargetGunIndex(int gunId) { m_targetGun = gunId; }
    int getTargetGunIndex() const { return m_targetGun; }

    void changeCallback(engine::Ref* sender);
    void closeCallback(engine::Ref* sender);
    void unlockCallback(engine::Ref* sender);
    // The slot-two dialog's OK (also what a money-shortage offer re-runs).
    void unlockResult();

    UIGun* getShowcase(int slot) const { return m_showcases[slot]; }
    engine::Node* getSlotBox(int slot) const { return m_slotBoxes[slot]; }
    engine::LabelBMFont* getGunName(int slot) const { return m_names[slot]; }
    engine::Sprite* getStar(int slot, int star) const { return m_stars[slot][star]; }
    engine::SpriteFrame* getLitStarFrame() const { return m_litStar.get(); }
    engine::SpriteFrame* getGreyStarFrame() const { return m_greyStar.get(); }
    engine::MenuItem* getChangeButton(int slot) const { return m_changeButtons[slot]; }
    engine::Node* getSlotTwoCover() const { return m_cover; }
    engine::MenuItem* getUnlockBox() const { return m_unlockBox; }
    engine::MenuItem* getUnlockButton() const { return m_unlockButton; }
    engine::MenuItem* getCloseButton() const { return m_closeButton; }

private:
    bool addChildItems();
    void showEquippedGun();
    // The gun's showcase, name and stars in the slot's box.
    void showGun(int slot, GunData* gun);
    BackgroundLayer* hub() const;
    bool hubSwitching() const;

    int m_targetGun = 0;
    engine::RefPtr<engine::SpriteFrame> m_litStar;
    engine::RefPtr<engine::SpriteFrame> m_greyStar;
    engine::Node* m_background = nullptr;
    engine::Node* m_slotBoxes[SLOT_COUNT] = {};
    UIGun* m_showcases[SLOT_COUNT] = {};
    engine::LabelBMFont* m_names[SLOT_COUNT] = {};
    engine::Sprite* m_stars[SLOT_COUNT][STAR_COUNT] = {};
    engine::MenuItem* m_changeButtons[SLOT_COUNT] = {};
    engine::Node* m_cover = nullptr;
    engine::MenuItem* m_unlockBox = nullptr;
    engine::Sprite* m_newBadge = nullptr;
    engine::Sprite* m_lock = nullptr;
    engine::LabelBMFont* m_unlockText = nullptr;
    engine::MenuItem* m_unlockButton = nullptr;
    engine::MenuItem* m_closeButton = nullptr;
};
