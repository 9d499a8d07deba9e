#pragma once

#include "engine/base/RefPtr.h"
#include "engine/textures/SpriteFrame.h"
#include "frame/UILayer.h"

namespace engine {
class FiniteTimeAction;
class LabelBMFont;
class MenuItem;
class Sprite;
}  // namespace engine
class BackgroundLayer;
class GiftSuperLayer;
class GunData;
class GraySprite;
class UIGun;

// The loadout screen between the briefing (or the VS battle screen) and the battle: the two
// loadout gun boxes, the eight buffs with their stock and the five buff slots, the first-aid kits,
// the grenades and the armour, and the start button. The loadout itself lives in GameData (the
// guns, the equipped-buff bitmask) and Player (the slots): the screen reads it when built and
// writes every change at once. Its purchases (buffs, slots, armour, cooling, the second gun box)
// go through the hub's priced dialog; the continuations pay, and a shortage sends the player to
// the store (diamonds) or opens a money-shortage offer (cash), which re-runs the continuation once
// its pack is bought (EquipLayerPurchases.cpp).
//
// The hub makes a new screen each time it slides it in and drops it when it slides out.
class EquipLayer : public UILayer {
public:
    static constexpr int BOX_COUNT = 2;
    static constexpr int BUFF_COUNT = 8;
    static constexpr int SLOT_COUNT = 5;
    static constexpr int STAR_COUNT = 3;
    static constexpr float OVERHEATED = 50.f;  // GunData::MAX_OVERHEAT_VALUE x 0.5
    static constexpr uint8_t LOCKED_BOX_OPACITY = 127;

    static EquipLayer* create();
    bool init() override;
    ~EquipLayer() override;

    // ---- What the hub calls ----
    // The gun (id 1-16) the weapon panel returned for the selected box, or -1 for none.
    void changeGun(int gunId);
    void refreshAllItems();
    void refreshAid();
    void refreshGrenade();
    // A consumable buff's count after a pack was bought.
    void refreshBuff(int buff);

    // ---- Purchase continuations (the dialogs' OK, and the offers' resume by sub-code) ----
    void itemBuyResult();
    void armorUpgradeResult();
    void armorRepairResult();
    void coolingResultCallback();
    void unlockGunBoxCallback();
    void bonusUnlockResult();

    // ---- Button handlers ----
    void gunBoxCallback(engine::Ref* sender);
    void changeCallback(engine::Ref* sender);
    void itemClickCallback(engine::Ref* sender);
    void itemEquipCallback(engine::Ref* sender);
    void itemBuyCallback(engine::Ref* sender);
    void bonusButtonCallback(engine::Ref* sender);
    void aidCallback(engine::Ref* sender);
    void grenadeCallback(engine::Ref* sender);
    void armorUpgradeCallback(engine::Ref* sender);
    void armorRepairCallback(engine::Ref* sender);
    void playCallback(engine::Ref* sender);
    void backCallback(engine::Ref* sender);

    // ---- State, for the tests ----
    int getSelectedBox() const { return m_selectedBox; }
    int getSelectedItem() const { return m_selectedItem; }
    bool isEquipAfterUnlock() const { return m_isEquipAfterUnlock; }
    bool isGiftShowing() const { return m_isGiftShowing; }
    GiftSuperLayer* getGiftSuperLayer() const { return m_pGiftSuperLayer; }
    UIGun* getShowcase(int box) const { return m_showcases[box]; }
    engine::Sprite* getHolder(int box) const { return m_holders[box]; }
    engine::LabelBMFont* getGunName(int box) const { return m_gunNames[box]; }
    engine::Sprite* getOverheatSign(int box) const { return m_overheatSigns[box]; }
    engine::Sprite* getStar(int box, int star) const { return m_stars[box][star]; }
    engine::SpriteFrame* getLitStarFrame() const { return m_litStar.get(); }
    engine::SpriteFrame* getGreyStarFrame() const { return m_greyStar.get(); }
    engine::MenuItem* getBoxButton(int box) const { return m_boxButtons[box]; }
    engine::MenuItem* getChangeButton(int box) const { return m_changeButtons[box]; }
    engine::LabelBMFont* getChangeLabel(int box) const { return m_changeLabels[box]; }
    engine::LabelBMFont* getUnlockLabel() const { return m_unlockLabel; }
    engine::Sprite* getBoxLock() const { return m_boxLock; }
    engine::MenuItem* getBuffButton(int buff) const { return m_buffButtons[buff]; }
    engine::Sprite* getBuffPicture(int buff) const { return m_normalSprites[buff]; }
    GraySprite* getGreyPicture(int buff) const { return m_greySprites[buff]; }
    engine::Sprite* getFlyingCopy(int buff) const { return m_flyingCopies[buff]; }
    engine::LabelBMFont* getCountLabel(int buff) const { return m_countLabels[buff]; }
    engine::Sprite* getEquippedMark(int buff) const { return m_equippedMarks[buff]; }
    engine::Node* getSelectionMark() const { return m_selectionMark; }
    engine::MenuItem* getEquipButton() const { return m_equipButton; }
    engine::LabelBMFont* getEquipLabel() const { return m_equipLabel; }
    engine::MenuItem* getBuyButton() const { return m_buyButton; }
    engine::LabelBMFont* getBuffLockNote() const { return m_buffLockNote; }
    engine::MenuItem* getStartButton() const { return m_startButton; }
    engine::MenuItem* getBackButton() const { return m_backButton; }
    engine::MenuItem* getAidButton() const { return m_aidButton; }
    engine::MenuItem* getGrenadeButton() const { return m_grenadeButton; }
    engine::LabelBMFont* getAidCount() const { return m_aidCount; }
    engine::LabelBMFont* getGrenadeCount() const { return m_grenadeCount; }
    engine::MenuItem* getSlotButton(int slot) const { return m_slotButtons[slot]; }
    engine::Sprite* getSlotIcon(int slot) const { return m_slotIcons[slot]; }
    engine::Sprite* getSlotLock(int slot) const { return m_slotLocks[slot]; }
    engine::SpriteFrame* getItemFrame(int buff) const { return m_itemFrames[buff].get(); }
    engine::LabelBMFont* getArmorLevelLabel() const { return m_armorLevel; }
    engine::LabelBMFont* getArmorValueLabel() const { return m_armorValue; }
    engine::LabelBMFont* getArmorMaxLabel() const { return m_armorMax; }
    engine::LabelBMFont* getArmorLockNote() const { return m_armorLockNote; }
    engine::MenuItem* getArmorUpgradeButton() const { return m_upgradeButton; }
    engine::MenuItem* getArmorRepairButton() const { return m_repairButton; }

private:
    // ---- Building (EquipLayer.cpp) ----
    bool addChildItems();
    bool makeGunBoxes(engine::Node* leftPanel);
    bool makeBuffList(engine::Node* leftPanel);
    bool makeRightPanel();
    bool makeArmour(engine::Node* rightPanel);
    engine::MenuItem* makeCaptionButton(const char* frame, const char* key, float labelScale, float dx,
                                        float dy, engine::SEL_MenuHandler handler,
                                        engine::LabelBMFont** label = nullptr);
    engine::Node* makeItemFrame(const char* icon);
    BackgroundLayer* hub() const;

    // ---- The gun boxes ----
    void refreshGuns();
    // Shows a gun in the box (steps 3-5 of refreshGuns); the box's old showcase goes first.
    void showGun(int box, GunData* gun);
    void clearBox(int box);

    // ---- The buffs ----
    void refreshBonusButton(int buff);
    void refreshBonusEquipButton(int buff);
    void refreshEquippedBuff();
    void refreshEquipItems();
    // What the equip button may do for the buff now: it is shown and not dimmed.
    bool canEquip(int buff) const;
    // The copy of the buff's picture flies onto the slot; `delay` before it starts.
    void flyToSlot(int buff, int slot, float delay, engine::FiniteTimeAction* atEnd);
    void endLoadEquipAction(int slot);
    void endLoadEquipBuff(int buff);
    void endEquipAction(int slot, int buff);
    void unloadBuffAction(int slot, int buff);
    // The count label of a consumable buff, less the unit reserved when it is equipped.
    void showBuffCount(int buff, bool lessReserved);

    // ---- Armour ----
    void refreshArmor();
    void refreshArmorValue();

    // ---- Purchases (EquipLayerPurchases.cpp) ----
    bool ask(const char* key, int costType, int price, engine::SEL_CallFunc onOK,
             engine::SEL_CallFunc onCancel = nullptr);
    void askCooling();
    void askGunBox();
    void askBuffSlot(bool fromEquipButton);
    void cancelBuffSlot();
    void showGiftSuperLayer(int price, int subCode);
    void endShowGiftSuperLayerCallback();
    void hideLocker();
    void toBank();

    int m_selectedBox = 0;
    int m_selectedItem = 0;
    bool m_isGiftShowing = false;
    GiftSuperLayer* m_pGiftSuperLayer = nullptr;  // a child of this screen while it is up
    bool m_isEquipAfterUnlock = false;

    engine::RefPtr<engine::SpriteFrame> m_litStar;
    engine::RefPtr<engine::SpriteFrame> m_greyStar;
    engine::RefPtr<engine::SpriteFrame> m_selectedGunFrame;
    engine::RefPtr<engine::SpriteFrame> m_itemFrames[BUFF_COUNT];

    engine::Node* m_boxBackgrounds[BOX_COUNT] = {};
    engine::MenuItem* m_boxButtons[BOX_COUNT] = {};
    engine::Sprite* m_holders[BOX_COUNT] = {};
    UIGun* m_showcases[BOX_COUNT] = {};
    engine::LabelBMFont* m_gunNames[BOX_COUNT] = {};
    engine::Sprite* m_overheatSigns[BOX_COUNT] = {};
    engine::Sprite* m_stars[BOX_COUNT][STAR_COUNT] = {};
    engine::MenuItem* m_changeButtons[BOX_COUNT] = {};
    engine::LabelBMFont* m_changeLabels[BOX_COUNT] = {};
    engine::LabelBMFont* m_unlockLabel = nullptr;
    engine::Sprite* m_boxLock = nullptr;

    engine::Node* m_buffList = nullptr;
    engine::Node* m_selectionMark = nullptr;
    engine::MenuItem* m_buffButtons[BUFF_COUNT] = {};
    GraySprite* m_greySprites[BUFF_COUNT] = {};
    engine::Sprite* m_normalSprites[BUFF_COUNT] = {};
    engine::Sprite* m_flyingCopies[BUFF_COUNT] = {};
    engine::LabelBMFont* m_countLabels[BUFF_COUNT] = {};
    engine::Sprite* m_equippedMarks[BUFF_COUNT] = {};
    engine::MenuItem* m_equipButton = nullptr;
    engine::LabelBMFont* m_equipLabel = nullptr;
    engine::MenuItem* m_buyButton = nullptr;
    engine::LabelBMFont* m_buffLockNote = nullptr;
    engine::MenuItem* m_startButton = nullptr;
    engine::MenuItem* m_backButton = nullptr;

    engine::MenuItem* m_aidButton = nullptr;
    engine::MenuItem* m_grenadeButton = nullptr;
    engine::LabelBMFont* m_aidCount = nullptr;
    engine::LabelBMFont* m_grenadeCount = nullptr;
    engine::MenuItem* m_slotButtons[SLOT_COUNT] = {};
    engine::Sprite* m_slotIcons[SLOT_COUNT] = {};
    engine::Sprite* m_slotLocks[SLOT_COUNT] = {};

    engine::Node* m_armorBox = nullptr;
    engine::LabelBMFont* m_armorTitle = nullptr;
    engine::LabelBMFont* m_armorLockNote = nullptr;
    engine::LabelBMFont* m_armorLevel = nullptr;
    engine::LabelBMFont* m_armorCaption = nullptr;
    engine::LabelBMFont* m_armorValue = nullptr;
    engine::LabelBMFont* m_armorSlash = nullptr;
    engine::LabelBMFont* m_armorMax = nullptr;
    engine::MenuItem* m_upgradeButton = nullptr;
    engine::MenuItem* m_repairButton = nullptr;
};
