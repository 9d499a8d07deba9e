/*
 * Draws a ring of eight white squares and animates it by opacity alone. init creates, adds and
 * places the squares, which then stay put; update hands each one the next entry of SPOT_ALPHA and
 * advances the shared index.
 */
#include "frame/widgets/WaitingCircle.h"

#include "engine/base/Create.h"
#include "engine/nodes/LayerColor.h"

const float WaitingCircle::SPOT_ALPHA[SPOT_COUNT] = {1.0f, 0.9f, 0.8f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f};
const engine::Vec2 WaitingCircle::SPOT_OFFSETS[SPOT_COUNT] = {{0.f, 25.f},    {-18.f, 18.f}, {-25.f, 0.f},
                                                              {-18.f, -18.f}, {0.f, -25.f},  {18.f, -18.f},
                                                              {25.f, 0.f},    {18.f, 18.f}};

WaitingCircle* WaitingCircle::create() {
    return engine::createWithInit<WaitingCircle>();
}

bool WaitingCircle::init() {
    if (!engine::Node::init()) return false;
    setContentSize(engine::Size(SIZE, SIZE));
    for (engine::Node*& spot : m_spots) {
        engine::LayerColor* square =
            engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), SPOT_SIZE, SPOT_SIZE);
        if (!square) return false;
        // Makes the square's position refer to its anchor, which layout() puts at the centre.
        square->ignoreAnchorPointForPosition(false);
        spot = square;
    }
    addChildItems();
    layout();
    return true;
}

void WaitingCircle::addChildItems() {
    // The parent check lets this run again without adding a spot twice.
    for (engine::Node* spot : m_spots)
        if (spot && spot->getParent() != this) addChild(spot);
}

void WaitingCircle::layout() {
    const engine::Vec2 centre(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    for (int i = 0; i < SPOT_COUNT; ++i) {
        engine::Node* spot = m_spots[static_cast<std::size_t>(i)];
        if (!spot) continue;
        spot->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // The node is 60 x 60, so its centre is (30, 30) and spot 0 lands at (30, 55).
        spot->setPosition(centre + SPOT_OFFSETS[i]);
    }
}

void WaitingCircle::update(float) {
    for (int i = 0; i < SPOT_COUNT; ++i) {
        engine::Node* spot = m_spots[static_cast<std::size_t>(i)];
        // At index 0 spot 0 is the brightest; at index 1 it gets 0.9 (opacity 229) and spot 7 gets
        // 1.0, so the bright spot travels towards lower spot numbers, from 0 to 7 to 6.
        if (spot) spot->setOpacity(static_cast<uint8_t>(SPOT_ALPHA[(i + m_index) % SPOT_COUNT] * 255.f));
    }
    m_index = (m_index + 1) % SPOT_COUNT;
}
