/*
 * Shows the weapon panel: one large gun with its ammunition, prices, stat bars and heat, above a
 * sideways list of the guns. The zero-based m_currentIndex ties the parts together: a touched cell
 * or showGun changes it, switchGun slides the old showcase out and the new one in, and the refresh
 * methods redraw the rest from the current showcase's gun record. The button callbacks change that
 * record, the loadout or the player's money, then redraw what changed; after a purchase they also
 * have the hub refresh its values. A purchase refused for lack of money leads to the store or to
 * an offer laid over the hub. List touch goes off while a dialog or an offer is up, so the paths
 * that end one have to turn it on again.
 */
#include "menu/WeaponLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/GameData.h"
#include "data/GunData.h"
#include "data/IAPData.h"
#include "data/LocalizedText.h"
#include "data/Player.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/Screen.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/FadeRecursive.h"
#include "gun/UIGun.h"
#include "menu/BackgroundLayer.h"
#include "menu/ConfirmDialogLayer.h"
#include "menu/GiftSuperLayer.h"
#include "menu/HubPanel.h"
#include "menu/MenuWidgets.h"
#include "net/StatisticsManager.h"
#include "net/platform/JniUtils.h"

using engine::Vec2;

namespace {
const engine::Color3B TEAL(0, 254, 223);
// These rectangles mark the stretchable middle of the scale-nine images, in the image's own
// coordinates. The border outside keeps its size when the image is stretched, so a rectangle has
// to change together with its artwork.
const engine::Rect FRAME_CAPS(53.f, 20.f, 9.f, 150.f);
const engine::Rect LIST_CAPS(20.f, 110.f, 10.f, 30.f);
const engine::Rect TRACK_CAPS(4.f, 2.f, 6.f, 2.f);
const engine::Rect PROGRESS_CAPS(5.f, 6.f, 12.f, 12.f);
const engine::Rect HEAT_CAPS(3.f, 5.f, 7.f, 14.f);
const engine::Rect BLOCK_CAPS(14.f, 16.f, 5.f, 38.f);
const engine::Rect MARK_CAPS(26.f, 20.f, 40.f, 70.f);
const engine::Size LIST_VIEW(680.f, 125.f);
// The starting scale of the large showcases. A gun whose PLACES entry has scale 0 stays at this
// size until an entry with a scale of its own is applied.
constexpr float SHOWCASE_SCALE = 0.5f;
constexpr float CELL_SHOWCASE_SCALE = 0.32f;
constexpr float SLIDE_TIME = 0.3f;
// The sub codes showGiftSuperLayer passes on to the offer, telling it which refused purchase it
// was opened for.
constexpr int OFFER_COOLING = 0;
constexpr int OFFER_AMMO = 3;
constexpr int Z_OFFER = 100;
// The buttons under the gun frame stand over the gun list's back.
constexpr int Z_BUTTONS = 2;
// The row order is shared with the now and next arrays in refreshGunValueDisplay. Reordering the
// keys alone would put the bars under the wrong captions.
const char* const STAT_KEYS[WeaponLayer::STAT_ROWS] = {"damage", "fatal", "f.rate", "reload"};

// Where the showcase of a gun comes to rest, by level: its scale (0 keeps the one it has) and
// its left middle from the panel's left middle.
struct Place {
    float scale;
    float x, y;
};
// Rows follow the gun ids, so row 0 belongs to gun id 1, and the columns are levels 0 to 3. The
// first gun at level 1 reads {0.45, 230, 130}: it is scaled to 0.45 and comes to rest at x 230,
// 130 above the panel's middle. A new gun needs a row here as well as a higher GUN_COUNT.
const Place PLACES[WeaponLayer::GUN_COUNT][4] = {
    {{0.f, 190, 130}, {0.45f, 230, 130}, {0.45f, 230, 120}, {0.45f, 230, 120}},    // M9
    {{0.f, 190, 120}, {0.45f, 230, 120}, {0.45f, 230, 105}, {0.45f, 230, 105}},    // Pistol
    {{0.f, 255, 115}, {0.f, 255, 115}, {0.f, 255, 115}, {0.45f, 220, 115}},        // Famas
    {{0.4f, 205, 130}, {0.4f, 205, 130}, {0.4f, 205, 130}, {0.4f, 220, 130}},      // HK_UMP
    {{0.6f, 205, 110}, {0.6f, 205, 110}, {0.6f, 205, 110}, {0.6f, 245, 110}},      // M4
    {{0.f, 195, 120}, {0.f, 195, 120}, {0.f, 195, 120}, {0.f, 215, 120}},          // G36C
    {{0.6f, 210, 120}, {0.6f, 210, 120}, {0.6f, 210, 120}, {0.6f, 210, 120}},      // M4A1
    {{0.45f, 210, 110}, {0.45f, 210, 110}, {0.45f, 210, 110}, {0.45f, 210, 110}},  // ACR
    {{0.f, 265, 130}, {0.f, 265, 120}, {0.f, 240, 120}, {0.f, 240, 120}},          // M16
    {{0.6f, 215, 130}, {0.6f, 215, 130}, {0.6f, 215, 130}, {0.6f, 225, 130}},      // FN_FNC
    {{0.f, 250, 115}, {0.f, 250, 115}, {0.f, 215, 115}, {0.f, 215, 115}},          // M249
    {{0.f, 190, 120}, {0.f, 190, 120}, {0.f, 190, 120}, {0.f, 220, 120}},          // ScarLight
    {{0.6f, 260, 110}, {0.6f, 260, 110}, {0.6f, 260, 110}, {0.5f, 230, 110}},      // SPAS12
    {{0.f, 195, 140}, {0.f, 195, 120}, {0.f, 230, 120}, {0.f, 230, 120}},          // ACR2
    {{0.45f, 220, 130}, {0.45f, 220, 130}, {0.45f, 220, 130}, {0.45f, 220, 130}},  // AK47
    {{0.55f, 210, 125}, {0.55f, 210, 115}, {0.5f, 255, 115}, {0.5f, 255, 115}},    // TAR21
};

// The format has to take exactly one int. Numbers are padded by the format itself: "gun_name_%02d"
// with 3 gives "gun_name_03". The buffer holds 47 characters and the terminator; a longer result
// is cut off, not written past the end.
std::string numbered(const char* format, int n) {
    char text[48];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// A big button: its caption at the top, a currency icon and a price at its left.
engine::MenuItem* bigButton(engine::Node* owner, const char* key, const char* disabled, engine::Ref* target,
                            engine::SEL_MenuHandler handler) {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* image = resources->createSprite(owner, "btn_big_bg.png");
    // The disabled image is optional. The upgrade button passes one because it stays on view,
    // greyed, while a gun that costs cash is still locked.
    engine::Sprite* grey = disabled ? resources->createSprite(owner, disabled) : nullptr;
    engine::LabelBMFont* caption = MenuWidgets::label(LocalizedText::get(key), 0.7f);
    // The null returned here is picked up by the joint check in makeButtons, which then makes init
    // fail.
    if (!image || !caption) return nullptr;
    engine::MenuItem* button = engine::MenuItemSprite::create(image, image, grey, target, handler);
    button->addChild(caption);
    LayoutUtil::layoutParentTop(caption, 0.f, -25.f);
    return button;
}
}  // namespace

WeaponLayer* WeaponLayer::create() {
    return engine::createWithInit<WeaponLayer>();
}

// The list calls back into this panel as its data source and delegate. Both links are cut here so
// that a list still referenced elsewhere can't call a destroyed panel. m_list is null when init
// failed before makeList.
WeaponLayer::~WeaponLayer() {
    if (m_list) {
        m_list->setDataSource(nullptr);
        m_list->setDelegate(nullptr);
    }
}

// The order matters: the size is set before the children are laid out against it, and the list and
// the display are refreshed once every widget exists. If a child can't be made, init stops before
// a refresh could touch a null pointer.
bool WeaponLayer::init() {
    if (!UILayer::init()) return false;
    const Screen* screen = Screen::getCurrentScreen();
    // Screens that need a taller layout use their scaled design height. UI_TOP_HEIGHT is taken
    // off, so the panel's vertical middle, which setGunPosition works from, is the middle of what
    // remains.
    const float height =
        screen && screen->isNeedScaleHeight() ? screen->getScaledDesignedHeight() : Screen::DESIGN_HEIGHT;
    setContentSize(engine::Size(Screen::DESIGN_WIDTH, height - UI_TOP_HEIGHT));
    LayoutUtil::fitScreen(this);
    // A local copy of the stored guide count. ammoCallback raises both together, so they stay in
    // step while the panel lives.
    m_ammoGuideCount = Player::getGuideAmmoCount();
    if (!addChildItems()) return false;
    m_list->reloadData();
    refreshGunDisplay();
    return true;
}

// The parent is preferred; the static instance serves while the panel isn't attached directly to a
// hub. The result can still be null, which is why the callers test it before use.
BackgroundLayer* WeaponLayer::hub() const {
    if (auto* parent = dynamic_cast<BackgroundLayer*>(getParent())) return parent;
    return BackgroundLayer::s_instance;
}

// ---- Building ----------------------------------------------------------------------------------

bool WeaponLayer::addChildItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    const Screen* screen = Screen::getCurrentScreen();
    engine::Sprite* background = resources->createSprite(this, "Images/ui/layer_bg.jpg");
    engine::Sprite* leftPanel = resources->createSprite(this, "L_bg.png");
    m_backButton = MenuWidgets::button(resources->createSprite(this, "btn_back_normal.png"), this,
                                       menu_selector(WeaponLayer::backCallback));
    if (!background || !leftPanel || !m_backButton) return false;
    if (screen && screen->isNeedScaleHeight()) background->setScale(screen->getHeightScale());
    LayoutUtil::fitScreen(background, true);
    addChild(background);
    LayoutUtil::layoutParentBottom(background);
    m_leftPanel = leftPanel;
    addChild(leftPanel);
    LayoutUtil::layoutParentLeft(leftPanel, 65.f, 0.f);
    leftPanel->addChild(m_backButton);
    LayoutUtil::layoutParentLeftTop(m_backButton, -25.f, 28.f);
    registerMenuItem(m_backButton);
    // The frame and the buttons are attached to the left panel, while the showcases below become
    // children of this layer. Being added after the left panel, they draw over the frame.
    if (!makeGunFrame(leftPanel) || !makeButtons(leftPanel)) return false;

    // Index i holds gun id i + 1, a shift that recurs wherever an index meets an id. One missing
    // showcase fails the whole panel, so after init the array has no gaps.
    for (int i = 0; i < GUN_COUNT; ++i) {
        m_showcases[i] = UIGun::createUIGun(i + 1);
        if (!m_showcases[i]) return false;
        m_showcases[i]->setScale(SHOWCASE_SCALE);
        addChild(m_showcases[i]);
        // A common starting place. A gun gets its own place from PLACES when showCurrentGun brings
        // it in.
        LayoutUtil::layoutParentLeft(m_showcases[i], 210.f, 150.f);
        m_showcases[i]->setVisible(i == m_currentIndex);
    }
    return makeList(leftPanel) && makeStats();
}

// The parts are created first and tested together, and only then attached, so a missing image
// leaves no half-filled frame behind. The equip button and the "equipped" note share the lower
// right corner: for an owned gun refreshGunDisplay shows one of the two, for a locked gun neither.
bool WeaponLayer::makeGunFrame(engine::Node* leftPanel) {
    ResourceManager* resources = ResourceManager::getInstance();
    m_gunFrame = MenuWidgets::scale9("gun_bg.png", FRAME_CAPS, FRAME_WIDTH, 222.f);
    engine::Sprite* glow = resources->createSprite(this, "Images/ui/gun_selected_bg.png");
    m_magazineIcon = resources->createSprite(this, "icon_magazine.png");
    m_magazineLabel = MenuWidgets::label("0", 0.7f, TEAL);
    m_reserveIcon = resources->createSprite(this, "icon_bullet.png");
    m_reserveLabel = MenuWidgets::label("0", 0.7f, TEAL);
    m_nameLabel = MenuWidgets::label("", 0.7f);
    m_equippedNote = MenuWidgets::label(LocalizedText::get("gun_equipped"), 0.8f, TEAL);
    engine::Sprite* equipImage = resources->createSprite(this, "btn_samll_bg.png");
    engine::LabelBMFont* equipLabel = MenuWidgets::label(LocalizedText::get("equipment"), 0.7f);
    m_equipButton = MenuWidgets::button(equipImage, this, menu_selector(WeaponLayer::equipCallback));
    if (!m_gunFrame || !glow || !m_magazineIcon || !m_magazineLabel || !m_reserveIcon || !m_reserveLabel ||
        !m_nameLabel || !m_equippedNote || !equipLabel || !m_equipButton)
        return false;
    leftPanel->addChild(m_gunFrame);
    LayoutUtil::layoutParentLeftTop(m_gunFrame, 15.f, -20.f);
    glow->setScaleX(1.5f);
    glow->setScaleY(2.f);
    m_gunFrame->addChild(glow);
    LayoutUtil::layoutParentCenter(glow, 0.f, 2.f);
    m_gunFrame->addChild(m_magazineIcon);
    LayoutUtil::layoutParentLeftBottom(m_magazineIcon, 25.f, 10.f);
    m_gunFrame->addChild(m_magazineLabel);
    LayoutUtil::layoutRight(m_magazineLabel, m_magazineIcon, 10.f, 0.f);
    m_gunFrame->addChild(m_reserveIcon);
    LayoutUtil::layoutParentLeftBottom(m_reserveIcon, 100.f, 10.f);
    // Anchored at its left edge, so a longer number grows away from the icon and not over it.
    m_reserveLabel->setAnchorPoint(Vec2(0.f, 0.5f));
    m_gunFrame->addChild(m_reserveLabel);
    LayoutUtil::layoutRight(m_reserveLabel, m_reserveIcon, 8.f, 0.f);
    // Anchored at its right edge, so a long gun name grows inwards from the frame's corner.
    m_nameLabel->setAnchorPoint(Vec2(1.f, 0.5f));
    m_gunFrame->addChild(m_nameLabel);
    LayoutUtil::layoutParentRightTop(m_nameLabel, -10.f, -10.f);
    m_gunFrame->addChild(m_equipButton);
    LayoutUtil::layoutParentRightBottom(m_equipButton, -20.f, 10.f);
    m_equipButton->addChild(equipLabel);
    LayoutUtil::layoutParentCenter(equipLabel, -5.f, 3.f);
    registerMenuItem(m_equipButton);
    m_equippedNote->setVisible(false);
    m_gunFrame->addChild(m_equippedNote);
    LayoutUtil::layoutParentRightBottom(m_equippedNote, -40.f, 20.f);
    return true;
}

// Creates the ammunition, upgrade and unlock buttons with their prices. The ammunition and unlock
// buttons are given the same place because they stand for opposite states, owned and locked, and
// refreshGunDisplay shows one of them. The positions that depend on the length of a price are left
// to the refresh methods.
bool WeaponLayer::makeButtons(engine::Node* leftPanel) {
    ResourceManager* resources = ResourceManager::getInstance();
    m_ammoButton = bigButton(this, "text_ammo", nullptr, this, menu_selector(WeaponLayer::ammoCallback));
    engine::Sprite* ammoCash = resources->createSprite(this, "cash_01.png");
    m_ammoPrice = MenuWidgets::label("0", 0.8f);
    m_upgradeButton = bigButton(this, "text_upgrade", "btn_big_bg_gray.png", this,
                                menu_selector(WeaponLayer::upgradeCallback));
    m_upgradeCash = resources->createSprite(this, "cash_01.png");
    m_upgradePrice = MenuWidgets::label("0", 0.7f);
    m_maxNote = MenuWidgets::label(LocalizedText::get("level_max"), 0.6f);
    m_unlockButton =
        bigButton(this, "text_unlock", nullptr, this, menu_selector(WeaponLayer::unlockCallback));
    // The unlock button carries both currency icons; refreshGunDisplay shows the one the gun is
    // sold for.
    m_unlockGold = resources->createSprite(this, "gold_01.png");
    m_unlockCash = resources->createSprite(this, "cash_01.png");
    m_unlockPrice = MenuWidgets::label("0", 0.7f);
    m_unlockNote = MenuWidgets::label("", 0.8f);
    if (!m_ammoButton || !ammoCash || !m_ammoPrice || !m_upgradeButton || !m_upgradeCash || !m_upgradePrice ||
        !m_maxNote || !m_unlockButton || !m_unlockGold || !m_unlockCash || !m_unlockPrice || !m_unlockNote)
        return false;

    leftPanel->addChild(m_ammoButton, Z_BUTTONS);
    LayoutUtil::layoutParentRightBottom(m_ammoButton, 30.f, 100.f);
    ammoCash->setScale(0.8f);
    m_ammoButton->addChild(ammoCash);
    LayoutUtil::layoutParentLeft(ammoCash, 30.f, -10.f);
    m_ammoPrice->setAnchorPoint(Vec2(0.f, 0.5f));
    m_ammoButton->addChild(m_ammoPrice);
    LayoutUtil::layoutParentLeft(m_ammoPrice, 80.f, -10.f);

    leftPanel->addChild(m_upgradeButton, Z_BUTTONS);
    LayoutUtil::layoutParentRightBottom(m_upgradeButton, -10.f, -5.f);
    m_upgradeCash->setScale(0.8f);
    m_upgradeButton->addChild(m_upgradeCash);
    // No position is set for the upgrade price and its icon here: refreshPrices places both by the
    // number of digits, and init reaches it through refreshGunDisplay.
    m_upgradePrice->setAnchorPoint(Vec2(0.f, 0.5f));
    m_upgradeButton->addChild(m_upgradePrice);

    m_maxNote->setVisible(false);
    leftPanel->addChild(m_maxNote, Z_BUTTONS);
    LayoutUtil::layoutParentRightBottom(m_maxNote, -55.f, 55.f);

    leftPanel->addChild(m_unlockButton, Z_BUTTONS);
    LayoutUtil::layoutParentRightBottom(m_unlockButton, 30.f, 100.f);
    m_unlockGold->setScale(0.8f);
    m_unlockButton->addChild(m_unlockGold);
    LayoutUtil::layoutParentLeft(m_unlockGold, 35.f, -10.f);
    m_unlockCash->setScale(0.8f);
    m_unlockCash->setAnchorPoint(Vec2(0.f, 0.5f));
    m_unlockButton->addChild(m_unlockCash);
    m_unlockPrice->setAnchorPoint(Vec2(0.f, 0.5f));
    m_unlockButton->addChild(m_unlockPrice);
    // The note is a child of the left panel, not of the unlock button, so hiding the button
    // doesn't hide it. The code that hides the button has to deal with the note as well.
    leftPanel->addChild(m_unlockNote, Z_BUTTONS);
    LayoutUtil::layoutParentRightBottom(m_unlockNote, -31.f, 30.f);

    registerMenuItem(m_ammoButton);
    registerMenuItem(m_upgradeButton);
    registerMenuItem(m_unlockButton);
    return true;
}

// Builds the gun list with its scroll track, thumb and description line. The panel is the list's
// data source from creation on and becomes its delegate further down; cells are first asked for
// when init calls reloadData.
bool WeaponLayer::makeList(engine::Node* leftPanel) {
    m_listBack = MenuWidgets::scale9("gun_list_bg.png", LIST_CAPS, 800.f, 171.f);
    m_scrollTrack = MenuWidgets::scale9("scrollbar_bg_h.png", TRACK_CAPS, 600.f, 6.f);
    m_thumb = ResourceManager::getInstance()->createSprite(this, "scrollbar_h.png");
    m_descriptionLabel = MenuWidgets::label("", 0.65f);
    m_list = engine::TableView::create(this, LIST_VIEW);
    if (!m_listBack || !m_scrollTrack || !m_thumb || !m_descriptionLabel || !m_list) return false;
    leftPanel->addChild(m_listBack);
    LayoutUtil::layoutParentLeftBottom(m_listBack, 15.f, 30.f);
    m_list->setDirection(engine::ScrollDirection::HORIZONTAL);
    m_list->setDelegate(this);
    m_listBack->addChild(m_list.get());
    m_list->setPosition(Vec2(10.f, 35.f));
    m_listBack->addChild(m_scrollTrack);
    LayoutUtil::layoutParentBottom(m_scrollTrack, -65.f, 8.f);
    // The thumb belongs to the track, so its x is measured along it. scrollViewDidScroll changes
    // just that x and leaves the height set here alone.
    m_scrollTrack->addChild(m_thumb);
    LayoutUtil::layoutParentTop(m_thumb, 0.f, 3.f);
    m_listBack->addChild(m_descriptionLabel);
    LayoutUtil::layoutParentBottom(m_descriptionLabel, -40.f, 30.f);
    return true;
}

// Builds the heat bar with its cooling button, and the stat rows. A row holds two strips of
// segments lying on the same spots, one for the present value and one for the gain of the next
// level; refreshGunValueDisplay decides which of the two shows at a spot.
bool WeaponLayer::makeStats() {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* stats = resources->createSprite(this, "attribute_bg.png");
    engine::Sprite* coolImage = resources->createSprite(this, "btn_samll_bg.png");
    engine::LabelBMFont* coolLabel = MenuWidgets::label(LocalizedText::get("overheat"), 0.6f);
    m_coolingButton = MenuWidgets::button(coolImage, this, menu_selector(WeaponLayer::coolingCallback));
    m_heatTrack = MenuWidgets::scale9("profile_progress_bg.png", PROGRESS_CAPS, HEAT_TRACK_WIDTH, 24.f);
    m_heatFill = Utils::createScale9("gun_heat_progress.png", HEAT_CAPS);
    engine::Node* block = MenuWidgets::scale9("mission_reward_bg.png", BLOCK_CAPS, 440.f, 150.f);
    if (!stats || !coolLabel || !m_coolingButton || !m_heatTrack || !m_heatFill || !block) return false;
    addChild(stats);
    LayoutUtil::layoutParentRight(stats, -65.f, 110.f);
    stats->addChild(m_coolingButton);
    LayoutUtil::layoutParentLeftTop(m_coolingButton, 35.f, -15.f);
    m_coolingButton->addChild(coolLabel);
    LayoutUtil::layoutParentCenter(coolLabel, -5.f, 5.f);
    registerMenuItem(m_coolingButton);
    stats->addChild(m_heatTrack);
    LayoutUtil::layoutParentTop(m_heatTrack, 40.f, -20.f);
    m_heatTrack->addChild(m_heatFill);
    m_heatFill->setContentSize(engine::Size(28.f, 18.f));
    LayoutUtil::layoutParentLeft(m_heatFill, 2.f, 1.f);
    stats->addChild(block);
    LayoutUtil::layoutParentBottom(block, 5.f, 20.f);
    for (int r = 0; r < STAT_ROWS; ++r) {
        // Rows go downwards 33 apart, so the captions stand 115, 82, 49 and 16 above the block's
        // bottom, with their tracks 2 lower.
        const float dy = 33.f * static_cast<float>(r);
        engine::LabelBMFont* label = MenuWidgets::label(LocalizedText::get(STAT_KEYS[r]), 0.6f, TEAL);
        engine::Node* track = MenuWidgets::scale9("profile_progress_bg.png", PROGRESS_CAPS, 304.f, 22.f);
        if (!label || !track) return false;
        block->addChild(label);
        LayoutUtil::layoutParentLeftBottom(label, 20.f, 115.f - dy);
        block->addChild(track);
        LayoutUtil::layoutParentLeftBottom(track, 110.f, 113.f - dy);
        for (int kind = 0; kind < 2; ++kind)
            for (int j = 0; j < SEGMENTS; ++j) {
                engine::Sprite* segment =
                    resources->createSprite(this, kind ? "gun_value_plus.png" : "gun_value.png");
                if (!segment) return false;
                track->addChild(segment);
                // Segments are 10 apart from x 2, so segment 3 starts at 32. The position doesn't
                // depend on kind, which makes the two strips coincide.
                LayoutUtil::layoutParentLeft(segment, 2.f + 10.f * static_cast<float>(j), 0.f);
                m_segments[r][kind][j] = segment;
            }
    }
    return true;
}

// ---- The list --------------------------------------------------------------------------------------

engine::Size WeaponLayer::tableCellSizeForIndex(engine::TableView*, unsigned int) {
    // showGun works out its scroll offset from the same CELL_WIDTH, so the two have to agree.
    return engine::Size(CELL_WIDTH, CELL_HEIGHT);
}

unsigned int WeaponLayer::numberOfCellsInTableView(engine::TableView*) {
    return GUN_COUNT;
}

// Builds one row entry from the present state of the gun. A recycled cell is emptied and filled
// anew, so nothing of its former gun remains. The selection mark, stars, lock and equipped badge
// don't update by themselves: after a change to any of them the list has to be reloaded, as
// refreshGunList does.
engine::TableViewCell* WeaponLayer::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell)
        cell->removeAllChildren();
    else
        cell = engine::TableViewCell::create();
    const int index = static_cast<int>(idx);
    ResourceManager* resources = ResourceManager::getInstance();
    const auto place = [cell](engine::Node* node, float x, float y) {
        // Accepting null here lets the calls below pass a freshly created sprite or label straight
        // in; a missing image just leaves a gap in the cell.
        if (!node) return;
        node->setAnchorPoint(Vec2(0.f, 0.f));
        cell->addChild(node);
        node->setPosition(Vec2(x, y));
    };
    // Added before the rest so that the mark lies behind the gun and its name.
    if (index == m_currentIndex)
        place(MenuWidgets::scale9("gun_selected_mark.png", MARK_CAPS, 210.f, 110.f), 0.f, 12.f);
    UIGun* showcase = UIGun::createUIGun(index + 1);
    if (!showcase) return cell;
    showcase->setScale(CELL_SHOWCASE_SCALE);
    place(showcase, 120.f, 75.f);
    showcase->showMaxLevel();
    GunData* gun = showcase->getGunData();
    place(MenuWidgets::label(gun->getGunName(), 0.55f), 15.f, 20.f);
    if (gun->isUnlocked()) {
        // Level 2 lights the first two stars and leaves the third grey; level 0 leaves them all
        // grey.
        for (int s = 0; s < 3; ++s)
            place(resources->createSprite(this,
                                          gun->getLevel() >= s + 1 ? "icon_star.png" : "icon_star_grey.png"),
                  115.f + 30.f * static_cast<float>(s), 18.f);
        UIGun::setAllOpacity(showcase, 255);
    } else {
        engine::Sprite* locker = resources->createSprite(this, "icon_locker.png");
        if (locker) locker->setScale(0.6f);
        place(locker, 180.f, 22.f);
        // Locked guns are drawn at about half opacity, with the lock where the stars would be.
        UIGun::setAllOpacity(showcase, 127);
    }
    if (isGunEquipped(index + 1)) place(resources->createSprite(this, "equipped.png"), 3.f, 65.f);
    return cell;
}

// Moves the thumb to match the list. The offset x runs from 0 at the start to v - c, a negative
// number, at the far end; e is the distance still to go. With a view of 680 and a container of
// 1680, an offset of -250 gives e = 750 and span = 1000, so the thumb stands a quarter of the way
// along. Dragging past either end is held by the clamp, and a span of 0 puts the thumb at its
// minimum without dividing.
void WeaponLayer::scrollViewDidScroll(engine::ScrollView* view) {
    if (!m_thumb || view != m_list.get()) return;
    const float v = m_list->getViewSize().width;
    const float c = m_list->getContainerSize().width;
    const float o = m_list->getContentOffset().x;
    const float span = std::fabs(v - c);
    const float e = std::max(0.f, o - (v - c));
    const float x = span > 0.f ? (1.f - e / span) * (THUMB_MAX_X - THUMB_MIN_X) + THUMB_MIN_X : THUMB_MIN_X;
    m_thumb->setPositionX(std::clamp(x, THUMB_MIN_X, THUMB_MAX_X));
}

void WeaponLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    // A touch that began on a menu item doesn't also pick the gun beneath it; onTouchBegan sets
    // the flag.
    if (!cell || m_touchOnButton) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    const int previous = m_currentIndex;
    // The index is changed first, since switchGun takes the old one as its argument and reads the
    // new one from the member. Touching the gun already shown ends there without any redraw.
    m_currentIndex = static_cast<int>(cell->getIdx());
    switchGun(previous);
}

// Rebuilds the cells and puts the scroll offset back without animation, so the player's place in
// the list isn't lost when a star or a badge changes.
void WeaponLayer::refreshGunList() {
    const Vec2 offset = m_list->getContentOffset();
    m_list->reloadData();
    m_list->setContentOffset(offset, false);
}

// Does nothing until the equip guide is finished, so a dialog or an offer that closes during the
// guide can't open the list early. It is also handed to the cooling dialog as a callback, so it
// has to keep a signature without arguments.
void WeaponLayer::enableGunListTouch() {
    if (Player::isGuideEquipFinished()) m_list->setTouchEnabled(true);
}

void WeaponLayer::disableGunListTouch() {
    m_list->setTouchEnabled(false);
}

bool WeaponLayer::isGunListTouchEnabled() const {
    return m_list->isTouchEnabled();
}

// Either slot may be empty, hence the null test. Ids are compared, not pointers, so it makes no
// difference which record object a slot holds.
bool WeaponLayer::isGunEquipped(int gunId) const {
    for (GunData* gun : {GameData::getSelectedGunOne(), GameData::getSelectedGunTwo()})
        if (gun && gun->getGunID() == gunId) return true;
    return false;
}

// The record comes from the large showcase, so changes made through either are seen by both. init
// fails when a showcase is missing, which is what lets most callers use the result without a test.
GunData* WeaponLayer::getCurrentGun() const {
    return m_showcases[m_currentIndex] ? m_showcases[m_currentIndex]->getGunData() : nullptr;
}

// ---- Selecting a gun ---------------------------------------------------------------------------

void WeaponLayer::showGun(int gunIndex) {
    // An index of -1 asks for the gun in slot one, and with that slot empty the panel stays as it
    // is. Gun id 5, for example, becomes index 4.
    if (gunIndex == -1) {
        GunData* first = GameData::getSelectedGunOne();
        if (!first) return;
        gunIndex = first->getGunID() - 1;
    }
    // An index outside the list is ignored here, before it could reach the showcase array or
    // PLACES.
    if (gunIndex < 0 || gunIndex >= GUN_COUNT) return;
    const int previous = m_currentIndex;
    m_currentIndex = gunIndex;
    switchGun(previous);
    // Brings the gun's cell to the left edge: index 2 gives an offset of minus two cell widths.
    // From LAST_FULL_SCROLL on the offset stays the same, so the last guns share one scroll
    // position.
    const Vec2 offset(-CELL_WIDTH * static_cast<float>(std::min(gunIndex, LAST_FULL_SCROLL)), 0.f);
    // Needed after switchGun too: that returns early when the gun was already current, and
    // otherwise restores the old scroll offset, which is replaced here.
    m_list->reloadData();
    m_list->setContentOffset(offset, false);
}

void WeaponLayer::switchGun(int previous) {
    // Expects m_currentIndex to hold the new gun already. Without this test the same showcase
    // would be sent out and brought in at once.
    if (previous == m_currentIndex) return;
    if (UIGun* old = m_showcases[previous]) {
        // Ends a slide-in that may still be running, which would otherwise pull against the
        // slide-out. The gun fades in 0.1 s but travels for SLIDE_TIME, and Hide follows when both
        // are done.
        old->stopAllActions();
        old->runAction(engine::Sequence::create({
            engine::Spawn::create(
                {engine::EaseIn::create(engine::MoveBy::create(SLIDE_TIME, Vec2(-FRAME_WIDTH / 4.f, 0.f)),
                                        2.5f),
                 FadeToRecursive::create(0.1f, 0)}),
            engine::Hide::create(),
        }));
    }
    showCurrentGun();
    refreshGunDisplay();
    refreshGunList();
}

// Puts the current gun at the start of its slide, a quarter of the frame width to the right of its
// resting place. showCurrentGun then moves it left by that same amount, so a place with x 230 ends
// at exactly 230. Called without that move, it would leave the gun too far right.
void WeaponLayer::setGunPosition() {
    UIGun* showcase = m_showcases[m_currentIndex];
    // Keeps the level within the four columns of PLACES.
    const int level = std::clamp(showcase->getGunData()->getLevel(), 0, 3);
    const Place& place = PLACES[m_currentIndex][level];
    if (place.scale > 0.f) showcase->setScale(place.scale);
    showcase->setPosition(Vec2(FRAME_WIDTH / 4.f + place.x, getContentSize().height / 2.f + place.y));
}

void WeaponLayer::showCurrentGun() {
    UIGun* showcase = m_showcases[m_currentIndex];
    if (!showcase) return;
    showcase->setVisible(true);
    setGunPosition();
    UIGun::setAllOpacity(showcase, 0);
    // Drops a slide-out still running from a moment ago. Its closing Hide would otherwise make the
    // gun vanish just after it was picked again.
    showcase->stopAllActions();
    showcase->runAction(engine::Spawn::create(
        {engine::EaseOut::create(engine::MoveBy::create(SLIDE_TIME, Vec2(-FRAME_WIDTH / 4.f, 0.f)), 2.f),
         FadeToRecursive::create(SLIDE_TIME, 255)}));
}

// ---- The current gun's display -------------------------------------------------------------------

void WeaponLayer::refreshPrices() {
    GunData* gun = getCurrentGun();
    m_ammoPrice->setString(Utils::itoa(gun->getMagazinePrice()));
    LayoutUtil::layoutParentLeft(m_ammoPrice, 80.f, -10.f);
    const std::string upgrade = Utils::itoa(gun->getUpgradeCash());
    m_upgradePrice->setString(upgrade);
    // A sixth character needs room, so icon and price both start further left: "99999" stands at
    // 30 and 75, "100000" at 22 and 62.
    const bool wide = upgrade.size() > 5;
    LayoutUtil::layoutParentLeft(m_upgradeCash, wide ? 22.f : 30.f, -10.f);
    LayoutUtil::layoutParentLeft(m_upgradePrice, wide ? 62.f : 75.f, -10.f);
}

// Redraws everything that depends on the current gun. There are three states: owned, locked and
// sold for diamonds, locked and sold for cash. A branch sets the visibility of the buttons and
// notes outright, because the gun shown before may have left them in any other state.
void WeaponLayer::refreshGunDisplay() {
    GunData* gun = getCurrentGun();
    if (!gun) return;
    const bool owned = gun->isUnlocked();
    if (owned) {
        const bool equipped = isCurrentGunEquipped();
        m_equipButton->setVisible(!equipped);
        m_equippedNote->setVisible(equipped);
        m_ammoButton->setVisible(true);
        // Level 3 is the last one; the note then takes the place of the upgrade button.
        const bool top = gun->getLevel() >= 3;
        m_upgradeButton->setVisible(!top);
        m_upgradeButton->setEnabled(!top);
        m_maxNote->setVisible(top);
        m_unlockButton->setVisible(false);
        m_unlockNote->setVisible(false);
    } else {
        m_equipButton->setVisible(false);
        m_ammoButton->setVisible(false);
        m_equippedNote->setVisible(false);
        m_maxNote->setVisible(false);
        // The button may still be sliding away after the unlocking of another gun. Stopping it
        // keeps hideUnlock from running for the wrong gun, and the layout below takes back the
        // distance already travelled.
        m_unlockButton->stopAllActions();
        m_unlockButton->setVisible(true);
        LayoutUtil::layoutParentRightBottom(m_unlockButton, 30.f, 100.f);
        if (gun->isNeedUnlockWithDiamond()) {
            // A gun sold for diamonds leaves the upgrade button out and uses its corner for the
            // note naming the unlock level.
            m_upgradeButton->setVisible(false);
            m_unlockGold->setVisible(true);
            m_unlockCash->setVisible(false);
            m_unlockPrice->setString(Utils::itoa(gun->getUnlockCoin()));
            m_unlockPrice->setScale(0.7f);
            LayoutUtil::layoutParentLeft(m_unlockPrice, 80.f, -10.f);
            m_unlockNote->setString(LocalizedText::format("unlock_description", gun->getUnlockLevel()));
            LayoutUtil::layoutParentRightBottom(m_unlockNote, -31.f, 30.f);
            // The note stays hidden for guns whose unlock level lies above HIDDEN_UNLOCK_LEVEL.
            m_unlockNote->setVisible(gun->getUnlockLevel() <= HIDDEN_UNLOCK_LEVEL);
        } else {
            // For a gun sold for cash the upgrade button stays in view but disabled; hideUnlock
            // enables it after the purchase.
            m_upgradeButton->setVisible(true);
            m_upgradeButton->setEnabled(false);
            m_unlockGold->setVisible(false);
            m_unlockCash->setVisible(true);
            const std::string price = Utils::itoa(gun->getUnlockCash());
            m_unlockPrice->setString(price);
            m_unlockPrice->setScale(0.7f);
            // The same limit as in refreshPrices, six characters or more: "100000" moves the icon
            // from 30 to 25 and the price from 70 to 60.
            const bool wide = price.size() >= 6;
            LayoutUtil::layoutParentLeft(m_unlockCash, wide ? 25.f : 30.f, -10.f);
            LayoutUtil::layoutParentLeft(m_unlockPrice, wide ? 60.f : 70.f, -10.f);
            m_unlockNote->setVisible(false);
        }
    }
    UIGun::setAllOpacity(m_showcases[m_currentIndex], 255);
    refreshPrices();
    m_reserveIcon->setVisible(true);
    m_reserveLabel->setVisible(true);
    m_reserveLabel->setString(Utils::itoa(gun->getBulletCount()));
    LayoutUtil::layoutRight(m_reserveLabel, m_reserveIcon, 8.f, 0.f);
    m_magazineLabel->setString(Utils::itoa(gun->getMagazineSize()));
    LayoutUtil::layoutRight(m_magazineLabel, m_magazineIcon, 10.f, 0.f);
    // Text keys count from 1, so index 0 reads "gun_description_01".
    m_descriptionLabel->setString(LocalizedText::get(numbered("gun_description_%02d", m_currentIndex + 1)));
    LayoutUtil::layoutParentBottom(m_descriptionLabel, -40.f, 30.f);
    m_nameLabel->setString(LocalizedText::get(numbered("gun_name_%02d", m_currentIndex + 1)));
    LayoutUtil::layoutParentRightTop(m_nameLabel, -10.f, -10.f);
    refreshGunValueDisplay();
    refreshOverheatDisplay();
}

// Fills the stat bars from the present values and those of the next level. With 5 now and 7 next,
// segments 0 to 4 show the plain image, 5 and 6 the plus image, and the rest stay empty. When the
// next value isn't higher, no plus segment appears; a value above SEGMENTS simply fills the bar.
void WeaponLayer::refreshGunValueDisplay() {
    GunData* gun = getCurrentGun();
    const int now[STAT_ROWS] = {gun->getDamageStarCount(), gun->getFatalRateStarCount(),
                                gun->getFiringRateStarCount(), gun->getReloadTimeStarCount()};
    const int next[STAT_ROWS] = {gun->getNextDamageStarCount(), gun->getNextFatalRateStarCount(),
                                 gun->getNextFiringRateStarCount(), gun->getNextReloadTimeStarCount()};
    for (int r = 0; r < STAT_ROWS; ++r)
        for (int j = 0; j < SEGMENTS; ++j) {
            m_segments[r][0][j]->setVisible(j < now[r]);
            m_segments[r][1][j]->setVisible(j >= now[r] && j < next[r]);
        }
}

// The shown record reads the stored heat again once every gun has cooled, so the price the
// cooling dialog shows is the one it charges.
void WeaponLayer::refreshOverheatDisplay() {
    GunData::refreshOverheatPercent();
    GunData* gun = getCurrentGun();
    gun->refreshGunOverheat();
    const float p = gun->getOverheatPercent();
    // Written as a negated comparison so that a value that isn't a number also counts as cold.
    if (!(p > 0.f)) {
        m_heatFill->setVisible(false);
        MenuWidgets::setDimmed(m_coolingButton, true);
        return;
    }
    m_heatFill->setVisible(true);
    const float w = p * HEAT_TRACK_WIDTH / 100.f;
    // The fill isn't resized below 28; a shorter bar keeps that size and is squeezed instead, so a
    // width of 14 gives a scale of 0.5. The other branch has to set the scale back to 1, or a bar
    // that was short before would stay squeezed.
    if (w < 28.f) {
        m_heatFill->setContentSize(engine::Size(28.f, 18.f));
        m_heatFill->setScaleX(w / 28.f);
    } else {
        m_heatFill->setContentSize(engine::Size(w, 18.f));
        m_heatFill->setScaleX(1.f);
    }
    // The limits belong to the lower colour: exactly 40 is still green and exactly 70 still
    // yellow.
    if (p <= 40.f)
        m_heatFill->setColor(engine::Color3B(0, 255, 180));
    else if (p <= 70.f)
        m_heatFill->setColor(engine::Color3B(255, 216, 33));
    else
        m_heatFill->setColor(engine::Color3B(239, 0, 23));
    LayoutUtil::layoutParentLeft(m_heatFill, 2.f, 1.f);
    MenuWidgets::setDimmed(m_coolingButton, false);
}

// ---- Buttons -------------------------------------------------------------------------------------

void WeaponLayer::backCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (BackgroundLayer* owner = hub()) owner->backButtonClicked();
}

void WeaponLayer::equipCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    BackgroundLayer* owner = hub();
    const int gunId = m_currentIndex + 1;
    // While a change is awaited the press equips nothing here: the gun id goes back to the hub,
    // which carries on from there.
    if (m_waitingForChange) {
        if (owner) owner->switchBacktoEquip(gunId);
        return;
    }
    GunData* gun = GunData::create(static_cast<GUN_ID>(gunId));
    // The slots are tried in order. An empty slot one takes the gun directly, then an empty slot
    // two if the player has unlocked it. Otherwise, which includes an empty slot two that is still
    // locked, the hub opens the slot dialog.
    if (!GameData::getSelectedGunOne()) {
        GameData::setSelectedGunOne(gun);
        if (!Player::isGuideEquipFinished()) {
            Player::finishGuideEquip();
            if (owner) owner->showGuideBack();
        }
    } else if (!GameData::getSelectedGunTwo() && Player::isSecondGunUnlocked()) {
        GameData::setSelectedGunTwo(gun);
    } else if (owner) {
        owner->showWeaponEquip(gunId);
        // The list goes off only when the hub really shows the dialog. Had it refused, nothing
        // would come along to turn the list on again.
        if (owner->getPanel() == PANEL_WEAPON_EQUIP) disableGunListTouch();
    }
    refreshGunList();
    refreshGunDisplay();
}

void WeaponLayer::upgradeCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    upgradeResultCallback();
}

// Does the upgrade itself, without the click sound. A refusal sends the player to the cash side of
// the store and leaves the display alone, since nothing has changed.
void WeaponLayer::upgradeResultCallback() {
    UIGun* showcase = m_showcases[m_currentIndex];
    BackgroundLayer* owner = hub();
    if (!showcase->upgradeLevel()) {
        if (owner) owner->switchToShopBank(false);
        return;
    }
    SoundPlayer::play(SND_GUN_UPGRADE, 1, 0);
    refreshGunList();
    refreshGunDisplay();
    // Replays the slide-in because scale and resting place depend on the level: the first gun
    // going from level 0 to 1 shrinks to 0.45 and rests at x 230, not 190.
    showCurrentGun();
    if (owner) owner->refreshValue();
    GunData* gun = showcase->getGunData();
    // Reported after the purchase, so the level is the new one and the money is what remains.
    StatisticsManager::getInstance()->onUpgradeGun(
        JniUtils::getDeviceID(), GameData::getDataVersion(), Player::getLevel(), Player::getMissionCount(),
        gun->getGunID(), gun->getLevel(), Player::getCoins(), Player::getDiamonds());
}

void WeaponLayer::unlockCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    unlockResultCallback();
}

void WeaponLayer::unlockResultCallback() {
    GunData* gun = getCurrentGun();
    BackgroundLayer* owner = hub();
    // Read before unlockGun changes the record, so that the store page and the statistics both go
    // by the currency the player was asked for.
    const bool diamonds = gun->isNeedUnlockWithDiamond();
    // The button stays on screen while it slides away, so a second press can still arrive; it ends
    // here without a second payment.
    if (gun->isUnlocked()) return;
    if (!gun->unlockGun()) {
        if (owner) owner->switchToShopBank(diamonds);
        enableGunListTouch();
        return;
    }
    SoundPlayer::play(SND_GUN_UPGRADE, 1, 0);
    m_unlockNote->setVisible(false);
    m_unlockButton->stopAllActions();
    // The button draws back 20 to the left, then leaves 308 to the right, 0.3 s in all. hideUnlock
    // comes last, so the buttons of an owned gun appear once the place is clear.
    m_unlockButton->runAction(engine::Sequence::create({
        engine::EaseOut::create(engine::MoveBy::create(0.1f, Vec2(-20.f, 0.f)), 2.f),
        engine::EaseIn::create(engine::MoveBy::create(0.2f, Vec2(308.f, 0.f)), 2.5f),
        engine::CallFunc::create([this] { hideUnlock(); }),
    }));
    m_showcases[m_currentIndex]->runAction(FadeToRecursive::create(SLIDE_TIME, 255));
    // Just the prices, bars and list are refreshed. A full refreshGunDisplay would take the gun as
    // owned and hide the unlock button in the middle of its slide.
    refreshPrices();
    refreshGunValueDisplay();
    refreshGunList();
    if (owner) owner->refreshValue();
    StatisticsManager::getInstance()->onUnlockGun(
        JniUtils::getDeviceID(), GameData::getDataVersion(), Player::getLevel(), Player::getMissionCount(),
        gun->getGunID(), diamonds, Player::getCoins(), Player::getDiamonds());
    enableGunListTouch();
}

// Switches the panel to the owned state at the end of the unlock slide and brings in the
// ammunition and upgrade buttons with a small bounce.
void WeaponLayer::hideUnlock() {
    m_unlockButton->setVisible(false);
    // The buttons are laid out afresh before the bounce because its moves are relative: 30 left
    // and 20 back leaves them 10 to the left. Without the reset, that shift would add up with each
    // gun unlocked.
    LayoutUtil::layoutParentRightBottom(m_equipButton, -20.f, 10.f);
    LayoutUtil::layoutParentRightBottom(m_ammoButton, 30.f, 100.f);
    LayoutUtil::layoutParentRightBottom(m_upgradeButton, -10.f, -5.f);
    const bool equipped = isCurrentGunEquipped();
    m_equipButton->setVisible(!equipped);
    m_equippedNote->setVisible(equipped);
    m_ammoButton->setVisible(true);
    m_upgradeButton->setVisible(true);
    // A gun sold for cash had this button disabled while it was locked.
    m_upgradeButton->setEnabled(true);
    for (engine::Node* button :
         {static_cast<engine::Node*>(m_ammoButton), static_cast<engine::Node*>(m_upgradeButton)})
        button->runAction(engine::Sequence::create({
            engine::EaseOut::create(engine::MoveBy::create(0.2f, Vec2(-30.f, 0.f)), 2.f),
            engine::EaseIn::create(engine::MoveBy::create(0.1f, Vec2(20.f, 0.f)), 2.5f),
        }));
}

// ---- Cooling -----------------------------------------------------------------------------------

void WeaponLayer::coolingCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    // What the dialog asks is what is shown now, and what OK charges.
    refreshOverheatDisplay();
    GunData* gun = getCurrentGun();
    BackgroundLayer* owner = hub();
    // Checked after the refresh above, since the gun may have cooled down by itself since the
    // panel was last drawn.
    if (!owner || !(gun->getOverheatPercent() > 0.f)) return;
    // The list goes off only if the dialog opened. Two callbacks go with it:
    // coolingResultCallback, which charges the price, and enableGunListTouch, which gives the list
    // back.
    if (owner->showDialog(LocalizedText::get("cooldown").c_str(), ConfirmDialogLayer::COST_CASH,
                          gun->getCooldownPrice(), this,
                          callfunc_selector(WeaponLayer::coolingResultCallback), false,
                          callfunc_selector(WeaponLayer::enableGunListTouch)))
        disableGunListTouch();
}

void WeaponLayer::coolingResultCallback() {
    GunData* gun = getCurrentGun();
    // Read before cooldown, while the record still holds the heat that is being paid for.
    const int price = gun->getCooldownPrice();
    // Payment comes first, so a refusal leaves the gun as hot as it was. The offer is then chosen
    // by the missing amount: a price of 500 with 320 coins asks for 180. m_offerPending keeps a
    // second offer from being stacked on one still opening.
    if (!Player::changeCoin(-price, true)) {
        // The list stays off under the offer; its close turns it on.
        if (!m_offerPending) showGiftSuperLayer(price - Player::getCoins(), OFFER_COOLING);
        return;
    }
    SoundPlayer::play(SND_GUN_COOLDOWN, 1, 0);
    gun->cooldown();
    refreshOverheatDisplay();
    if (BackgroundLayer* owner = hub()) owner->refreshValue();
    enableGunListTouch();
}

// ---- Ammunition --------------------------------------------------------------------------------

void WeaponLayer::ammoCallback(engine::Ref*) {
    // Buys one magazine for the current gun. It runs from the button and, while the button is
    // held, again and again from update, so whatever should end a series of purchases has to call
    // stopHolding.
    GunData* gun = getCurrentGun();
    if (!gun->isUnlocked()) return;
    if (!gun->buyMagazine(true, false)) {
        SoundPlayer::play(SND_CLICK, 1, 0);
        // A refusal with room left in the reserve is taken as a lack of cash and brings up the
        // offer; with the reserve full there is nothing to sell.
        if (gun->getBulletCount() < GunData::MAX_RESERVE) {
            // Without this, update would go on trying to buy behind the offer.
            stopHolding();
            if (!m_offerPending) showGiftSuperLayer(gun->getMagazinePrice() - Player::getCoins(), OFFER_AMMO);
        }
        return;
    }
    SoundPlayer::play(SND_BUY_AMMO, 1, 0);
    BackgroundLayer* owner = hub();
    if (owner) owner->refreshValue();
    m_reserveLabel->setString(Utils::itoa(gun->getBulletCount()));
    LayoutUtil::layoutRight(m_reserveLabel, m_reserveIcon, 8.f, 0.f);
    if (!Player::isGuideAmmoFinished()) {
        ++m_ammoGuideCount;
        Player::addGuideAmmoCount();
        // One purchase is enough to end the guide. The button is disabled so that no further
        // magazine is bought, the hold is ended for the same reason, and the hub then shows the
        // way back.
        if (m_ammoGuideCount > 0 && m_ammoButton->isEnabled()) {
            Player::finishGuideAmmo();
            Player::finishGuideEquip();
            m_ammoButton->setEnabled(false);
            stopHolding();
            if (owner) owner->showGuideBack();
        }
    }
}

bool WeaponLayer::onAmmoButton(engine::Touch* touch) const {
    // Visibility has to be tested too: the unlock button occupies the same place, and a press on
    // it must not start buying ammunition for a locked gun.
    return m_ammoButton->isVisible() && Utils::_contains(m_ammoButton, touch->getLocation());
}

// The counter starts from 0, so the first repeat comes HOLD_REPEAT_FRAMES updates after the press.
// A tap shorter than that buys just through the button's own callback.
void WeaponLayer::startHolding() {
    m_holdingAmmo = true;
    m_repeatCounter = 0;
    scheduleUpdate();
}

void WeaponLayer::stopHolding() {
    m_holdingAmmo = false;
    unscheduleUpdate();
}

bool WeaponLayer::onTouchBegan(engine::Touch* touch) {
    // Any touch elsewhere ends a hold left over from before.
    if (onAmmoButton(touch))
        startHolding();
    else
        stopHolding();
    const bool claimed = UILayer::onTouchBegan(touch);
    // Read after the base class has handled the touch, since that is when the dispatcher settles
    // on an item. tableCellTouched relies on this flag.
    m_touchOnButton = getMenuDispatcher().getSelectedItem() != nullptr;
    return claimed;
}

void WeaponLayer::onTouchMoved(engine::Touch* touch) {
    // Leaving the button ends the hold for good: sliding back doesn't resume it, as a hold starts
    // only in onTouchBegan.
    if (m_holdingAmmo && !onAmmoButton(touch)) {
        stopHolding();
        // Slid off: the release buys nothing either.
        getMenuDispatcher().dropTracking();
        return;
    }
    UILayer::onTouchMoved(touch);
}

void WeaponLayer::onTouchEnded(engine::Touch* touch) {
    // The base class handles the release first, so whatever it calls still sees the flags of this
    // touch; they are cleared afterwards. A cancelled touch is cleared in the same order.
    UILayer::onTouchEnded(touch);
    stopHolding();
    m_touchOnButton = false;
}

void WeaponLayer::onTouchCancelled(engine::Touch* touch) {
    UILayer::onTouchCancelled(touch);
    stopHolding();
    m_touchOnButton = false;
}

void WeaponLayer::update(float) {
    if (!m_holdingAmmo) return;
    // Counts updates, not seconds. With a HOLD_REPEAT_FRAMES of 10, the tenth update buys and the
    // count starts over.
    if (++m_repeatCounter < HOLD_REPEAT_FRAMES) return;
    m_repeatCounter = 0;
    // The guide disables the button after its purchase, and a disabled button ends the hold.
    if (m_ammoButton->isEnabled())
        ammoCallback(nullptr);
    else
        stopHolding();
}

// ---- The money-shortage offer ------------------------------------------------------------------

void WeaponLayer::showGiftSuperLayer(int shortfall, int subCode) {
    // Opens an offer sized to the missing cash. Without a hub or an offer it returns before the
    // flag is set or the list is turned off.
    BackgroundLayer* owner = hub();
    GiftSuperLayer* offer = owner ? GiftSuperLayer::create() : nullptr;
    if (!offer) return;
    m_offerPending = true;
    m_offer = offer;
    // Off for as long as the offer is up: the offer's close turns it on again.
    disableGunListTouch();
    offer->setCurType(GiftSuperLayer::chooseType(IAPData::CURRENCY_CASH, shortfall), this,
                      GiftSuperLayer::GIFT_REQ_WEAPON, nullptr, subCode);
    // Attached to the hub, not to this panel, so that the offer lies above the hub's other parts
    // as well.
    owner->addChild(offer, Z_OFFER);
    offer->setColor(engine::Color3B(0, 0, 0));
    // The black cover stays transparent while the offer grows from almost nothing to 1.1 and
    // settles at 1, so it doesn't grow along with it.
    offer->setOpacity(0);
    LayoutUtil::layoutParentCenter(offer, 0.f, 60.f);
    offer->setScale(0.01f);
    offer->runAction(engine::Sequence::create({
        engine::EaseOut::create(engine::ScaleTo::create(0.2f, 1.1f), 2.f),
        engine::EaseIn::create(engine::ScaleTo::create(0.1f, 1.f), 1.5f),
        engine::CallFunc::create([this, offer] {
            // The flag covers the 0.3 s of the opening, not the whole life of the offer. The cover
            // is then shown, unless the player has already begun to close the offer.
            m_offerPending = false;
            if (!offer->isClosing()) offer->setOpacity(GiftSuperLayer::COVER_OPACITY);
        }),
    }));
}
