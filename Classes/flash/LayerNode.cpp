/*
 * Plays one layer: update moves the position and advances the child sequences it passes, updateTo
 * jumps without advancing a child, and apply puts the result on the node. They share m_current,
 * the position in frames, and m_index, the keyframe found for it, so apply shows whatever the last
 * move left there.
 */
#include "flash/LayerNode.h"

#include <climits>
#include <cmath>

#include "engine/base/Log.h"
#include "flash/FlashContext.h"
#include "flash/FlashLayer.h"
#include "flash/Frame.h"
#include "flash/Position.h"

namespace {

// The whole frame number a position lies in, held inside the 32-bit range.
int wholeFrame(float position) {
    const float floored = std::floor(position);
    // Written as a negated test so that NaN, for which the comparison is false, also returns here
    // and never reaches the cast.
    if (!(floored > static_cast<float>(INT_MIN))) return INT_MIN;
    // INT_MAX as a float rounds up to 2147483648, which an int cannot hold, so equality must
    // saturate too.
    if (floored >= static_cast<float>(INT_MAX)) return INT_MAX;
    return static_cast<int>(floored);
}

float lerp(float t, float a, float b) {
    return (b - a) * t + a;
}

}  // namespace

LayerNode::LayerNode(FlashLayer* layer) : Sequence(layer->getTimelineFrameCount()), m_layer(layer) {
    m_node->setVisible(true);
}

void LayerNode::addChild(std::unique_ptr<Sequence> child) {
    m_children.push_back(std::move(child));
}

Sequence* LayerNode::getChild(int drawable) const {
    if (drawable < 0 || drawable >= static_cast<int>(m_children.size())) return nullptr;
    return m_children[static_cast<std::size_t>(drawable)].get();
}

void LayerNode::update(int loops, float from, float frames, float to) {
    m_current = to;
    const int count = m_layer->getFrameCount();
    if (count == 0) return;
    m_index = m_layer->findStartFrame(wholeFrame(from), m_index);
    // i runs past count so that a move over the end goes on at the first keyframe. With keyframes
    // 0-10 and 10-20 in a 20-frame loop, a move from 18 by 5 gives the second child 2, restarts
    // from 0 and gives the first child 3, leaving m_index at 0. The bound ends the walk even if
    // the keyframes do not fill the frames asked for.
    for (int i = m_index; i < 2 * count; ++i) {
        const Frame* frame = m_layer->getFrame(i % count);
        const float rest = static_cast<float>(frame->getEnd()) - from;
        Sequence* child = frame->isVisiable() ? getChild(frame->getDrawable()) : nullptr;
        if (rest >= frames) {
            if (child) child->update(frames);
            m_index = i % count;
            break;
        }
        if (child) child->update(rest);
        frames -= rest;
        from = std::fmod(static_cast<float>(frame->getEnd()), static_cast<float>(m_frameCount));
    }
    if (loops >= 1) {
        for (int i = 0; i < count; ++i) {
            const Frame* frame = m_layer->getFrame(i);
            if (!frame->isVisiable()) continue;
            if (Sequence* child = getChild(frame->getDrawable()))
                child->update(static_cast<float>(frame->getDuration()));
        }
    }
}

void LayerNode::update(float frames) {
    if (m_frameCount < 1) return;
    const float count = static_cast<float>(m_frameCount);
    // The remainder stays below one loop, as the other update requires: in a 20-frame loop at 15,
    // a move of 47 leaves 7 and ends at 2.
    const float remainder = std::fmod(frames, count);
    update(wholeLoops(frames, m_frameCount), m_current, remainder, std::fmod(m_current + remainder, count));
}

void LayerNode::updateTo(float frame) {
    m_current = frame;
    m_index = m_layer->findStartFrame(wholeFrame(frame), m_index);
}

void LayerNode::apply(FlashContext* context) {
    const Frame* frame = m_layer->getFrame(m_index);
    if (!frame) {
        // A layer without keyframes shows nothing.
        m_node->setVisible(false);
        return;
    }
    if (m_layer->isDebug()) engine::log("Flash", "layer.apply:%f", m_current);
    // A drawing keyframe always has a position in a document the loader accepted.
    if (!frame->isVisiable() || !frame->getPosition()) {
        m_node->setVisible(false);
        return;
    }

    const Frame* next = m_layer->getFrame(m_index + 1);
    if (frame->isMotion() && next && next->getPosition()) {
        // Start 10, duration 5 and position 12 give a t of 0.4.
        const float t =
            (m_current - static_cast<float>(frame->getStart())) / static_cast<float>(frame->getDuration());
        applyPosition(interpolate(t, *frame, *next, context));
    } else {
        applyPosition(*frame->getPosition());
        context->multipAlpha(frame->getAlpha());
    }

    Sequence* child = getChild(frame->getDrawable());
    if (!child) {
        m_node->removeAllChildren();
        return;
    }
    // Has to come after the alpha is multiplied in above, because a bitmap child takes its opacity
    // from the context here.
    child->apply(context);
    // Only a change of keyframe drawable re-parents; the same child stays where it is.
    engine::Node* shown = child->getNode();
    const auto& children = m_node->getChildren();
    if (children.size() == 1 && children.front() == shown) return;
    m_node->removeAllChildren();
    m_node->addChild(shown);
}

Position LayerNode::interpolate(float t, const Frame& frame, const Frame& next, FlashContext* context) {
    if (t < 0.f || t > 1.f) engine::log("Flash", "error percent:%f", t);
    const Position& a = *frame.getPosition();
    const Position& b = *next.getPosition();
    // Values whose mask bit is unset stay as copied from this keyframe.
    Position p = a;
    const int mask = frame.getTweenMask();
    if (mask & Frame::TWEEN_POSITION) {
        p.x = lerp(t, a.x, b.x);
        p.y = lerp(t, a.y, b.y);
    }
    if (mask & Frame::TWEEN_SCALE) {
        p.scaleX = lerp(t, a.scaleX, b.scaleX);
        p.scaleY = lerp(t, a.scaleY, b.scaleY);
    }
    if (mask & Frame::TWEEN_ROTATION) {
        // Direction 0 takes the shorter way: 170 to -170 differs by -340, which becomes 20.
        // Direction 1 turns upwards, so 90 to 0 becomes 270; other values turn downwards, so 0 to
        // 90 becomes -270.
        float diff = b.rotation - a.rotation;
        float sign = 1.f;
        if (frame.getRotationDirection() == 0) {
            if (diff < -180.f) diff += 360.f;
            if (diff > 180.f) diff -= 360.f;
            sign = diff < 0.f ? -1.f : 1.f;
        } else if (frame.getRotationDirection() == 1) {
            if (diff < 0.f) diff += 360.f;
        } else {
            if (diff > 0.f) diff -= 360.f;
            sign = -1.f;
        }
        // Two cycles from 0 to 90 in direction 1 cover 810 degrees, so a t of 0.5 gives 405.
        p.rotation = a.rotation + (sign * static_cast<float>(frame.getRotationCycles()) * 360.f + diff) * t;
    }
    if (mask & Frame::TWEEN_CENTER) {
        p.centerX = lerp(t, a.centerX, b.centerX);
        p.centerY = lerp(t, a.centerY, b.centerY);
    }
    // Alpha has no mask bit, so it is tweened even when the mask is 0.
    context->multipAlpha(lerp(t, frame.getAlpha(), next.getAlpha()));
    return p;
}
