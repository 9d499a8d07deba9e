/*
 * Builds and drives the list screen behind the rank tabs. initList stores the layout, builds the
 * tree and ends by loading the table, which asks this object for its cells; each cell takes its
 * text and buttons from the subclass through rowText and addRowButtons. Scrolling comes back
 * through scrollViewDidScroll, which moves the thumb, and a tap through tableCellTouched, which
 * looks up the button under it and calls rowTapped. The layout has to be stored before the table
 * loads, because the rows take their wins offsets from it.
 */
#include "vs/RankListLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/labels/LabelTTF.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/TimeUtils.h"
#include "frame/Utils.h"
#include "frame/lists/TableViewOrig.h"
#include "frame/lists/TableViewOrigCell.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "menu/BackgroundLayer.h"
#include "menu/MenuText.h"
#include "vs/RankTableView.h"
#include "vs/VsLabels.h"
#include "vs/VsScreen.h"

namespace {
const engine::Color3B TITLE_COLOUR(8, 255, 235);
const engine::Color3B RANK_COLOUR(0, 255, 227);
const engine::Rect CONTENT_REGION(0.f, 0.f, 63.f, 292.f);
// The stretching middle of the 63 wide region starts at 20 and is 20 wide, so the left 20 and the
// right 23 keep their size at every box width.
const engine::Rect CONTENT_CAPS(20.f, 20.f, 20.f, 250.f);
const engine::Rect TRACK_CAPS(5.f, 7.f, 4.f, 7.f);
const engine::Rect THUMB_CAPS(5.f, 8.f, 6.f, 8.f);
const engine::Rect ROW_CAPS(15.f, 12.f, 26.f, 39.f);
constexpr const char* CONTENT_PICTURE = "Images/ui/profile_content_bg.png";
// The thumb's y inside the 300 high track runs from 15 at the end of the list to 15 + 270 = 285 at
// its start.
constexpr float THUMB_RANGE = 270.f;
constexpr float THUMB_BOTTOM = 15.f;
}  // namespace

// The offset is v - c at the start of the list and 0 at its end. Ten rows of 76 in a view of 300
// give m = 300 - 760 = -460: offset -460 gives 285, -230 gives 0.5 * 270 + 15 = 150, and 0 gives
// 15.
float RankListLayer::thumbY(float v, float c, float o) {
    const float m = v - c;
    // A list that exactly fills its view has nowhere to scroll: the thumb stays at the top.
    if (m == 0.f) return THUMB_BOTTOM + THUMB_RANGE;
    // An offset below m, pulled past the start, counts as the start. This also keeps the thumb at
    // the top for a list shorter than its view, where m is positive.
    const float d = o - m <= 0.f ? 0.f : std::fabs(o - m);
    const float y = (1.f - d / std::fabs(m)) * THUMB_RANGE + THUMB_BOTTOM;
    // Pulling past the end gives a value under the range: with m = -460 an offset of 46 yields
    // -12, which is raised to 15.
    return std::clamp(y, THUMB_BOTTOM, THUMB_BOTTOM + THUMB_RANGE);
}

bool RankListLayer::initList(const Layout& layout) {
    if (!EmptyLayer::init()) return false;
    m_layout = layout;
    setContentSize(engine::Size(800.f, VsScreen::panelHeight()));
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* background = resources->createSprite(this, "Images/ui/profile_bg.png");
    engine::Scale9Sprite* titleBox =
        Utils::createScale9Sprite(CONTENT_PICTURE, CONTENT_REGION, CONTENT_CAPS, engine::Size(230.f, 57.f));
    engine::LabelBMFont* title = VsLabels::bitmap(MenuText::get(layout.titleKey), 0.9f, TITLE_COLOUR);
    engine::Scale9Sprite* listBox =
        Utils::createScale9Sprite(CONTENT_PICTURE, CONTENT_REGION, CONTENT_CAPS, engine::Size(630.f, 310.f));
    m_table = RankTableView::create(this, engine::Size(617.f, 300.f));
    engine::Scale9Sprite* track = Utils::createScale9("scrollbar_bg_v.png", TRACK_CAPS);
    m_thumb = Utils::createScale9("scrollbar_v.png", THUMB_CAPS);
    engine::Sprite* closeIcon = resources->createSprite(this, "icon_close.png");
    if (!background || !titleBox || !title || !listBox || !m_table || !track || !m_thumb || !closeIcon)
        return false;

    addChild(background, 0, BACKGROUND_TAG);
    LayoutUtil::layoutParentCenter(background);
    background->addChild(titleBox);
    LayoutUtil::layoutParentLeftTop(titleBox, 55.f, -20.f);
    titleBox->addChild(title);
    LayoutUtil::layoutParentLeftTop(title, 10.f, -8.f);
    background->addChild(listBox);
    LayoutUtil::layoutParentBottom(listBox, 3.f, 30.f);

    m_table->setDirection(ScrollViewOrigDirection::VERTICAL);
    m_table->setTableViewDelegate(this);
    background->addChild(m_table, 0, TABLE_TAG);
    m_table->setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_table->setPosition(engine::Vec2(66.f, 37.f));

    track->setContentSize(engine::Size(14.f, 300.f));
    background->addChild(track);
    LayoutUtil::layoutParentRightBottom(track, -28.f, layout.trackBottom);
    m_thumb->setContentSize(engine::Size(16.f, 64.f));
    track->addChild(m_thumb);
    LayoutUtil::layoutParentTop(m_thumb);

    m_closeButton =
        ScaleMenuItemSprite::create(closeIcon, closeIcon, this, menu_selector(RankListLayer::backCallback));
    if (!m_closeButton) return false;
    background->addChild(m_closeButton);
    LayoutUtil::layoutParentRightTop(m_closeButton);
    registerMenuItem(m_closeButton);

    if (!buildCountdown(background)) return false;
    // The table loads last, once it has its direction, its delegate and its place in the tree.
    m_table->reloadData();
    return true;
}

// The banner is fully transparent and only groups the labels. The time is read once, so the shown
// text and the test for the days word use the same value.
bool RankListLayer::buildCountdown(engine::Node* background) {
    engine::LayerColor* banner = engine::LayerColor::create(engine::Color4B(255, 255, 255, 0), 350.f, 25.f);
    engine::LabelBMFont* caption = VsLabels::bitmap(MenuText::get("time_account_left"));
    const int64_t seconds = TimeUtils::getSecsToNextCalcRank();
    m_countdownTime = VsLabels::bitmap(TimeUtils::getDisplayTime(seconds));
    if (!banner || !caption || !m_countdownTime) return false;
    background->addChild(banner);
    LayoutUtil::layoutParentLeftTop(banner, 180.f, -45.f);
    banner->addChild(caption);
    LayoutUtil::layoutParentLeft(caption);
    banner->addChild(m_countdownTime);
    LayoutUtil::layoutRight(m_countdownTime, caption, 18.f, 0.f);
    // Under a day the word is not created, so m_daysWord stays null and getDaysWord returns null.
    if (seconds >= TimeUtils::ONE_DAY) {
        m_daysWord = VsLabels::bitmap(MenuText::get("days"));
        if (!m_daysWord) return false;
        banner->addChild(m_daysWord);
        LayoutUtil::layoutRight(m_daysWord, m_countdownTime, 10.f, 0.f);
    }
    return true;
}

void RankListLayer::refreshData() {
    if (!m_table) return;
    m_table->reloadData();
    // A list of another length would leave the view wherever the old offset falls: show its start.
    m_table->setContentOffset(m_table->minContainerOffset(), false);
}

// Finds the table through the two tags set in initList, so those must stay on the background and
// the table. If either is not found, nothing happens.
void RankListLayer::enableRankList() {
    engine::Node* background = getChildByTag(BACKGROUND_TAG);
    if (auto* table =
            background ? dynamic_cast<TableViewOrig*>(background->getChildByTag(TABLE_TAG)) : nullptr)
        table->setTouchEnabled(true);
}

void RankListLayer::disableRankList() {
    engine::Node* background = getChildByTag(BACKGROUND_TAG);
    if (auto* table =
            background ? dynamic_cast<TableViewOrig*>(background->getChildByTag(TABLE_TAG)) : nullptr)
        table->setTouchEnabled(false);
}

void RankListLayer::backCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    // This screen is a child of the rank panel and the panel a child of the hub, hence the two
    // steps up.
    engine::Node* panel = getParent();
    if (auto* hub = panel ? dynamic_cast<BackgroundLayer*>(panel->getParent()) : nullptr) hub->hideRank2();
}

engine::Size RankListLayer::cellSizeForTable(TableViewOrig*) {
    return engine::Size(ROW_WIDTH, ROW_HEIGHT);
}

TableViewOrigCell* RankListLayer::tableCellAtIndex(TableViewOrig* table, unsigned int idx) {
    TableViewOrigCell* cell = table->dequeueCell();
    if (!cell) cell = TableViewOrigCell::create();
    if (!cell) return nullptr;
    // The list fills the table from the top: cell idx shows list position idx.
    const unsigned int position = idx;
    const RowText text = rowText(position);
    engine::Scale9Sprite* plate = Utils::createScale9("profile_title_bg.png", ROW_CAPS);
    // Positions count from 0 and shown ranks from 1.
    engine::LabelBMFont* rank =
        VsLabels::bitmap(Utils::itoa(static_cast<int>(position) + 1), 1.5f, RANK_COLOUR);
    engine::LabelTTF* name = VsLabels::trueType(text.name, 36.f);
    engine::LabelBMFont* winsCaption = VsLabels::bitmap(MenuText::get("text_win"));
    engine::LabelBMFont* wins = VsLabels::bitmap(Utils::itoa(text.wins));
    // The cell goes back without a plate from this call; tableCellTouched ignores a cell that has
    // no children.
    if (!plate || !rank || !name || !winsCaption || !wins) return cell;
    plate->setContentSize(engine::Size(ROW_WIDTH, 72.f));
    plate->setAnchorPoint(engine::Vec2(0.f, 0.f));
    plate->setPosition(engine::Vec2(0.f, 0.f));
    // tableCellTouched takes the cell's first child to be the plate, so nothing may be added to
    // the cell ahead of it.
    cell->addChild(plate);
    plate->addChild(rank);
    LayoutUtil::layoutParentLeftBottom(rank, 10.f, 15.f);
    // Positions 0 to 2 use rank_1.png to rank_3.png, names that fit the buffer with room to spare.
    // A missing picture only costs the row its medal.
    if (position < 3) {
        char medal[16];
        std::snprintf(medal, sizeof medal, "rank_%u.png", position + 1);
        if (engine::Sprite* sprite = ResourceManager::getInstance()->createSprite(cell, medal)) {
            plate->addChild(sprite);
            LayoutUtil::layoutRight(sprite, rank, 20.f, -10.f);
        }
    }
    plate->addChild(name);
    LayoutUtil::layoutParentLeft(name, 130.f, 0.f);
    plate->addChild(winsCaption);
    LayoutUtil::layoutParentRightBottom(winsCaption, m_layout.winsCaptionX, 19.f);
    plate->addChild(wins);
    LayoutUtil::layoutParentRightBottom(wins, m_layout.winsX, 19.f);
    // Buttons must become direct children of the plate, since tableCellTouched searches no deeper.
    addRowButtons(plate, position);
    return cell;
}

void RankListLayer::scrollViewDidScroll(ScrollViewOrig* view) {
    // While the table is being created, neither m_table nor m_thumb is set, so a scroll reported
    // that early is dropped here.
    if (!m_thumb || view != m_table) return;
    m_thumb->setPositionY(thumbY(m_table->getViewSize().height, m_table->getContainerSize().height,
                                 m_table->getContentOffset().y));
}

void RankListLayer::tableCellTouched(TableViewOrig*, TableViewOrigCell* cell) {
    if (!cell || cell->getChildren().empty()) return;
    engine::Node* plate = cell->getChildren().front();
    // The table holds the touch, so the row's button under the finger is found here.
    engine::Node* hit = nullptr;
    const engine::Vec2 point = m_table->getLastTouchEnd();
    for (engine::Node* child : plate->getChildren())
        if (dynamic_cast<engine::MenuItem*>(child) && child->isVisible() && Utils::_contains(child, point))
            hit = child;
    // The cell's index is also its list position. The button is null when the tap met none; if
    // several visible ones contain the point, the last child wins.
    rowTapped(cell->getIdx(), hit);
}
