/*
 * Moves a bar's width from its start to its end in one phase, or in two after a level-up. start()
 * sets up the whole run, then step() advances it or finish() jumps to the end; draw() keeps no
 * state.
 */
#include "battle/overlay/ResultBar.h"

#include <algorithm>

#include "engine/nodes/Node.h"

void ResultBar::start(float width, float target, bool levelledUp, float newLevelTarget) {
    m_width = width;
    m_levelledUp = levelledUp;
    m_target = levelledUp ? m_fullLength : target;
    m_newLevelTarget = levelledUp ? newLevelTarget : 0.f;
    // For a bar of 320 going from 200 to 50 in the new level, the distance is 320 + 50 - 200 =
    // 170, or 8.5 a step over 20 steps.
    const float distance = levelledUp ? m_fullLength + newLevelTarget - width : target - width;
    m_step = m_steps > 0 ? distance / static_cast<float>(m_steps) : distance;
    m_secondPhase = false;
    m_done = false;
}

ResultBar::Step ResultBar::step() {
    if (m_done) return Step::DONE;
    float next = m_width + m_step;
    if (!m_secondPhase) {
        if (m_target <= next) {
            if (m_levelledUp) {
                // What the step reaches beyond the full length is dropped, so the new level starts
                // at exactly 0.
                m_secondPhase = true;
                m_width = 0.f;
                return Step::WRAPPED;
            }
            next = m_target;
            m_done = true;
        }
    } else if (m_newLevelTarget <= next) {
        next = m_newLevelTarget;
        m_done = true;
    }
    m_width = next;
    return m_done ? Step::DONE : Step::GREW;
}

void ResultBar::finish() {
    if (m_levelledUp) m_secondPhase = true;
    m_width = getFinalWidth();
    m_done = true;
}

void ResultBar::draw(engine::Node* bar, float width, float minWidth, float height, float leftX,
                     float middleY) {
    if (!bar) return;
    bar->setContentSize(engine::Size(std::max(width, minWidth), height));
    // A width of 7 with a minimum of 28 gives a scale of 0.25; a negative width gives 0.
    bar->setScaleX(width < minWidth ? std::max(width, 0.f) / minWidth : 1.f);
    bar->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    bar->setPosition(leftX, middleY);
}
