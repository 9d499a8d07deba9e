/*
 * Implements one reel cell, which shows an entry of its kind's prize table as icon and amount. The
 * value table, the icon table and the weighted limits of a kind share one index from 0 to 7, and
 * show is the one place that sets it. Refills draw a random index, evenly in resetContent and by
 * weight in resetFinalContent, then go through show. Paying reads back the index just shown, so
 * the player gets what the cell displays.
 */
#include "menu/SlotItem.h"

#include "data/Player.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelAtlas.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrame.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/Utils.h"

const int SlotItem::CASH_VALUE[VALUE_COUNT] = {500, 600, 800, 1000, 1200, 2500, 5000, 10000};
const int SlotItem::COIN_VALUE[VALUE_COUNT] = {1, 2, 4, 6, 8, 10, 50, 100};
const int SlotItem::ITEM_VALUE[VALUE_COUNT] = {1, 2, 4, 8, 1, 2, 4, 8};

namespace {
const engine::Rect GRID_CAPS(20.f, 50.f, 14.f, 22.f);
constexpr int STARTING_ITEMS = 4;  // the item reel's starting cells, 2 and 8 grenades, 2 and 8 kits

const char* const CASH_ICONS[SlotItem::VALUE_COUNT] = {"cash_01.png", "cash_01.png", "cash_01.png",
                                                       "cash_01.png", "cash_02.png", "cash_02.png",
                                                       "cash_03.png", "cash_03.png"};
const char* const COIN_ICONS[SlotItem::VALUE_COUNT] = {"icon_gold.png", "icon_gold.png", "gold_01.png",
                                                       "gold_01.png",   "gold_02.png",   "gold_02.png",
                                                       "gold_03.png",   "gold_03.png"};
const char* const ITEM_ICONS[SlotItem::VALUE_COUNT] = {"grenade.png", "grenade.png", "grenade.png",
                                                       "grenade.png", "aid_01.png",  "aid_01.png",
                                                       "aid_02.png",  "aid_02.png"};
// The eleven frames every cell loads once.
const char* const CELL_FRAMES[] = {"cash_01.png",   "cash_01.png", "cash_02.png", "cash_03.png",
                                   "icon_gold.png", "gold_01.png", "gold_02.png", "gold_03.png",
                                   "aid_01.png",    "aid_02.png",  "grenade.png"};

// Limits (c at most) of indexes 0 to 6 of the weighted draw, and the index each selects.
struct Limit {
    float c;
    int index;
};
// Each limit is a running total, so an index's chance is the gap to the limit before it: 40, 20,
// 20, 10, 4, 3 and 2 percent for 0 to 6, and the last 1 percent for index 7.
const Limit MONEY_LIMITS[] = {{40.f, 0}, {60.f, 1}, {80.f, 2}, {90.f, 3}, {94.f, 4}, {97.f, 5}, {99.f, 6}};
// Grenades and kits alternate with equal chances: 25 percent each for one piece (0 and 4), 20 for
// two (1 and 5), 4 for four (2 and 6) and 1 for eight (3 and 7, the latter by falling through).
const Limit ITEM_LIMITS[] = {{25.f, 0}, {50.f, 4}, {70.f, 1}, {90.f, 5}, {94.f, 2}, {98.f, 6}, {99.f, 3}};

const int* valuesOf(SLOT_TYPE type) {
    return type == SLOT_CASH      ? SlotItem::CASH_VALUE
           : type == SLOT_DIAMOND ? SlotItem::COIN_VALUE
                                  : SlotItem::ITEM_VALUE;
}

const char* const* iconsOf(SLOT_TYPE type) {
    return type == SLOT_CASH ? CASH_ICONS : type == SLOT_DIAMOND ? COIN_ICONS : ITEM_ICONS;
}

// A raw draw of the game's lrand48 stream as a fraction in [0, 1], in single precision.
float uniformDraw() {
    // Single precision rounds the largest draws up to 2147483648, so exactly 1.0 can come out;
    // fillerIndex and weightedIndex both cope with it.
    return static_cast<float>(Utils::nextRandom()) / 2147483648.0f;
}
}  // namespace

SlotItem* SlotItem::create(SLOT_NUMBER_TYPE numberType) {
    return engine::createWithInit<SlotItem>(numberType);
}

bool SlotItem::init(SLOT_NUMBER_TYPE) {
    if (!Node::init()) return false;
    setContentSize(engine::Size(WIDTH, HEIGHT));
    ResourceManager* resources = ResourceManager::getInstance();
    // Every icon named in the three tables is in this list, so show later asks only for frames
    // already requested here. A new icon in a table belongs in the list too.
    for (const char* frame : CELL_FRAMES)
        resources->createFrame(this, frame);
    m_grid = Utils::createScale9("slot_grid.png", GRID_CAPS);
    m_icon = resources->createSprite(this, "cash_01.png");
    m_label = ResourceManager::createLabelAtlas(this, "0", DIGITS, DIGIT_WIDTH, DIGIT_HEIGHT, '0');
    if (!m_grid || !m_icon || !m_label) return false;
    m_grid->setContentSize(engine::Size(WIDTH, 122.f));
    addChild(m_grid);
    LayoutUtil::layoutParentCenter(m_grid);
    addChild(m_icon);
    LayoutUtil::layoutParentLeft(m_icon, 20.f, 0.f);
    addChild(m_label);
    LayoutUtil::layoutParentRight(m_label, -20.f, 0.f);
    return true;
}

void SlotItem::show(int index) {
    // The index is not checked here; callers must pass 0 to 7, as it goes straight into the
    // tables.
    m_index = index;
    // If the frame can't be had, the previous icon stays while the amount still changes.
    if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(iconsOf(m_type)[index]))
        m_icon->setDisplayFrame(frame);
    m_label->setString(Utils::itoa(valuesOf(m_type)[index]));
    // The amount has just changed and with it the label's width, so it is placed again.
    setItemPosition();
}

int SlotItem::getValue() const {
    return valuesOf(m_type)[m_index];
}

void SlotItem::setSlotContent(SLOT_TYPE type, int index) {
    m_type = type;
    if (type == SLOT_ITEM) {
        // The kind is already stored at this point; an index out of range leaves only the icon and
        // amount as they were.
        if (index < 0 || index >= STARTING_ITEMS) return;
        show(2 * index + 1);
    } else if (index >= 0 && index < VALUE_COUNT) {
        show(index);
    }
}

int SlotItem::fillerIndex(float uniform) {
    // 0.3 gives 2.4 and so index 2; 1.0 gives 8, which the next line brings back to 7.
    const int k = static_cast<int>(uniform * 8.f);
    return k >= VALUE_COUNT ? VALUE_COUNT - 1 : k;
}

int SlotItem::weightedIndex(SLOT_TYPE type, float c) {
    for (const Limit& limit : type == SLOT_ITEM ? ITEM_LIMITS : MONEY_LIMITS)
        if (c <= limit.c) return limit.index;
    return VALUE_COUNT - 1;
}

void SlotItem::resetContent() {
    show(fillerIndex(uniformDraw()));
}

void SlotItem::resetFinalContent(int n) {
    // The prize must be shown before pay runs, because pay takes kind and amount from the stored
    // index.
    show(weightedIndex(m_type, uniformDraw() * 100.f));
    if (n == 1) pay();
}

void SlotItem::pay() const {
    const int value = getValue();
    switch (m_type) {
        case SLOT_CASH:
            Player::changeCoin(value, true);
            break;
        case SLOT_DIAMOND:
            Player::changeDiamond(value);
            break;
        case SLOT_ITEM:
            // The item table holds two kinds of goods in one: index 2 pays 4 grenades, index 6
            // pays 4 kits.
            if (m_index < 4)
                Player::addGrenade(value);
            else
                Player::addAid(value);
            break;
    }
}

void SlotItem::setItemPosition() {
    LayoutUtil::layoutParentCenter(m_icon, -60.f, 0.f);
    // Cash amounts reach five digits, 180 units at 36 a digit, and keep a fixed right margin; the
    // other kinds have at most three digits and are centred 60 units right of the middle.
    if (m_type == SLOT_CASH)
        LayoutUtil::layoutParentRight(m_label, -20.f, 0.f);
    else
        LayoutUtil::layoutParentCenter(m_label, 60.f, 0.f);
}
