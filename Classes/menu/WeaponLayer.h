#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/TableView.h"
#include "frame/UILayer.h"

namespace engine {
class LabelBMFont;
class MenuItem;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class BackgroundLayer;
class GiftSuperLayer;
class GunData;
class UIGun;

// The armoury: the selected gun's showcase in its frame with its name, magazine, reserve and the
// buttons to equip, buy ammunition, upgrade or unlock it; the list of the sixteen guns below; the
// four stat bars and the overheat with its cooling button on the right. The hub slides it in over
// the map or over the loadout (then the equip button hands the gun back to the loadout).
//
// Payments are made on the spot: unlocking and upgrading (short: the store's bank tab), a
// magazine (held, one every 10 frames) and cooling after a priced dialog (short of cash: a
// money-shortage offer, which re-runs the purchase once its pack is bought). The list is an
// engine table view, which sees touches before the layers: it is off while a dialog or an offer
// is over the panel.
class WeaponLayer : public UILayer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int GUN_COUNT = 16;
    static constexpr float CELL_WIDTH = 225.f;
    static constexpr float CELL_HEIGHT = 125.f;
    static constexpr int SEGMENTS = 30;
    static constexpr int STAT_ROWS = 4;
    static constexpr int HOLD_REPEAT_FRAMES = 10;
    static constexpr float FRAME_WIDTH = 365.f;  // the gun frame's width, w
    static constexpr float HEAT_TRACK_WIDTH = 320.f;
    static constexpr float THUMB_MIN_X = 10.f;
    static constexpr float THUMB_MAX_X = 590.f;
    static constexpr int LAST_FULL_SCROLL = 13;  // guns above it scroll the list no further
    static constexpr int HIDDEN_UNLOCK_LEVEL = 900;

    static WeaponLayer* create();
    bool init() override;
    ~WeaponLayer() override;

    // ---- What the hub calls ----
    // Selects gun index 0-15 (-1: the gun of loadout slot one, if any) and scrolls the list to it.
    void showGun(int gunIndex);
    void setWaitingForChange(bool waiting) { m_waitingForChange = waiting; }
    bool isWaitingForChange() const { return m_waitingForChange; }
    // Reloads the list keeping its scroll offset.
    void refreshGunList();
    // Everything shown for the current gun.
    void refreshGunDisplay();
    // On only once the equip tutorial is finished.
    void enableGunListTouch();
    void disableGunListTouch();
    bool isGunListTouchEnabled() const;

    bool isGunEquipped(int gunId) const;
    bool isCurrentGunEquipped() const { return isGunEquipped(m_currentIndex + 1); }

    // ---- Purchases (also what a money-shortage offer re-runs, by sub-code 0-3) ----
    void coolingResultCallback();
    void upgradeResultCallback();
    void unlockResultCallback();
    void ammoCallback(engine::Ref* sender);

    // ---- Buttons and touches ----
    void equipCallback(engine::Ref* sender);
    void upgradeCallback(engine::Ref* sender);
    void unlockCallback(engine::Ref* sender);
    void coolingCallback(engine::Ref* sender);
    void backCallback(engine::Ref* sender);
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    // While the ammunition button is held: one more magazine every 10 frames.
    void update(float dt) override;

    // ---- The list ----
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned int idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    // ---- State, for the tests ----
    int getCurrentIndex() const { return m_currentIndex; }
    bool isHoldingAmmo() const { return m_holdingAmmo; }
    bool isOfferPending() const { return m_offerPending; }
    GiftSuperLayer* getOffer() const { return m_offer; }
    UIGun* getShowcase(int index) const { return m_showcases[index]; }
    GunData* getCurrentGun() const;
    engine::TableView* getGunList() const { return m_list.get(); }
    engine::Sprite* getScrollThumb() const { return m_thumb; }
    engine::MenuItem* getEquipButton() const { return m_equipButton; }
    engine::LabelBMFont* getEquippedNote() const { return m_equippedNote; }
    engine::MenuItem* getAmmoButton() const { return m_ammoButton; }
    engine::LabelBMFont* getAmmoPrice() const { return m_ammoPrice; }
    engine::MenuItem* getUpgradeButton() const { return m_upgradeButton; }
    engine::Sprite* getUpgradeCash() const { return m_upgradeCash; }
    engine::LabelBMFont* getUpgradePrice() const { return m_upgradePrice; }
    engine::LabelBMFont* getMaxNote() const { return m_maxNote; }
    engine::MenuItem* getUnlockButton() const { return m_unlockButton; }
    engine::Sprite* getUnlockGold() const { return m_unlockGold; }
    engine::Sprite* getUnlockCash() const { return m_unlockCash; }
    engine::LabelBMFont* getUnlockPrice() const { return m_unlockPrice; }
    engine::LabelBMFont* getUnlockNote() const { return m_unlockNote; }
    engine::LabelBMFont* getMagazineLabel() const { return m_magazineLabel; }
    engine::LabelBMFont* getReserveLabel() const { return m_reserveLabel; }
    engine::LabelBMFont* getNameLabel() const { return m_nameLabel; }
    engine::LabelBMFont* getDescriptionLabel() const { return m_descriptionLabel; }
    engine::MenuItem* getCoolingButton() const { return m_coolingButton; }
    engine::Scale9Sprite* getHeatFill() const { return m_heatFill; }
    engine::Sprite* getSegment(int row, int j, bool plus) const { return m_segments[row][plus ? 1 : 0][j]; }
    engine::MenuItem* getBackButton() const { return m_backButton; }

private:
    bool addChildItems();
    bool makeGunFrame(engine::Node* leftPanel);
    bool makeButtons(engine::Node* leftPanel);
    bool makeList(engine::Node* leftPanel);
    bool makeStats();
    BackgroundLayer* hub() const;

    void switchGun(int previous);
    void showCurrentGun();
    // The current showcase at its place and scale for its gun and level, before sliding in.
    void setGunPosition();
    void refreshGunValueDisplay();
    void refreshOverheatDisplay();
    void refreshPrices();
    void hideUnlock();
    void startHolding();
    void stopHolding();
    bool onAmmoButton(engine::Touch* touch) const;
    void showGiftSuperLayer(int shortfall, int subCode);

    int m_currentIndex = 0;
    bool m_waitingForChange = false;
    bool m_holdingAmmo = false;
    // The touch under way pressed one of the panel's buttons (the ammunition and upgrade buttons
    // stand over the list, which sees the touch first): it selects no gun.
    bool m_touchOnButton = false;
    int m_repeatCounter = 0;
    int m_ammoGuideCount = 0;
    bool m_offerPending = false;
    GiftSuperLayer* m_offer = nullptr;  // the last made; the hub owns it
    UIGun* m_showcases[GUN_COUNT] = {};

    engine::Node* m_leftPanel = nullptr;
    engine::Node* m_gunFrame = nullptr;
    engine::Sprite* m_magazineIcon = nullptr;
    engine::LabelBMFont* m_magazineLabel = nullptr;
    engine::Sprite* m_reserveIcon = nullptr;
    engine::LabelBMFont* m_reserveLabel = nullptr;
    engine::LabelBMFont* m_nameLabel = nullptr;
    engine::MenuItem* m_equipButton = nullptr;
    engine::LabelBMFont* m_equippedNote = nullptr;
    engine::MenuItem* m_ammoButton = nullptr;
    engine::LabelBMFont* m_ammoPrice = nullptr;
    engine::MenuItem* m_upgradeButton = nullptr;
    engine::Sprite* m_upgradeCash = nullptr;
    engine::LabelBMFont* m_upgradePrice = nullptr;
    engine::LabelBMFont* m_maxNote = nullptr;
    engine::MenuItem* m_unlockButton = nullptr;
    engine::Sprite* m_unlockGold = nullptr;
    engine::Sprite* m_unlockCash = nullptr;
    engine::LabelBMFont* m_unlockPrice = nullptr;
    engine::LabelBMFont* m_unlockNote = nullptr;
    engine::Node* m_listBack = nullptr;
    // Held, so the destructor can take the panel away as its source after its children went.
    engine::RefPtr<engine::TableView> m_list;
    engine::Node* m_scrollTrack = nullptr;
    engine::Sprite* m_thumb = nullptr;
    engine::LabelBMFont* m_descriptionLabel = nullptr;
    engine::MenuItem* m_coolingButton = nullptr;
    engine::Node* m_heatTrack = nullptr;
    engine::Scale9Sprite* m_heatFill = nullptr;
    engine::Sprite* m_segments[STAT_ROWS][2][SEGMENTS] = {};
    engine::MenuItem* m_backButton = nullptr;
};
