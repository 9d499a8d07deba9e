/*
 * Turns finger movement into container positions and keeps them moving after the finger lifts. A
 * drag moves the container directly, and while the finger is down `step()` measures its speed once
 * per frame. On release that speed either starts a glide, run by `decelerate()`, or `relocate()`
 * eases the content back inside. `step()` is scheduled on demand and removes itself once there is
 * no touch, glide or easing left. Changes of the offset are reported through `notifyScrolled()`,
 * so subclasses and the delegate hear of drags, glides and easing alike.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/EaseActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// The glide loses this share of its speed every 1/60 s; off the ends it brakes much harder.
constexpr float FRICTION_PER_FRAME = 0.95f;
// Applied on top of the friction, so past an end the speed keeps 0.7 * 0.95 = 0.665 of itself
// every 1/60 s.
constexpr float OFF_END_BRAKE_PER_FRAME = 0.7f;
// Below this speed (points per second) the glide ends.
constexpr float STOP_SPEED = 30.f;
// How much the newest frame counts in the speed of the finger.
constexpr float VELOCITY_WEIGHT = 0.8f;
constexpr float EASE_RATE = 2.f;

// Scales a factor given per 1/60 s to the real frame time, so the glide slows alike at any frame
// rate: 0.95 over a frame of 1/30 s gives 0.95 squared, 0.9025.
float perFrame(float factor, float dt) {
    return std::pow(factor, dt * 60.f);
}

TouchDispatcher* dispatcher() {
    return Director::getInstance()->getTouchDispatcher();
}
}  // namespace

ScrollView::ScrollView() = default;

ScrollView::~ScrollView() {
    unregisterFromDispatcher();
}

ScrollView* ScrollView::create() {
    return createWithInit<ScrollView>();
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return createWith<ScrollView>(
        [&](ScrollView& view) { return view.initWithViewSize(viewSize, container); });
}

bool ScrollView::init() {
    return initWithViewSize(Size(200.f, 200.f), nullptr);
}

// The container is set first, because the offset and size methods use `m_container` without a null
// check.
bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Node::init()) return false;
    setContainer(container ? container : Node::create());
    setViewSize(viewSize);
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    m_viewSize = size;
    // Calls the base version by name: this class's `setContentSize()` forwards to `setViewSize()`
    // and would recurse forever.
    Node::setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
    if (!container || m_container == container) return;
    // Has to run while `m_container` is still the old node, since the easing action is stopped on
    // that node.
    stopMoving();
    if (m_container) removeChild(m_container.get(), true);
    // Takes a reference before the node leaves its former parent, which may have held the last
    // one. It leaves without cleanup, so its actions and schedules survive the move.
    m_container = container;
    if (container->getParent()) container->removeFromParentAndCleanup(false);
    container->ignoreAnchorPointForPosition(false);
    container->setAnchorPoint(Vec2(0.f, 0.f));
    container->setPosition(Vec2(0.f, 0.f));
    addChild(container);
}

void ScrollView::setContainerSize(const Size& size) {
    m_container->setContentSize(size);
}

const Size& ScrollView::getContainerSize() const {
    return m_container->getContentSize();
}

// With a window 200 high, content 500 high gives y from -300 (top shown) to 0 (bottom shown).
// Content 150 high gives 50 for both ends, which pins it to the top edge. The container's scale
// counts in both limits.
Vec2 ScrollView::maxContainerOffset() const {
    const Size content = getContainerSize();
    const float lowerBy = m_viewSize.height - content.height * m_container->getScaleY();
    return Vec2(0.f, std::max(0.f, lowerBy));
}

Vec2 ScrollView::minContainerOffset() const {
    const Size content = getContainerSize();
    const float narrowerBy = m_viewSize.width - content.width * m_container->getScaleX();
    const float lowerBy = m_viewSize.height - content.height * m_container->getScaleY();
    return Vec2(std::min(0.f, narrowerBy), lowerBy);
}

// The minimum never exceeds the maximum on either axis, as `std::clamp` requires. An axis that
// does not scroll passes through unchanged.
Vec2 ScrollView::clampedOffset(const Vec2& offset) const {
    const Vec2 lo = minContainerOffset();
    const Vec2 hi = maxContainerOffset();
    Vec2 result = offset;
    if (scrollsHorizontally()) result.x = std::clamp(result.x, lo.x, hi.x);
    if (scrollsVertically()) result.y = std::clamp(result.y, lo.y, hi.y);
    return result;
}

// --- offset ----------------------------------------------------------------------------------------

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    stopMoving();
    if (!animated) {
        moveContainer(offset);
        return;
    }
    // The target is clamped before the easing starts, because the action sets the container's
    // position itself and bypasses `moveContainer()`.
    const Vec2 target = m_bounceable ? offset : clampedOffset(offset);
    Action* ease = EaseOut::create(MoveTo::create(ANIMATION_DURATION, target), EASE_RATE);
    ease->setTag(ANIMATION_ACTION_TAG);
    m_container->runAction(ease);
    m_animating = true;
    // The action reports nothing on its own; `step()` notifies while it runs and notices when it
    // is over.
    scheduleStep();
}

void ScrollView::moveContainer(const Vec2& offset) {
    m_container->setPosition(m_bounceable ? offset : clampedOffset(offset));
    notifyScrolled();
}

void ScrollView::notifyScrolled() {
    // A callback may drop the last outside reference to the view; this one keeps it alive until
    // both calls return.
    RefPtr<ScrollView> keep(this);
    onScrolled();
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

// Leaves `step()` scheduled; it finds nothing to do on its next run and unschedules itself.
void ScrollView::stopMoving() {
    m_decelerating = false;
    m_velocity = Vec2();
    if (m_animating) {
        m_animating = false;
        if (m_container) m_container->stopActionByTag(ANIMATION_ACTION_TAG);
    }
}

// Eases the content back inside when it rests past an end.
void ScrollView::relocate() {
    const Vec2 inside = clampedOffset(getContentOffset());
    if (inside != getContentOffset()) setContentOffset(inside, true);
}

// --- per-frame movement ----------------------------------------------------------------------------

void ScrollView::scheduleStep() {
    if (m_stepScheduled) return;
    m_stepScheduled = true;
    schedule(schedule_selector(ScrollView::step));
}

// While a finger is down only its speed is measured, as `onTouchMoved()` has already moved the
// content. The final test comes after the callbacks, so a movement they start keeps the step
// scheduled.
void ScrollView::step(float dt) {
    if (dt > 0.f) m_lastDt = dt;
    if (m_touch) {
        sampleVelocity(dt);
        return;
    }
    if (m_decelerating) decelerate(dt);
    if (m_animating) {
        // A missing action means the easing has finished. The notification below still follows, so
        // the resting position is reported too.
        if (!m_container->getActionByTag(ANIMATION_ACTION_TAG)) m_animating = false;
        notifyScrolled();
    }
    if (!m_touch && !m_decelerating && !m_animating) {
        m_stepScheduled = false;
        unschedule(schedule_selector(ScrollView::step));
    }
}

// Blends the newest frame with the earlier speed: at 100 points per second, a move of 10 points in
// 1/60 s (600 per second) gives 0.2 * 100 + 0.8 * 600 = 500. A finger held still adds zero moves,
// which cut the speed to a fifth each frame, so pausing before release prevents a glide.
void ScrollView::sampleVelocity(float dt) {
    if (dt <= 0.f) return;
    m_velocity = m_velocity * (1.f - VELOCITY_WEIGHT) + m_pendingMove / dt * VELOCITY_WEIGHT;
    m_pendingMove = Vec2();
}

// Moves by the current speed, then slows it for the next frame. From 600 points per second,
// friction alone takes about 59 frames of 1/60 s to fall below STOP_SPEED.
void ScrollView::decelerate(float dt) {
    Vec2 offset = getContentOffset() + m_velocity * dt;
    const Vec2 lo = minContainerOffset();
    const Vec2 hi = maxContainerOffset();
    // One axis: keeps the offset within reach of the ends and brakes the speed off them.
    auto bound = [&](float& value, float& speed, float low, float high, float viewExtent) {
        // A bounceable window 200 high gives 40 points of reach, so with a lower limit of -300 the
        // content gets no further than -340. At that limit the axis loses its speed while the
        // other may go on.
        const float inset = m_bounceable ? viewExtent * BOUNCE_INSET_RATIO : 0.f;
        if (value < low - inset || value > high + inset) {
            value = std::clamp(value, low - inset, high + inset);
            speed = 0.f;
        }
        if (value < low || value > high) speed *= perFrame(OFF_END_BRAKE_PER_FRAME, dt);
    };
    if (scrollsHorizontally()) bound(offset.x, m_velocity.x, lo.x, hi.x, m_viewSize.width);
    if (scrollsVertically()) bound(offset.y, m_velocity.y, lo.y, hi.y, m_viewSize.height);
    m_velocity = m_velocity * perFrame(FRICTION_PER_FRAME, dt);
    moveContainer(offset);
    if (m_velocity.length() < STOP_SPEED) {
        m_decelerating = false;
        m_velocity = Vec2();
        // If the glide ended past an end, this starts an easing that the same `step()` call picks
        // up.
        relocate();
    }
}

// --- drawing ---------------------------------------------------------------------------------------

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!isVisible()) return;
    if (!m_clippingToBounds) {
        Node::visit(renderer, parentTransform);
        return;
    }
    // The clip needs the view's own transform included, while `Node::visit()` is given the
    // parent's. Each push must be matched by the pop after the children are drawn.
    const AffineTransform world = parentTransform.concat(nodeToParentTransform());
    renderer.pushClip(world.apply(Rect(0.f, 0.f, m_viewSize.width, m_viewSize.height)));
    Node::visit(renderer, parentTransform);
    renderer.popClip();
}

// --- touches ---------------------------------------------------------------------------------------

bool ScrollView::isVisibleInTree() const {
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// Refuses a second finger while one is held. The step is scheduled even before any movement, so
// that the speed is sampled from the start of a drag.
bool ScrollView::onTouchBegan(Touch* touch) {
    if (m_touch || !m_touchEnabled || !isRunning() || !isVisibleInTree()) return false;
    const Vec2 point = convertTouchToNodeSpace(touch);
    if (!Rect(0.f, 0.f, m_viewSize.width, m_viewSize.height).containsPoint(point)) return false;
    // Read before `stopMoving()` clears the flags that `isScrolling()` looks at.
    m_touchStoppedScroll = isScrolling();
    stopMoving();
    m_touch = touch;
    m_touchStart = m_lastPoint = point;
    m_touchMoved = false;
    m_pendingMove = Vec2();
    scheduleStep();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (m_touch != touch) return;
    // Measured in the view's space, which stays put while the container moves under the finger.
    const Vec2 point = convertTouchToNodeSpace(touch);
    if (!m_touchMoved) {
        if (point.distance(m_touchStart) <= DRAG_THRESHOLD) return;
        // The drag starts here; the content follows from this point on, without a jump.
        m_touchMoved = true;
        m_lastPoint = point;
        return;
    }
    Vec2 move = point - m_lastPoint;
    m_lastPoint = point;
    if (!scrollsHorizontally()) move.x = 0.f;
    if (!scrollsVertically()) move.y = 0.f;
    const Vec2 before = getContentOffset();
    moveContainer(before + move);
    // Counts the distance the content really moved, after clamping, so pushing against the end of
    // a view that is not bounceable builds up no speed.
    m_pendingMove += getContentOffset() - before;
}

void ScrollView::onTouchEnded(Touch* touch) {
    if (m_touch != touch) return;
    RefPtr<ScrollView> keep(this);
    // `releaseTouch()` resets `m_touch` and the flags, so the touch and the outcome are saved
    // first.
    RefPtr<Touch> ended = m_touch;
    const bool tap = !m_touchMoved && !m_touchStoppedScroll;
    const bool dragged = m_touchMoved;
    // Movement since the last step has not been sampled yet; the last frame time stands in for its
    // duration.
    if (dragged && m_pendingMove != Vec2()) sampleVelocity(m_lastDt);
    releaseTouch();
    if (dragged && m_velocity.length() >= STOP_SPEED) {
        m_decelerating = true;
        scheduleStep();
    } else {
        m_velocity = Vec2();
        // Also covers a touch that caught the content past an end and let go without dragging.
        relocate();
    }
    // Comes last, when the view's state is settled, so the handler is free to scroll or remove the
    // view.
    if (tap) onTap(ended.get());
}

// Ends the touch without a glide or a tap, but still brings the content back inside.
void ScrollView::onTouchCancelled(Touch* touch) {
    if (m_touch != touch) return;
    releaseTouch();
    m_velocity = Vec2();
    relocate();
}

void ScrollView::releaseTouch() {
    m_touch.reset();
    m_touchMoved = false;
    m_touchStoppedScroll = false;
    m_pendingMove = Vec2();
}

void ScrollView::setTouchEnabled(bool enabled) {
    if (enabled == m_touchEnabled) return;
    m_touchEnabled = enabled;
    if (enabled) {
        registerWithDispatcher();
        return;
    }
    // The flag is already false here, so nothing can register the view again while the held touch
    // is cancelled.
    unregisterFromDispatcher();
    if (m_touch) onTouchCancelled(m_touch.get());
}

void ScrollView::setTouchPriority(int priority) {
    if (priority == m_touchPriority) return;
    m_touchPriority = priority;
    // The priority is handed over at registration, so a registered view has to register anew.
    // Otherwise the next registration uses the new value.
    if (m_registered) {
        unregisterFromDispatcher();
        registerWithDispatcher();
    }
}

// May be called at any time: it does nothing unless the view is enabled, running and not yet
// registered. A view enabled while off stage is registered by `onEnter()`.
void ScrollView::registerWithDispatcher() {
    if (m_registered || !m_touchEnabled || !isRunning()) return;
    dispatcher()->addTargetedDelegate(this, m_touchPriority, false);
    m_registered = true;
}

void ScrollView::unregisterFromDispatcher() {
    if (!m_registered) return;
    dispatcher()->removeDelegate(this);
    m_registered = false;
}

// --- lifecycle -------------------------------------------------------------------------------------

void ScrollView::onEnter() {
    // Goes first because registering requires `isRunning()`.
    Node::onEnter();
    registerWithDispatcher();
}

void ScrollView::onExit() {
    unregisterFromDispatcher();
    if (m_touch) onTouchCancelled(m_touch.get());
    Node::onExit();
}

void ScrollView::cleanup() {
    stopMoving();
    releaseTouch();
    // `Node::cleanup()` drops the scheduled step. Were the flag left set, `scheduleStep()` would
    // return early and later glides would never advance.
    m_stepScheduled = false;
    Node::cleanup();
}

}  // namespace engine
