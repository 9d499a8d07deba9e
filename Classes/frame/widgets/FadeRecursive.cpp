/*
 * Three timed actions turn the progress t into one opacity and write it to the colour-carrying
 * nodes below the target. Each update hands the target to its class's own setOpacityRecursive,
 * which holds the formula, and a shared walker does the writing. FadeToRecursive also needs
 * startWithTarget before its first update, since its start value is read there.
 */
#include "frame/widgets/FadeRecursive.h"

#include <algorithm>
#include <vector>

#include "engine/base/Create.h"
#include "engine/nodes/Node.h"

namespace {

// Clamping comes before the cast because converting a float outside the range of uint8_t is
// undefined. A progress of 1.1 gives 280.5, which becomes 255; fractions are cut, so 127.5 becomes
// 127.
uint8_t toOpacity(float value) {
    return static_cast<uint8_t>(std::clamp(value, 0.f, 255.f));
}

void setDescendantsOpacity(engine::Node* node, uint8_t opacity) {
    if (!node) return;
    // The loop walks its own list of pointers, so a change to the node's child list meanwhile does
    // not upset the iteration. The list does not keep the children alive.
    for (engine::Node* child : std::vector<engine::Node*>(node->getChildren())) {
        if (child->getChildrenCount() > 0) setDescendantsOpacity(child, opacity);
        if (child->carriesColorAndOpacity()) child->setOpacity(opacity);
    }
}

}  // namespace

// --- FadeToRecursive -------------------------------------------------------------------------------

FadeToRecursive* FadeToRecursive::create(float duration, uint8_t opacity) {
    return engine::createWith<FadeToRecursive>(
        [&](FadeToRecursive& a) { return a.initWithDuration(duration, opacity); });
}

bool FadeToRecursive::initWithDuration(float duration, uint8_t opacity) {
    if (!engine::ActionInterval::initWithDuration(duration)) return false;
    m_toOpacity = opacity;
    return true;
}

void FadeToRecursive::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    // Descendants' own opacities are never read, so they jump to this value at the first update.
    if (target && target->carriesColorAndOpacity()) m_fromOpacity = target->getOpacity();
}

void FadeToRecursive::update(float t) {
    setOpacityRecursive(getTarget(), t);
}

void FadeToRecursive::setOpacityRecursive(engine::Node* node, float t) {
    const float from = m_fromOpacity;
    // Works in both directions: from 200 to 50, t = 0.5 gives 125.
    setDescendantsOpacity(node, toOpacity(from + (static_cast<float>(m_toOpacity) - from) * t));
}

FadeToRecursive* FadeToRecursive::copy() const {
    // The start value is left out, as the copy reads it from its own target.
    return create(getDuration(), m_toOpacity);
}

// --- FadeInRecursive -------------------------------------------------------------------------------

FadeInRecursive* FadeInRecursive::create(float duration) {
    return engine::createWith<FadeInRecursive>(
        [&](FadeInRecursive& a) { return a.initWithDuration(duration); });
}

void FadeInRecursive::update(float t) {
    setOpacityRecursive(getTarget(), t);
}

void FadeInRecursive::setOpacityRecursive(engine::Node* node, float t) {
    setDescendantsOpacity(node, toOpacity(t * 255.f));
}

FadeInRecursive* FadeInRecursive::copy() const {
    return create(getDuration());
}

engine::ActionInterval* FadeInRecursive::reverse() const {
    return FadeOutRecursive::create(getDuration());
}

// --- FadeOutRecursive ------------------------------------------------------------------------------

FadeOutRecursive* FadeOutRecursive::create(float duration) {
    return engine::createWith<FadeOutRecursive>(
        [&](FadeOutRecursive& a) { return a.initWithDuration(duration); });
}

void FadeOutRecursive::update(float t) {
    setOpacityRecursive(getTarget(), t);
}

void FadeOutRecursive::setOpacityRecursive(engine::Node* node, float t) {
    setDescendantsOpacity(node, toOpacity((1.f - t) * 255.f));
}

FadeOutRecursive* FadeOutRecursive::copy() const {
    return create(getDuration());
}

engine::ActionInterval* FadeOutRecursive::reverse() const {
    return FadeInRecursive::create(getDuration());
}
