#include "flash/Sequence.h"

#include <climits>
#include <cmath>

#include "flash/Position.h"

Sequence::Sequence(int frameCount) : m_frameCount(frameCount), m_node(engine::Node::create()) {
    m_node->setContentSize(engine::Size(NODE_SIZE, NODE_SIZE));
}

Sequence::~Sequence() = default;

void Sequence::applyPosition(const Position& p) {
    m_node->setVisible(m_shown);
    if (!m_shown) return;
    const engine::Size& size = m_node->getContentSize();
    m_node->setAnchorPoint(engine::Vec2(p.centerX / size.width, -p.centerY / size.height));
    m_node->setPosition(p.x, -p.y);
    m_node->setRotation(p.rotation);
    m_node->setScaleX(p.scaleX);
    m_node->setScaleY(p.scaleY);
}

int Sequence::wholeLoops(float frames, int frameCount) {
    const float loops = std::trunc(frames / static_cast<float>(frameCount));
    if (!(loops >= 1.f)) return 0;
    return loops >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(loops);
}
