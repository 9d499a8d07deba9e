/*
 * Shows the achievements as a scrolling table with a scrollbar thumb that follows it. This layer
 * is the table's data source and delegate: the table asks it for cells, which fillCell() builds
 * from AchievementRows, and reports scrolling, which moves the thumb. The table fills from the
 * bottom, so cell index and row run in opposite directions. m_claimButtons ties each cell to its
 * claim button and must change whenever a cell is refilled. Claiming a reward updates the data
 * first and then rebuilds the rows.
 */
#include "menu/ProfileAchievementLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/input/Touch.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "menu/AchievementRows.h"
#include "menu/BackgroundLayer.h"
#include "menu/BottomLayer.h"
#include "menu/MenuLabel.h"
#include "menu/MenuText.h"
#include "menu/ProfileLayer.h"
#include "menu/ProgressBarFill.h"

namespace {
const engine::Color3B TITLE_COLOUR(1, 255, 229);
const engine::Color3B PERCENT_COLOUR(0, 255, 226);
const engine::Rect TITLE_CAPS(20.f, 0.f, 10.f, 67.f);
const engine::Rect PANEL_PICTURE(0.f, 0.f, 63.f, 292.f);
const engine::Rect PANEL_CAPS(20.f, 20.f, 20.f, 250.f);
const engine::Rect LINE_CAPS(10.f, 3.f, 28.f, 3.f);
const engine::Rect BOX_CAPS(5.f, 6.f, 12.f, 12.f);
const engine::Rect BAR_CAPS(4.f, 4.f, 5.f, 10.f);
const engine::Rect TRACK_CAPS(5.f, 7.f, 4.f, 7.f);
const engine::Rect THUMB_CAPS(5.f, 8.f, 6.f, 8.f);
constexpr const char* PANEL_PICTURE_FILE = "Images/ui/profile_content_bg.png";
constexpr int ROWS = AchievementRows::ROW_COUNT;
// Full height of the list. It uses the same row count and cell height as the table callbacks, so
// the scroll arithmetic below agrees with the table.
constexpr float CONTENT_HEIGHT = ROWS * ProfileAchievementLayer::CELL_HEIGHT;

std::string percentText(float progress) {
    return Utils::itoa(ProgressBarFill::percentOf(progress)) + "%";
}
}  // namespace

ProfileAchievementLayer* ProfileAchievementLayer::create() {
    return engine::createWithInit<ProfileAchievementLayer>();
}

ProfileAchievementLayer::~ProfileAchievementLayer() {
    // The table holds bare pointers to this layer and, as a child, is released only after this
    // body has run. Clearing them keeps it from calling a layer that is already being destroyed.
    // m_table is null when init() stopped early.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
}

bool ProfileAchievementLayer::init() {
    if (!EmptyLayer::init()) return false;
    // The size is set before the children are made, because the background is centred in it.
    setContentSize(engine::Size(WIDTH, ProfileLayer::screenHeight() - UI_TOP_HEIGHT));
    return addChildItems();
}

// The 4:3 test comes first and takes more off the height. With 800 left below the top bar, the
// table is 600 x 400 there, 650 x 550 near 16:9 and 600 x 550 otherwise.
engine::Size ProfileAchievementLayer::tableSize() {
    const float height = ProfileLayer::screenHeight() - UI_TOP_HEIGHT;
    if (ProfileLayer::isNearlyFourByThree()) return engine::Size(600.f, height - 400.f);
    if (ProfileLayer::isNearlySixteenByNine()) return engine::Size(650.f, height - 250.f);
    return engine::Size(600.f, height - 250.f);
}

bool ProfileAchievementLayer::addChildItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* background = resources->createSprite(this, "Images/ui/profile_bg.png");
    engine::Scale9Sprite* titleBar = Utils::createScale9("profile_title_bg.png", TITLE_CAPS);
    engine::LabelBMFont* title =
        MenuLabel::create(MenuText::get("text_achievement_blue"), 0.8f, TITLE_COLOUR);
    // This panel is cut from a picture file and not from an atlas frame, so the texture is loaded
    // first.
    resources->addTexture(this, PANEL_PICTURE_FILE);
    engine::Scale9Sprite* panel =
        Utils::createScale9Sprite(PANEL_PICTURE_FILE, PANEL_PICTURE, PANEL_CAPS, engine::Size(630.f, 290.f));
    engine::Scale9Sprite* track = Utils::createScale9("scrollbar_bg_v.png", TRACK_CAPS);
    m_thumb = Utils::createScale9("scrollbar_v.png", THUMB_CAPS);
    if (!background || !titleBar || !title || !panel || !track || !m_thumb) return false;
    addChild(background);
    LayoutUtil::layoutParentCenter(background);
    titleBar->setContentSize(engine::Size(630.f, 67.f));
    background->addChild(titleBar);
    LayoutUtil::layoutParentTop(titleBar, 10.f, -20.f);
    titleBar->addChild(title);
    LayoutUtil::layoutParentLeftTop(title, 30.f, -18.f);
    background->addChild(panel);
    LayoutUtil::layoutParentBottom(panel, 10.f, 55.f);

    m_table = engine::TableView::create(this, tableSize());
    if (!m_table) return false;
    m_table->setDirection(engine::ScrollDirection::VERTICAL);
    // Puts cell 0 at the bottom, which is why tableCellAtIndex() and cellOfRow() both mirror the
    // index.
    m_table->setVerticalFillOrder(engine::TableFillOrder::BOTTOM_UP);
    m_table->setDelegate(this);
    m_table->setPosition(engine::Vec2(15.f, 5.f));
    panel->addChild(m_table);

    track->setContentSize(engine::Size(14.f, 280.f));
    background->addChild(track);
    LayoutUtil::layoutParentRightBottom(track, -25.f, 55.f);
    m_thumb->setContentSize(engine::Size(16.f, 40.f));
    track->addChild(m_thumb);
    LayoutUtil::layoutParentTop(m_thumb);
    m_table->reloadData();
    // Called by hand once, so the thumb and the claim buttons match the starting offset before the
    // player scrolls.
    scrollViewDidScroll(m_table);
    return true;
}

engine::Size ProfileAchievementLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(CELL_WIDTH, CELL_HEIGHT);
}

unsigned int ProfileAchievementLayer::numberOfCellsInTableView(engine::TableView*) {
    return ROWS;
}

// A recycled cell still carries the children of its former row, so it is emptied and filled like a
// new one.
engine::TableViewCell* ProfileAchievementLayer::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell)
        cell->removeAllChildren();
    else
        cell = engine::TableViewCell::create();
    // The cell's former button has just been removed with its children; a pointer left in the map
    // would be used by refreshButtonReach().
    m_claimButtons.erase(cell);
    // Filled from the bottom: the last cell is the first row.
    if (cell && idx < ROWS) fillCell(cell, ROWS - 1 - static_cast<int>(idx));
    return cell;
}

// Each row ends in one of three ways: a completed mark when claimed, a claim button when achieved,
// or dimmed texts with progress when locked. The parts hang on the line, directly or through one
// another, and are placed from it. When a part cannot be made, the method returns and the row
// keeps what it has so far.
void ProfileAchievementLayer::fillCell(engine::TableViewCell* cell, int row) {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Scale9Sprite* line = Utils::createScale9("profile_line.png", LINE_CAPS);
    engine::LabelBMFont* title = MenuLabel::create(AchievementRows::title(row), 0.7f);
    engine::LabelBMFont* description = MenuLabel::create(AchievementRows::description(row), 0.6f);
    if (!line || !title || !description) return;
    line->setContentSize(engine::Size(CELL_WIDTH, 9.f));
    line->setAnchorPoint(engine::Vec2(0.f, 0.f));
    line->setPosition(engine::Vec2(0.f, 0.f));
    // The last row needs no divider, but the line carries the row's content, so it is made
    // transparent and not left out.
    if (row == ROWS - 1) line->setOpacity(0);
    cell->addChild(line);
    line->addChild(title);
    LayoutUtil::layoutParentLeftBottom(title, 0.f, 40.f);
    line->addChild(description);
    LayoutUtil::layoutParentLeftBottom(description, 0.f, 16.f);

    if (AchievementRows::isClaimed(row)) {
        if (engine::Sprite* done = resources->createSprite(this, "completed.png")) {
            line->addChild(done);
            LayoutUtil::layoutParentRightBottom(done, -40.f, 20.f);
        }
        return;
    }
    engine::Sprite* icon =
        resources->createSprite(this, AchievementRows::paysDiamonds(row) ? "gold_01.png" : "cash_01.png");
    engine::LabelBMFont* amount = MenuLabel::create(Utils::itoa(AchievementRows::rewardOf(row)), 0.6f);
    if (!icon || !amount) return;
    line->addChild(icon);
    LayoutUtil::layoutParentBottom(icon, 20.f, 10.f);
    // The amount is a child of the icon, so it is placed from the icon and moves with it.
    icon->addChild(amount);
    LayoutUtil::layoutParentLeft(amount, 50.f, 0.f);

    if (AchievementRows::isAchieved(row)) {
        engine::Sprite* image = resources->createSprite(this, "RefreshBtnBG.png");
        engine::LabelBMFont* claimText = MenuLabel::create(MenuText::get("text_get_reward"), 0.6f);
        ScaleMenuItemSprite* claim =
            image ? ScaleMenuItemSprite::create(image, image, this,
                                                menu_selector(ProfileAchievementLayer::rewardCallback))
                  : nullptr;
        if (!claim || !claimText) return;
        // The tag carries the row to rewardCallback(), which has only the sender to go by.
        claim->setTag(row);
        claim->addChild(claimText);
        LayoutUtil::layoutParentCenter(claimText, 0.f, 3.f);
        line->addChild(claim);
        LayoutUtil::layoutParentRightBottom(claim, -30.f, 10.f);
        registerMenuItem(claim);
        m_claimButtons[cell] = claim;
        return;
    }

    // Each node is set separately because opacity does not cascade; amount is listed although it
    // is a child of icon. The casts give the list a single element type.
    for (engine::Node* node : {static_cast<engine::Node*>(title), static_cast<engine::Node*>(description),
                               static_cast<engine::Node*>(icon), static_cast<engine::Node*>(amount)})
        node->setOpacity(LOCKED_OPACITY);
    engine::Scale9Sprite* box = Utils::createScale9("profile_progress_bg.png", BOX_CAPS);
    engine::Scale9Sprite* bar = Utils::createScale9("profile_progress.png", BAR_CAPS);
    const float progress = AchievementRows::progress(row);
    engine::LabelBMFont* percent = MenuLabel::create(percentText(progress), 0.5f, PERCENT_COLOUR);
    if (!box || !bar || !percent) return;
    box->setContentSize(engine::Size(139.f, 26.f));
    line->addChild(box);
    LayoutUtil::layoutParentRightBottom(box, 0.f, 12.f);
    box->addChild(bar);
    // A gun's bar is scaled directly, so progress 0.5 gives half of BAR_WIDTH, and it is hidden at
    // level 0. Kills leave the sizing to ProgressBarFill. Buffs show no bar, only the percentage.
    switch (AchievementRows::kindOf(row)) {
        case AchievementRows::GUN:
            bar->setContentSize(engine::Size(BAR_WIDTH * progress, BAR_HEIGHT));
            if (AchievementRows::gunLevel(row) == 0) bar->setOpacity(0);
            break;
        case AchievementRows::KILLS:
            ProgressBarFill::apply(bar, BAR_WIDTH * progress, BAR_HEIGHT);
            break;
        case AchievementRows::BUFF:
            bar->setOpacity(0);
            break;
    }
    LayoutUtil::layoutParentLeft(bar, 1.f, 1.f);
    box->addChild(percent);
    LayoutUtil::layoutParentBottom(percent, 0.f, 28.f);
}

// The inverse of the mapping in tableCellAtIndex(): with 10 rows, row 0 is cell 9 and row 9 is
// cell 0. A row out of range gives null.
engine::TableViewCell* ProfileAchievementLayer::cellOfRow(int row) const {
    if (row < 0 || row >= ROWS) return nullptr;
    return m_table->cellAtIndex(static_cast<unsigned int>(ROWS - 1 - row));
}

// Offsets run from top, where the first row is in view, up to 0 at the end of the list. With a
// view of 450 and 10 rows of 100, top is -550; row 2 gives -350, and row 8 would give 250 and is
// held at 0. The content must be at least as high as the view, since std::clamp needs its lower
// bound first.
float ProfileAchievementLayer::offsetForRow(int row, float viewHeight) {
    const float top = viewHeight - CONTENT_HEIGHT;
    // Rows near the end cannot come to the top: the list stops at its end.
    return std::clamp(top + CELL_HEIGHT * static_cast<float>(row), top, 0.f);
}

// Turns the offset into a height on the track. For a view of 450 and content of 1000, offset -550
// gives 270, -275 gives 140 and 0 gives 10, before the clamp to the thumb's limits. Pulling past
// the start counts as the start, and content exactly as high as the view skips the division by
// zero.
float ProfileAchievementLayer::thumbPosition(float offset, float viewHeight, float contentHeight) {
    const float span = viewHeight - contentHeight;
    float t = offset - span;
    if (t <= 0.f) t = 0.f;
    const float range = std::fabs(span);
    const float position = range > 0.f ? (1.f - t / range) * 260.f + 10.f : THUMB_TOP;
    return std::clamp(position, THUMB_BOTTOM, THUMB_TOP);
}

void ProfileAchievementLayer::checkAchievement() {
    const int row = AchievementRows::firstClaimable();
    // A negative row means there is nothing to claim, and the list stays where it is.
    if (row >= 0) showAchievement(row);
}

void ProfileAchievementLayer::showAchievement(int row) {
    // The rows are rebuilt before the offset is set, so the jump lands on current content. It is
    // not animated.
    m_table->reloadData();
    m_table->setContentOffset(engine::Vec2(0.f, offsetForRow(row, m_table->getViewSize().height)), false);
    refreshButtonReach();
}

void ProfileAchievementLayer::scrollViewDidScroll(engine::ScrollView* view) {
    // Ignores other scroll views, and calls that arrive before the thumb or table exists.
    if (view != m_table || !m_thumb) return;
    m_thumb->setPositionY(
        thumbPosition(m_table->getContentOffset().y, m_table->getViewSize().height, CONTENT_HEIGHT));
    refreshButtonReach();
}

// A cell waiting for reuse keeps its button in the map. The button is shown only while its cell
// has both an index and a parent, so one that has left the list does not stay visible.
void ProfileAchievementLayer::refreshButtonReach() {
    for (auto& [cell, button] : m_claimButtons)
        button->setVisible(cell->getIdx() != engine::TableViewCell::INVALID_INDEX && cell->getParent());
}

bool ProfileAchievementLayer::onTouchBegan(engine::Touch* touch) {
    // A claim button is pressed only where the table shows it.
    const engine::Size& view = m_table->getViewSize();
    // The touch is converted to the table's own space, where its view starts at 0,0. Touches
    // outside are refused before the base class sees them.
    if (!engine::Rect(0.f, 0.f, view.width, view.height)
             .containsPoint(m_table->convertTouchToNodeSpace(touch)))
        return false;
    return EmptyLayer::onTouchBegan(touch);
}

void ProfileAchievementLayer::rewardCallback(engine::Ref* sender) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    // The claim comes first, because the profile's mark, the hub's values and the rows all read
    // the state it changes. The tag is also read before the table reloads, as refilling a cell
    // removes its button.
    AchievementRows::claim(button->getTag());
    if (auto* profile = dynamic_cast<ProfileLayer*>(getParent())) profile->checkNewVisible();
    if (BackgroundLayer* hub = BackgroundLayer::s_instance) hub->refreshValue();
    // While the profile still has something new, the list jumps to the next claimable row;
    // otherwise it is just rebuilt so that the claimed row shows its mark.
    if (BottomLayer::isProfileNewVisible()) {
        checkAchievement();
    } else {
        m_table->reloadData();
        refreshButtonReach();
    }
    SoundPlayer::play(SND_ADD_MONEY, 1, 0);
}
