/*
 * Runs three independent reels of four cells stacked in a column. spinCallback takes the free spin
 * or the price and arms a reel; update then moves each running reel in small steps through
 * advance. A cell that drops out at the bottom is lifted back to the top and refilled, and the
 * count of those wraps drives the spin from full speed to slowing down. At minimum speed the
 * refills become final ones, the fourth of which stops the reel. The hub is told when spinning
 * starts and when the last reel stops.
 */
#include "menu/SlotLayer.h"

#include <algorithm>

#include "data/Player.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/GameConstants.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/Screen.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "menu/BackgroundLayer.h"
#include "menu/MenuLabel.h"
#include "menu/MenuText.h"
#include "menu/SlotBackgroundNode.h"

// Indexed by reel, like the button tags and the free spin flags in Player.
const int SlotLayer::SLOT_COIN[REEL_COUNT] = {2, 5, 10};

namespace {
const engine::Rect FRAME_CAPS(10.f, 10.f, 10.f, 26.f);
const engine::Rect REEL_CAPS(20.f, 150.f, 14.f, 84.f);
const engine::Size REEL_SIZE(314.f, 384.f);
const engine::Size BUTTON_SIZE(292.f, 98.f);
constexpr float REEL_STEP = 326.f;
// A cell at -128 lies wholly below the reel. Lifting it by 4 * 128 = 512 puts it one cell above
// the highest of the others, so the spacing survives every wrap.
constexpr float WRAP_BELOW = -SlotItem::HEIGHT;
constexpr float WRAP_BY = SlotItem::HEIGHT * SlotLayer::CELL_COUNT;

engine::Node* buttonFrame(bool pressed) {
    engine::Node* frame = UILayer::getButtonFrame();
    if (!frame) return nullptr;
    frame->setContentSize(BUTTON_SIZE);
    if (pressed) UILayer::addDarkCover(frame);
    return frame;
}
}  // namespace

SlotLayer* SlotLayer::create() {
    return engine::createWithInit<SlotLayer>();
}

bool SlotLayer::init() {
    if (!UILayer::init()) return false;
    const Screen* screen = Screen::getCurrentScreen();
    const float height = screen ? screen->getScaledDesignedHeight() : Screen::DESIGN_HEIGHT;
    setContentSize(engine::Size(Screen::DESIGN_WIDTH, height - UI_TOP_HEIGHT));
    if (!addChildItems()) return false;
    // The texts this switches exist only once addChildItems has succeeded.
    for (int reel = 0; reel < REEL_COUNT; ++reel)
        setSpinDisplay(reel);
    scheduleUpdate();
    return true;
}

bool SlotLayer::addChildItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* background = resources->createSprite(this, "Images/ui/layer_bg.jpg");
    engine::Scale9Sprite* machine = Utils::createScale9("bg_frame.png", FRAME_CAPS);
    m_window = SlotBackgroundNode::create();
    if (!background || !machine || !m_window) return false;
    LayoutUtil::fitScreen(background);
    addChild(background);
    LayoutUtil::layoutParentBottom(background);
    machine->setContentSize(engine::Size(996.f, 408.f));
    addChild(machine);
    LayoutUtil::layoutParentBottom(machine, 0.f, 120.f);
    addChild(m_window);
    // The window stands 14 units inside the machine's frame at bottom and top: 134 against 120,
    // and 134 + 380 = 514 against 528.
    LayoutUtil::layoutParentBottom(m_window, 0.f, 134.f);
    for (int reel = 0; reel < REEL_COUNT; ++reel)
        if (!addReel(reel)) return false;
    return true;
}

bool SlotLayer::addReel(int index) {
    ResourceManager* resources = ResourceManager::getInstance();
    Reel& reel = m_reels[index];
    engine::Scale9Sprite* frame = Utils::createScale9("slot_bg.png", REEL_CAPS);
    engine::Scale9Sprite* cover = Utils::createScale9("slot_cover.png", REEL_CAPS);
    engine::Node* normal = buttonFrame(false);
    engine::Node* pressed = buttonFrame(true);
    reel.freeText = MenuLabel::create(MenuText::get("slot_free"), 1.4f);
    reel.spinText = MenuLabel::create(MenuText::get("slot_spin"), 1.4f);
    engine::Sprite* priceIcon = resources->createSprite(this, "icon_gold.png");
    engine::LabelBMFont* price = MenuLabel::create(Utils::itoa(SLOT_COIN[index]), 1.4f);
    if (!frame || !cover || !normal || !pressed || !reel.freeText || !reel.spinText || !priceIcon || !price)
        return false;
    frame->setContentSize(REEL_SIZE);
    m_window->addChild(frame);
    // Left edges fall at 15, 341 and 667; the last reel ends at 981, which leaves the same 15
    // units free in the 996 wide window.
    LayoutUtil::layoutParentLeft(frame, 15.f + REEL_STEP * static_cast<float>(index), 0.f);
    // The reel's position decides its prize kind, so the order of SLOT_TYPE is also the order on
    // screen.
    const SLOT_TYPE type = static_cast<SLOT_TYPE>(index);
    for (int c = 0; c < CELL_COUNT; ++c) {
        SlotItem* cell = SlotItem::create(SLOT_NUMBER_WHITE);
        if (!cell) return false;
        cell->setSlotContent(type, c);
        // With the anchor in the bottom left corner, the cell's y is its lower edge, which is what
        // the wrap test in advance measures.
        cell->setAnchorPoint(engine::Vec2(0.f, 0.f));
        // Cells start at 0, 128, 256 and 384; the reel shows 384 units, so the fourth waits just
        // above it.
        cell->setPosition(engine::Vec2(0.f, SlotItem::HEIGHT * static_cast<float>(c)));
        frame->addChild(cell);
        reel.cells[c] = cell;
    }
    cover->setContentSize(REEL_SIZE);
    // The higher order keeps the cover in front of the moving cells.
    frame->addChild(cover, 1);
    LayoutUtil::layoutParentCenter(cover);

    reel.button = ScaleMenuItemSprite::create(normal, pressed, this, menu_selector(SlotLayer::spinCallback));
    if (!reel.button) return false;
    reel.button->setTag(index);
    addChild(reel.button);
    LayoutUtil::layoutParentBottom(reel.button, REEL_STEP * static_cast<float>(index) - REEL_STEP, 10.f);
    reel.button->addChild(reel.freeText);
    LayoutUtil::layoutParentCenter(reel.freeText);
    reel.button->addChild(reel.spinText);
    LayoutUtil::layoutParentLeft(reel.spinText, 40.f, 0.f);
    // Icon and price hang below the spin text, so setSpinDisplay shows or hides all three by
    // switching that text alone.
    reel.spinText->addChild(priceIcon);
    LayoutUtil::layoutParentRight(priceIcon, 65.f, 0.f);
    priceIcon->addChild(price);
    LayoutUtil::layoutParentLeft(price, 65.f, 0.f);
    registerMenuItem(reel.button);
    return true;
}

void SlotLayer::setSpinDisplay(int index) {
    const bool free = !Player::isFreeSpinUsed(index);
    m_reels[index].freeText->setVisible(free);
    m_reels[index].spinText->setVisible(!free);
}

bool SlotLayer::isAnyReelRunning() const {
    return std::any_of(std::begin(m_reels), std::end(m_reels), [](const Reel& reel) { return reel.running; });
}

void SlotLayer::spinCallback(engine::Ref* sender) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || button->getTag() < 0 || button->getTag() >= REEL_COUNT) return;
    const int index = button->getTag();
    Reel& reel = m_reels[index];
    // A tap on a spinning reel ends here, before a free spin or diamonds are taken.
    if (reel.running) return;
    BackgroundLayer* hub = BackgroundLayer::s_instance;
    if (Player::isFreeSpinUsed(index)) {
        // A refused payment leaves the reel untouched, as nothing has been armed yet.
        if (!Player::changeDiamond(-SLOT_COIN[index])) return;
        if (hub) hub->refreshValue();
    } else {
        Player::useFreeSpin(index);
        setSpinDisplay(index);
    }
    // Everything the last spin left must be cleared. A finalCount still at 4, for one, would make
    // advance report a stop after its first step.
    reel.running = true;
    reel.speed = 0.f;
    reel.wrapCount = 0;
    reel.slowing = false;
    reel.final = false;
    reel.finalCount = 0;
    if (hub) hub->setSlotRunning(true);
}

void SlotLayer::update(float dt) {
    BackgroundLayer* hub = BackgroundLayer::s_instance;
    for (Reel& reel : m_reels) {
        if (!reel.running) continue;
        // A long frame in one step would wrap two cells at once and pay the wrong one.
        float left = dt;
        while (left > 0.f && reel.running) {
            // A frame of 0.04 seconds becomes two steps of 1/60 and one of about 0.0067.
            const float step = std::min(left, MAX_STEP);
            left -= step;
            if (advance(reel, step)) continue;
            // Cleared before isAnyReelRunning is asked, or this reel would count itself as still
            // spinning.
            reel.running = false;
            if (!hub) continue;
            // The prize was credited at the second final refill; the hub shows it only now that
            // the reel rests.
            hub->refreshValue();
            // Back stays refused while another reel still spins.
            if (!isAnyReelRunning()) hub->setSlotRunning(false);
        }
    }
}

bool SlotLayer::advance(Reel& reel, float dt) {
    // One full step at 60 frames a second changes the speed by 0.2, so reaching 20 from rest takes
    // about 100 steps and slowing to 5 about 75.
    const float change = GameConstants::FPS_COUNT * SLOT_ACCE * dt;
    if (reel.slowing) {
        reel.speed -= change;
        if (reel.speed <= SLOT_MIN_SPEED) {
            reel.speed = SLOT_MIN_SPEED;
            // Once set, this stays set for the rest of the spin, and the reel creeps on at minimum
            // speed until four cells have been refilled.
            reel.final = true;
        }
    } else {
        reel.speed += change;
        if (reel.speed >= SLOT_MAX_SPEED) reel.speed = SLOT_MAX_SPEED;
    }
    for (SlotItem* cell : reel.cells) {
        // At most 20 units a step, far less than a cell's 128, so two cells never wrap in the same
        // step.
        float y = cell->getPositionY() - GameConstants::FPS_COUNT * reel.speed * dt;
        if (y <= WRAP_BELOW) {
            y += WRAP_BY;
            if (reel.final)
                cell->resetFinalContent(reel.finalCount++);
            else
                cell->resetContent();
            // Wraps made while still speeding up count as well; the count stops once the reel
            // slows.
            if (!reel.slowing) ++reel.wrapCount;
        }
        cell->setPositionY(y);
    }
    // Tested after the cells have moved, so slowing begins with the next step.
    if (reel.wrapCount >= WRAPS_AT_FULL_SPEED) reel.slowing = true;
    return reel.finalCount < CELL_COUNT;
}
