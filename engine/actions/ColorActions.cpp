/*
 * Actions that animate a node's opacity or colour over time. An update works out an absolute value
 * from a start value, an end value and the progress t, so rounding errors do not add up from frame
 * to frame. The fades between 0 and 255 have fixed ends, while FadeTo and TintTo read their start
 * value from the node in startWithTarget, which therefore has to run before update.
 */
#include "engine/actions/ColorActions.h"

#include <cmath>

#include "engine/base/Create.h"
#include "engine/nodes/Node.h"

namespace engine {

namespace {
// Rounds to the nearest value instead of cutting off: 0 to 255 at t = 0.5 gives 127.5, stored as
// 128. A falling range works the same way, 255 to 0 at t = 0.25 giving 191. t has to stay within 0
// to 1 for the result to fit a byte.
uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(std::lround(from + (static_cast<float>(to) - from) * t));
}
}  // namespace

FadeIn* FadeIn::create(float duration) {
    return createWith<FadeIn>([&](FadeIn& a) { return a.initWithDuration(duration); });
}

void FadeIn::update(float t) {
    if (Node* node = getTarget()) node->setOpacity(lerpByte(0, 255, t));
}

FadeIn* FadeIn::copy() const { return create(getDuration()); }

ActionInterval* FadeIn::reverse() const { return FadeOut::create(getDuration()); }

FadeOut* FadeOut::create(float duration) {
    return createWith<FadeOut>([&](FadeOut& a) { return a.initWithDuration(duration); });
}

void FadeOut::update(float t) {
    if (Node* node = getTarget()) node->setOpacity(lerpByte(255, 0, t));
}

FadeOut* FadeOut::copy() const { return create(getDuration()); }

ActionInterval* FadeOut::reverse() const { return FadeIn::create(getDuration()); }

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createWith<FadeTo>([&](FadeTo& a) { return a.initWithDuration(duration, opacity); });
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    ActionInterval::initWithDuration(duration);
    m_to = opacity;
    return true;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at start and not at creation, so the fade goes on from whatever opacity earlier actions
    // left.
    m_from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (Node* node = getTarget()) node->setOpacity(lerpByte(m_from, m_to, t));
}

FadeTo* FadeTo::copy() const { return create(getDuration(), m_to); }

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    return createWith<TintTo>([&](TintTo& a) { return a.initWithDuration(duration, Color3B(r, g, b)); });
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    ActionInterval::initWithDuration(duration);
    m_to = color;
    return true;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getColor();
}

void TintTo::update(float t) {
    if (Node* node = getTarget())
        node->setColor(
            Color3B(lerpByte(m_from.r, m_to.r, t), lerpByte(m_from.g, m_to.g, t), lerpByte(m_from.b, m_to.b, t)));
}

// Passes on only the goal; the copy reads its own start colour when it is started.
TintTo* TintTo::copy() const { return create(getDuration(), m_to.r, m_to.g, m_to.b); }

}  // namespace engine
