/*
 * Builds the frame of a store tab and runs its row list, scroll thumb and popups. A subclass calls
 * initTab first; from then on the list asks this class for sizes and cells, tableCellAtIndex
 * passes each new line to fillRow, a tap goes to rowTouched and a scroll to moveThumb. A tab made
 * with row height 0 has no list, track or thumb, so the list methods test for null. The methods
 * that switch the list's touch share one pending timer, and m_offerOpening marks the time a popup
 * takes to open.
 */
#include "menu/ShopTabLayer.h"

#include <algorithm>
#include <cmath>

#include "data/LocalizedText.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/RefPtr.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/Screen.h"
#include "frame/Utils.h"
#include "menu/BackgroundLayer.h"
#include "menu/GiftSuperLayer.h"
#include "menu/JumpToShopBox.h"
#include "menu/MenuWidgets.h"

namespace {
constexpr const char* BACKGROUND_PICTURE = "Images/ui/profile_bg.png";
constexpr const char* PANEL_PICTURE = "Images/ui/profile_content_bg.png";
const engine::Rect PANEL_REGION(0.f, 0.f, 63.f, 292.f);
// The stretchable middle of the 63 by 292 region: x 20 to 40 and y 20 to 270. The borders around
// it keep their size when the panel grows.
const engine::Rect PANEL_CAPS(20.f, 20.f, 20.f, 250.f);
const engine::Rect TITLE_CAPS(20.f, 0.f, 10.f, 67.f);
const engine::Rect LINE_CAPS(10.f, 3.f, 28.f, 3.f);
const engine::Rect TRACK_CAPS(5.f, 7.f, 4.f, 7.f);
const engine::Rect THUMB_CAPS(5.f, 8.f, 6.f, 8.f);
const engine::Rect PRICE_CAPS(15.f, 20.f, 7.f, 20.f);
constexpr float TITLE_WIDTH = 630.f;
constexpr float TITLE_HEIGHT = 67.f;
constexpr float TRACK_HEIGHT = 280.f;
constexpr float PRICE_HEIGHT = 45.f;
constexpr float POP_OVERSHOOT = 1.1f;
constexpr float POP_SMALL = 0.01f;
// Has to equal the two scale steps in popInOverHub, 0.2 s up to the overshoot and 0.1 s back to
// full size.
constexpr float POP_IN_TIME = 0.3f;

// Knows two popup types; a popup of another type counts as not closing, so one with its own
// closing phase has to be added here.
bool isClosing(engine::Node* popup) {
    if (auto* offer = dynamic_cast<GiftSuperLayer*>(popup)) return offer->isClosing();
    if (auto* box = dynamic_cast<JumpToShopBox*>(popup)) return box->isClosing();
    return false;
}
}  // namespace

const engine::Color3B ShopTabLayer::VALUE_COLOUR(1, 255, 229);

ShopTabLayer::Shape ShopTabLayer::screenShape() {
    const Screen* screen = Screen::getCurrentScreen();
    const float ratio = screen ? screen->getRatio() : Screen::DESIGN_WIDTH / Screen::DESIGN_HEIGHT;
    // The two bands don't meet: about 1.23 to 1.43 is 4:3 and about 1.68 to 1.88 is 16:9. A 3:2
    // screen (1.5) or a 16:10 one (1.6) is OTHER.
    if (std::fabs(ratio - 4.f / 3.f) < 0.1f) return Shape::FOUR_THREE;
    if (std::fabs(ratio - 16.f / 9.f) < 0.1f) return Shape::SIXTEEN_NINE;
    return Shape::OTHER;
}

float ShopTabLayer::pageHeight() {
    const Screen* screen = Screen::getCurrentScreen();
    const float height =
        screen && screen->isNeedScaleHeight() ? screen->getScaledDesignedHeight() : Screen::DESIGN_HEIGHT;
    return height - UILayer::UI_TOP_HEIGHT;
}

float ShopTabLayer::thumbY(float viewHeight, float contentHeight, float offsetY) {
    const float span = std::fabs(viewHeight - contentHeight);
    // Content exactly as high as the view leaves nothing to scroll, and the division by span below
    // would be by zero.
    if (span <= 0.f) return THUMB_TOP;
    // The distance scrolled down from the top. A view of 276 over 560 of rows has its top at
    // offset -284; at -142 this is 142, half the span of 284, so the thumb stands at 10 + 260 *
    // 0.5 = 140.
    const float below = std::max(0.f, offsetY - (viewHeight - contentHeight));
    const float y = THUMB_BOTTOM + (THUMB_TOP - THUMB_BOTTOM) * (1.f - below / span);
    // A bounce carries the offset past either end; the clamp keeps the thumb on its track
    // meanwhile.
    return std::clamp(y, THUMB_BOTTOM, THUMB_TOP);
}

bool ShopTabLayer::initTab(const char* titleKey, float rowHeight, float panelWidth) {
    if (!EmptyLayer::init()) return false;
    // Stored before the list is made, because the list learns its row height from
    // cellSizeForTable.
    m_rowHeight = rowHeight;
    const float page = pageHeight();
    setContentSize(engine::Size(WIDTH, page));

    const Shape shape = screenShape();
    // The list is 10 lower than its panel in both shapes: a page of 526 gives a panel of 286 and a
    // list of 276, or 136 and 126 on 4:3.
    const float panelHeight = page - (shape == Shape::FOUR_THREE ? 390.f : 240.f);
    const float listHeight = page - (shape == Shape::FOUR_THREE ? 400.f : 250.f);
    const float listWidth = shape == Shape::SIXTEEN_NINE ? 650.f : 600.f;
    if (panelWidth <= 0.f) panelWidth = 630.f;

    ResourceManager* resources = ResourceManager::getInstance();
    resources->addTexture(this, PANEL_PICTURE);
    m_background = resources->createSprite(this, BACKGROUND_PICTURE);
    m_titleBar = MenuWidgets::scale9("profile_title_bg.png", TITLE_CAPS, TITLE_WIDTH, TITLE_HEIGHT);
    m_title = MenuWidgets::label(LocalizedText::get(titleKey), 0.8f);
    m_contentPanel = Utils::createScale9Sprite(PANEL_PICTURE, PANEL_REGION, PANEL_CAPS,
                                               engine::Size(panelWidth, panelHeight));
    if (!m_background || !m_titleBar || !m_title || !m_contentPanel) return false;
    addChild(m_background);
    LayoutUtil::layoutParentCenter(m_background);
    m_background->addChild(m_titleBar);
    LayoutUtil::layoutParentTop(m_titleBar, 10.f, -20.f);
    m_titleBar->addChild(m_title);
    LayoutUtil::layoutParentLeftTop(m_title, 30.f, -21.f);
    m_background->addChild(m_contentPanel);
    LayoutUtil::layoutParentBottom(m_contentPanel, 10.f, 55.f);
    // A tab without a list is complete here; m_list, m_track and m_thumb stay null.
    if (rowHeight <= 0.f) return true;

    m_track = MenuWidgets::scale9("scrollbar_bg_v.png", TRACK_CAPS, 14.f, TRACK_HEIGHT);
    m_thumb = MenuWidgets::scale9("scrollbar_v.png", THUMB_CAPS, 16.f, 40.f);
    if (!m_track || !m_thumb) return false;
    m_background->addChild(m_track);
    LayoutUtil::layoutParentRightBottom(m_track, -25.f, 55.f);
    m_track->addChild(m_thumb);
    LayoutUtil::layoutParentTop(m_thumb);

    m_list = engine::TableView::create(this, engine::Size(listWidth, listHeight));
    if (!m_list) return false;
    m_list->setVerticalFillOrder(engine::TableFillOrder::BOTTOM_UP);
    m_list->setBounceable(true);
    m_list->setDelegate(this);
    m_contentPanel->addChild(m_list);
    m_list->setPosition(engine::Vec2(20.f, 7.f));
    // Opens at its top: the highest row in sight.
    m_list->setContentOffset(engine::Vec2(0.f, m_list->minContainerOffset().y));
    // Sets the thumb for the opening offset directly, without relying on a scroll callback.
    moveThumb();
    return true;
}

engine::Size ShopTabLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(700.f, m_rowHeight);
}

unsigned int ShopTabLayer::numberOfCellsInTableView(engine::TableView*) {
    return ROW_COUNT;
}

// A row is made again each time it scrolls into sight; its frames come from the menu's sheets,
// which the menu scene holds, so they are not counted per row.
engine::TableViewCell* ShopTabLayer::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = engine::TableViewCell::create();
    // A reused cell still carries the line and contents of the row it showed before.
    cell->removeAllChildren();
    engine::Scale9Sprite* line = MenuWidgets::scale9("profile_line.png", LINE_CAPS, LINE_WIDTH, LINE_HEIGHT);
    // An empty cell is returned when the line can't be made, so the list still gets a cell and
    // fillRow never sees a null line.
    if (!line) return cell;
    line->setAnchorPoint(engine::Vec2(0.f, 0.f));
    line->setPosition(engine::Vec2(0.f, 0.f));
    cell->addChild(line, 0, LINE_TAG);
    fillRow(line, static_cast<int>(idx));
    return cell;
}

void ShopTabLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (cell && cell->getIdx() < ROW_COUNT) rowTouched(static_cast<int>(cell->getIdx()));
}

void ShopTabLayer::scrollViewDidScroll(engine::ScrollView*) {
    moveThumb();
}

void ShopTabLayer::moveThumb() {
    // Also covers a scroll callback that arrives before initTab has made both parts.
    if (!m_list || !m_thumb) return;
    m_thumb->setPositionY(thumbY(m_list->getViewSize().height, m_list->getContainerSize().height,
                                 m_list->getContentOffset().y));
}

engine::Node* ShopTabLayer::getRowLine(int row) const {
    if (!m_list || row < 0 || row >= ROW_COUNT) return nullptr;
    // Null for a row scrolled out of sight, since only rows in view have cells.
    engine::TableViewCell* cell = m_list->cellAtIndex(static_cast<unsigned int>(row));
    return cell ? cell->getChildByTag(LINE_TAG) : nullptr;
}

engine::MenuItem* ShopTabLayer::getRowBuyButton(int row) const {
    return buyButtonOf(getRowLine(row));
}

engine::MenuItem* ShopTabLayer::buyButtonOf(engine::Node* line) {
    engine::Node* box = line ? line->getChildByTag(PRICE_BOX_TAG) : nullptr;
    if (!box) return nullptr;
    // Looks for the button by type, because its tag is chosen by the caller of priceBox and
    // differs between uses.
    for (engine::Node* child : box->getChildren())
        if (auto* button = dynamic_cast<engine::MenuItem*>(child)) return button;
    return nullptr;
}

engine::MenuItem* ShopTabLayer::buyButton(engine::Ref* target, engine::SEL_MenuHandler handler) {
    engine::Sprite* image = ResourceManager::getInstance()->createSprite("btn_samll_bg_green.png");
    engine::LabelBMFont* text = MenuWidgets::label(LocalizedText::get("text_buy"), 0.7f);
    engine::MenuItem* button = MenuWidgets::button(image, target, handler);
    if (!button || !text) return nullptr;
    button->addChild(text);
    LayoutUtil::layoutParentCenter(text, -3.f, 3.f);
    return button;
}

// Returns null if any part is missing, the price label included. The box comes back without a
// parent or tag: the caller has to add it under the row's line with PRICE_BOX_TAG, or buyButtonOf
// won't find it.
engine::Node* ShopTabLayer::priceBox(float width, engine::LabelBMFont* price, float labelX, int tag) {
    engine::Scale9Sprite* box = MenuWidgets::scale9("name_bg.png", PRICE_CAPS, width, PRICE_HEIGHT);
    engine::Sprite* diamond = ResourceManager::getInstance()->createSprite("gold_01.png");
    engine::MenuItem* buy = buyButton(nullptr, nullptr);
    if (!box || !diamond || !price || !buy) return nullptr;
    box->addChild(diamond);
    LayoutUtil::layoutParentLeftBottom(diamond, -15.f, 3.f);
    box->addChild(price);
    LayoutUtil::layoutParentLeft(price, labelX, 0.f);
    buy->setTag(tag);
    box->addChild(buy);
    LayoutUtil::layoutParentRight(buy, 0.f, -2.f);
    return box;
}

void ShopTabLayer::reloadRows() {
    if (!m_list) return;
    // Read before the reload, which may move the list, so the player stays at the same rows.
    const engine::Vec2 offset = m_list->getContentOffset();
    m_list->reloadData();
    m_list->setContentOffset(offset);
}

void ShopTabLayer::disableListTouch() {
    // Cancels a delayed switch-on still pending from an earlier dialog. If a new dialog opens 0.05
    // s after the last one closed, the list would otherwise come on beneath it 0.05 s later.
    unschedule(schedule_selector(ShopTabLayer::listOnLater));
    if (m_list && m_list->isTouchEnabled()) m_list->setTouchEnabled(false);
}

void ShopTabLayer::enableListTouchNow() {
    // The timer has no work left once the list is on; left pending, it could undo a later change.
    unschedule(schedule_selector(ShopTabLayer::listOnLater));
    if (m_list && !m_list->isTouchEnabled()) m_list->setTouchEnabled(true);
}

void ShopTabLayer::enableListTouchLater() {
    scheduleOnce(schedule_selector(ShopTabLayer::listOnLater), LIST_ON_DELAY);
}

void ShopTabLayer::listOnLater(float) {
    enableListTouchNow();
}

bool ShopTabLayer::isListTouchEnabled() const {
    return m_list && m_list->isTouchEnabled();
}

BackgroundLayer* ShopTabLayer::hub() const {
    return BackgroundLayer::s_instance;
}

void ShopTabLayer::popInOverHub(engine::LayerColor* popup, float dy) {
    BackgroundLayer* owner = hub();
    // Leaves before the flag is raised, as no callback would follow to clear it.
    if (!popup || !owner) return;
    m_offerOpening = true;
    popup->setOpacity(0);
    owner->addChild(popup, OFFER_Z);
    LayoutUtil::layoutParentCenter(popup, 0.f, dy);
    popup->setScale(POP_SMALL);
    popup->runAction(engine::Sequence::create({
        engine::EaseOut::create(engine::ScaleTo::create(0.2f, POP_OVERSHOOT), 2.f),
        engine::EaseIn::create(engine::ScaleTo::create(0.1f, 1.f), 1.5f),
    }));
    // Timed on this tab, not on the popup: a popup closed during its pop-in stops its own actions,
    // and the flag must clear all the same.
    engine::RefPtr<engine::LayerColor> held(popup);
    // The held reference keeps the popup's memory valid until the callback, even if it is closed
    // and removed before then.
    runAction(engine::Sequence::create({
        engine::DelayTime::create(POP_IN_TIME),
        engine::CallFunc::create([this, held] {
            m_offerOpening = false;
            // The cover darkens only on a popup that is still shown. One that is closing may still
            // have its parent, so both tests are needed.
            if (held->getParent() && !isClosing(held.get())) held->setOpacity(OFFER_COVER_OPACITY);
        }),
    }));
}
