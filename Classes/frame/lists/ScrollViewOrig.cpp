#include "frame/lists/ScrollViewOrig.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/nodes/LayerColor.h"
#include "engine/render/Renderer.h"

using engine::Rect;
using engine::Size;
using engine::Touch;
using engine::Vec2;

ScrollViewOrig* ScrollViewOrig::create() {
    return engine::createWithInit<ScrollViewOrig>();
}

ScrollViewOrig* ScrollViewOrig::create(const Size& viewSize, engine::Node* container) {
    return engine::createWith<ScrollViewOrig>(
        [&](ScrollViewOrig& view) { return view.initWithViewSize(viewSize, container); });
}

bool ScrollViewOrig::init() {
    return initWithViewSize(Size(DEFAULT_VIEW_SIZE, DEFAULT_VIEW_SIZE), nullptr);
}

bool ScrollViewOrig::initWithViewSize(const Size& viewSize, engine::Node* container) {
    if (!Layer::init()) return false;
    if (!container) container = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    if (!container) return false;
    adoptContainer(container);
    setViewSize(viewSize);
    m_touches.clear();
    m_delegate = nullptr;
    m_bounceable = true;
    m_clippingToBounds = true;
    m_direction = ScrollViewOrigDirection::BOTH;
    m_container->setPosition(0.f, 0.f);
    m_touchLength = 0.f;
    m_minScale = m_maxScale = 1.f;
    return true;
}

void ScrollViewOrig::adoptContainer(engine::Node* container) {
    m_container = container;
    m_container->ignoreAnchorPointForPosition(false);
    m_container->setAnchorPoint(Vec2(0.f, 0.f));
    Layer::addChild(m_container, m_container->getZOrder(), m_container->getTag());
}

void ScrollViewOrig::setViewSize(const Size& size) {
    m_viewSize = size;
    Layer::setContentSize(size);
}

void ScrollViewOrig::setContainer(engine::Node* container) {
    if (!container) return;
    engine::RefPtr<engine::Node> keep(container);
    removeAllChildrenWithCleanup(true);
    adoptContainer(container);
    setViewSize(m_viewSize);
}

void ScrollViewOrig::setContentSize(const Size& size) {
    if (!m_container) return;
    m_container->setContentSize(size);
    updateInset();
}

const Size& ScrollViewOrig::getContainerSize() const {
    static const Size s_none;
    return m_container ? m_container->getContentSize() : s_none;
}

// --- offsets ---------------------------------------------------------------------------------------

const Vec2& ScrollViewOrig::getContentOffset() const {
    return m_container->getPosition();
}

Vec2 ScrollViewOrig::maxContainerOffset() const {
    return Vec2(0.f, 0.f);
}

Vec2 ScrollViewOrig::minContainerOffset() const {
    const Size& size = m_container->getContentSize();
    return Vec2(m_viewSize.width - size.width * m_container->getScaleX(),
                m_viewSize.height - size.height * m_container->getScaleY());
}

void ScrollViewOrig::updateInset() {
    if (!m_container) return;
    const Vec2 margin(m_viewSize.width * INSET_RATIO, m_viewSize.height * INSET_RATIO);
    m_maxInset = maxContainerOffset() + margin;
    m_minInset = minContainerOffset() - margin;
}

void ScrollViewOrig::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, ANIMATION_DURATION);
        return;
    }
    Vec2 placed = offset;
    if (!m_bounceable) {
        const Vec2 low = minContainerOffset();
        const Vec2 high = maxContainerOffset();
        placed.x = std::max(low.x, std::min(high.x, placed.x));
        placed.y = std::max(low.y, std::min(high.y, placed.y));
    }
    m_container->setPosition(placed);
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

void ScrollViewOrig::setContentOffsetInDuration(const Vec2& offset, float seconds) {
    // A newer move replaces one still running, so two never pull the content apart.
    m_container->stopActionByTag(ANIMATION_ACTION_TAG);
    engine::Action* move = engine::Sequence::create(
        {engine::MoveTo::create(seconds, offset),
         engine::CallFunc::create(this, callfunc_selector(ScrollViewOrig::stoppedAnimatedScroll))});
    move->setTag(ANIMATION_ACTION_TAG);
    m_container->runAction(move);
    schedule(schedule_selector(ScrollViewOrig::performedAnimatedScroll));
}

void ScrollViewOrig::performedAnimatedScroll(float) {
    if (m_dragging) {
        unschedule(schedule_selector(ScrollViewOrig::performedAnimatedScroll));
        return;
    }
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

void ScrollViewOrig::stoppedAnimatedScroll() {
    unschedule(schedule_selector(ScrollViewOrig::performedAnimatedScroll));
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

void ScrollViewOrig::relocateContainer(bool animated) {
    const Vec2 old = getContentOffset();
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    Vec2 placed = old;
    if (m_direction != ScrollViewOrigDirection::VERTICAL)
        placed.x = std::min(std::max(placed.x, low.x), high.x);
    if (m_direction != ScrollViewOrigDirection::HORIZONTAL)
        placed.y = std::max(std::min(placed.y, high.y), low.y);
    if (placed != old) setContentOffset(placed, animated);
}

void ScrollViewOrig::deaccelerateScrolling(float) {
    if (m_dragging) {
        unschedule(schedule_selector(ScrollViewOrig::deaccelerateScrolling));
        return;
    }
    const Vec2 moved = m_container->getPosition() + m_scrollDistance;
    m_container->setPosition(moved);
    const Vec2 high = m_bounceable ? m_maxInset : maxContainerOffset();
    const Vec2 low = m_bounceable ? m_minInset : minContainerOffset();
    const float newX = std::max(std::min(moved.x, high.x), low.x);
    const float newY = std::max(std::min(moved.y, high.y), low.y);
    m_scrollDistance -= Vec2(newX - moved.x, newY - moved.y);
    m_scrollDistance = m_scrollDistance * FLING_DECAY;
    setContentOffset(Vec2(newX, newY), false);
    const bool slow = std::fabs(m_scrollDistance.x) <= FLING_STOP_SPEED &&
                      std::fabs(m_scrollDistance.y) <= FLING_STOP_SPEED;
    // Only the axes the view scrolls along can end a fling: a vertical list's x sits on both of
    // its bounds when the content is as wide as the view.
    const bool alongX = m_direction != ScrollViewOrigDirection::VERTICAL;
    const bool alongY = m_direction != ScrollViewOrigDirection::HORIZONTAL;
    const bool atBound =
        (alongX && (newX >= high.x || newX <= low.x)) || (alongY && (newY >= high.y || newY <= low.y));
    if (slow || atBound) {
        unschedule(schedule_selector(ScrollViewOrig::deaccelerateScrolling));
        relocateContainer(true);
    }
}

// --- zoom ------------------------------------------------------------------------------------------

float ScrollViewOrig::getZoomScale() const {
    return m_container->getScale();
}

void ScrollViewOrig::setZoomScale(float scale) {
    if (m_container->getScale() == scale) return;
    const Vec2 centreWorld =
        m_touchLength == 0.f ? convertToWorldSpace(Vec2(m_viewSize.width * 0.5f, m_viewSize.height * 0.5f))
                             : convertToWorldSpace(m_touchPoint);
    const Vec2 centreInContainer = m_container->convertToNodeSpace(centreWorld);
    m_container->setScale(std::max(m_minScale, std::min(m_maxScale, scale)));
    if (m_delegate) m_delegate->scrollViewDidZoom(this);
    const Vec2 drift = centreWorld - m_container->convertToWorldSpace(centreInContainer);
    setContentOffset(m_container->getPosition() + drift, false);
}

bool ScrollViewOrig::isNodeVisible(const engine::Node* node) const {
    const Vec2 offset = getContentOffset();
    const float z = getZoomScale();
    const Rect visible(-offset.x / z, -offset.y / z, m_viewSize.width / z, m_viewSize.height / z);
    return visible.intersectsRect(node->boundingBox());
}

void ScrollViewOrig::pause(engine::Ref*) {
    m_container->pauseSchedulerAndActions();
    for (engine::Node* child : std::vector<engine::Node*>(m_container->getChildren()))
        child->pauseSchedulerAndActions();
}

void ScrollViewOrig::resume(engine::Ref*) {
    for (engine::Node* child : std::vector<engine::Node*>(m_container->getChildren()))
        child->resumeSchedulerAndActions();
    m_container->resumeSchedulerAndActions();
}

void ScrollViewOrig::setTouchEnabled(bool enabled) {
    if (enabled) return;
    m_dragging = false;
    m_touchMoved = false;
    m_touches.clear();
}

void ScrollViewOrig::addChild(engine::Node* child, int zOrder, int tag) {
    if (!m_container || child == m_container) {
        Layer::addChild(child, zOrder, tag);
        return;
    }
    child->ignoreAnchorPointForPosition(false);
    child->setAnchorPoint(Vec2(0.f, 0.f));
    m_container->addChild(child, zOrder, tag);
}

// --- touches ---------------------------------------------------------------------------------------

Rect ScrollViewOrig::getViewRect() const {
    return nodeToWorldTransform().apply(Rect(0.f, 0.f, m_viewSize.width, m_viewSize.height));
}

bool ScrollViewOrig::isTracked(const Touch* touch) const {
    return std::any_of(m_touches.begin(), m_touches.end(), [&](const auto& t) { return t.get() == touch; });
}

void ScrollViewOrig::untrack(const Touch* touch) {
    m_touches.erase(
        std::remove_if(m_touches.begin(), m_touches.end(), [&](const auto& t) { return t.get() == touch; }),
        m_touches.end());
}

bool ScrollViewOrig::onTouchBegan(Touch* touch) {
    if (!isVisible()) return false;
    if (m_touches.size() > 2 || m_touchMoved || !getViewRect().containsPoint(touch->getLocation()))
        return false;
    if (!isTracked(touch)) m_touches.emplace_back(touch);
    if (m_touches.size() == 1) {
        m_touchPoint = convertTouchToNodeSpace(touch);
        m_touchMoved = false;
        m_dragging = true;
        m_scrollDistance = Vec2();
        m_touchLength = 0.f;
    } else if (m_touches.size() == 2) {
        const Vec2 a = convertTouchToNodeSpace(m_touches[0].get());
        const Vec2 b = convertTouchToNodeSpace(m_touches[1].get());
        m_touchPoint = (a + b) * 0.5f;
        m_touchLength = m_container->convertTouchToNodeSpace(m_touches[0].get())
                            .distance(m_container->convertTouchToNodeSpace(m_touches[1].get()));
        m_dragging = false;
    }
    return true;
}

void ScrollViewOrig::onTouchMoved(Touch* touch) {
    if (!isVisible() || !isTracked(touch)) return;
    if (m_touches.size() == 1 && m_dragging) {
        const Vec2 newPoint = convertTouchToNodeSpace(touch);
        Vec2 move = newPoint - m_touchPoint;
        float distance = move.length();
        if (m_direction == ScrollViewOrigDirection::VERTICAL)
            distance = move.y;
        else if (m_direction == ScrollViewOrigDirection::HORIZONTAL)
            distance = move.x;
        if (!m_touchMoved && std::fabs(distance) < MOVE_THRESHOLD) return;
        // The move that passes the threshold only starts the drag.
        if (!m_touchMoved) move = Vec2();
        m_touchPoint = newPoint;
        m_touchMoved = true;
        if (getViewRect().containsPoint(convertToWorldSpace(newPoint))) {
            if (m_direction == ScrollViewOrigDirection::VERTICAL)
                move.x = 0.f;
            else if (m_direction == ScrollViewOrigDirection::HORIZONTAL)
                move.y = 0.f;
            m_scrollDistance = move;
            setContentOffset(m_container->getPosition() + move, false);
        }
    } else if (m_touches.size() == 2 && !m_dragging) {
        const float length = m_container->convertTouchToNodeSpace(m_touches[0].get())
                                 .distance(m_container->convertTouchToNodeSpace(m_touches[1].get()));
        if (m_touchLength > 0.f) setZoomScale(getZoomScale() * length / m_touchLength);
    }
}

void ScrollViewOrig::onTouchEnded(Touch* touch) {
    if (!isVisible()) return;
    if (isTracked(touch)) {
        if (m_touches.size() == 1 && m_touchMoved)
            schedule(schedule_selector(ScrollViewOrig::deaccelerateScrolling));
        untrack(touch);
    }
    if (m_touches.empty()) {
        m_dragging = false;
        m_touchMoved = false;
    }
}

void ScrollViewOrig::onTouchCancelled(Touch* touch) {
    if (!isVisible()) return;
    untrack(touch);
    if (m_touches.empty()) {
        m_dragging = false;
        m_touchMoved = false;
    }
}

void ScrollViewOrig::visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform) {
    if (!isVisible()) return;
    if (!m_clippingToBounds) {
        Layer::visit(renderer, parentTransform);
        return;
    }
    const engine::AffineTransform world = parentTransform.concat(nodeToParentTransform());
    renderer.pushClip(world.apply(Rect(0.f, 0.f, m_viewSize.width, m_viewSize.height)));
    Layer::visit(renderer, parentTransform);
    renderer.popClip();
}
