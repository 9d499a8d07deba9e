/*
 * Plays a stack of layers in step: it works out the wrapped position once and passes the same
 * numbers to each layer.
 */
#include "flash/AnimationSequence.h"

#include <cmath>

#include "flash/FlashContext.h"
#include "flash/TimeLine.h"

AnimationSequence::AnimationSequence(TimeLine* timeline)
    : Sequence(timeline->getFrameCount()), m_timeline(timeline) {}

void AnimationSequence::update(float frames) {
    // A count of 0 would make fmod return NaN and spoil the position for good.
    if (m_frameCount < 1) return;
    const float count = static_cast<float>(m_frameCount);
    const int loops = wholeLoops(frames, m_frameCount);
    const float remainder = std::fmod(frames, count);
    // With 10 frames, position 8 and a step of 25, the remainder is 5 and the new position is 13
    // mod 10 = 3.
    const float to = std::fmod(m_current + remainder, count);
    for (auto& layer : m_layers)
        layer->update(loops, m_current, remainder, to);
    m_current = to;
}

void AnimationSequence::updateTo(float frame) {
    for (auto& layer : m_layers)
        layer->updateTo(frame);
}

void AnimationSequence::apply(FlashContext* context) {
    for (auto& layer : m_layers) {
        context->pushContext();
        layer->apply(context);
        context->popContext();
    }
}

void AnimationSequence::addLayer(std::unique_ptr<LayerNode> layer) {
    m_node->addChild(layer->getNode());
    m_layers.push_back(std::move(layer));
}
