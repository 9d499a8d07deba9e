#pragma once

#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Node.h"

namespace engine {

class ScrollView;

enum class ScrollDirection { HORIZONTAL, VERTICAL, BOTH };

// Told whenever the content offset of a scroll view changes.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView*) {}
};

// A window of `viewSize` onto a container node that the player drags.
//
// The container's position is the content offset (its anchor is (0, 0)); the offsets that keep
// the content inside the window run from `minContainerOffset()` to `maxContainerOffset()`. Content
// narrower than the window rests at its left edge, content lower than the window at its top edge.
//
// Touches: while running and touch-enabled the view is a targeted delegate of the director's touch
// dispatcher at its touch priority (0 unless set) that never swallows, so whatever is registered
// before it at the same priority still gets every touch. It takes one finger that begins inside
// the window (the view and its ancestors visible). The finger is a tap until it has moved more
// than DRAG_THRESHOLD points from where it went down; from then on it is a drag and the content
// follows it along the scroll direction. A touch that begins while the content is still moving
// stops it and is not a tap.
//
// After a drag the content keeps its speed and slows down; a bounceable view lets it run past an
// end by at most BOUNCE_INSET_RATIO of the window and then eases back inside, a view that is not
// bounceable stops it at the ends (and clamps every offset).
//
// Drawing is clipped to the window while `clippingToBounds` is set (the default), through the
// renderer's clip stack, so views nested in clipped views are clipped to both.
class ScrollView : public Node, public TouchDelegate {
public:
    static constexpr float DRAG_THRESHOLD = 10.f;
    static constexpr float ANIMATION_DURATION = 0.15f;
    static constexpr float BOUNCE_INSET_RATIO = 0.2f;
    static constexpr int ANIMATION_ACTION_TAG = 0x5c011;

    static ScrollView* create();
    // A null container gives the view an empty node of its own.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);

    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container);

    // The window; also the view's own content size.
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return m_viewSize; }
    void setContentSize(const Size& size) override { setViewSize(size); }

    Node* getContainer() const { return m_container.get(); }
    // Replaces the container (null is ignored); the new one starts at offset (0, 0).
    virtual void setContainer(Node* container);
    // The size of the scrolled content (the container's content size).
    void setContainerSize(const Size& size);
    const Size& getContainerSize() const;

    virtual void setDirection(ScrollDirection direction) { m_direction = direction; }
    ScrollDirection getDirection() const { return m_direction; }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isBounceable() const { return m_bounceable; }
    void setClippingToBounds(bool clipping) { m_clippingToBounds = clipping; }
    bool isClippingToBounds() const { return m_clippingToBounds; }
    // Not owned.
    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return m_delegate; }

    // Moves the content; `animated` eases it there in ANIMATION_DURATION. Stops any movement in
    // progress. A view that is not bounceable clamps the offset.
    void setContentOffset(const Vec2& offset, bool animated = false);
    const Vec2& getContentOffset() const { return m_container->getPosition(); }
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }
    // A finger is down on the view.
    bool isDragging() const { return m_touch != nullptr; }
    // The finger that is down has passed the drag threshold.
    bool isTouchMoved() const { return m_touchMoved; }
    // The content is gliding after a drag or easing to an offset.
    bool isScrolling() const { return m_decelerating || m_animating; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    ScrollView();

protected:
    ~ScrollView() override;

    // Called on every change of the offset, before the delegate hears of it.
    virtual void onScrolled() {}
    // A touch that ended as a tap.
    virtual void onTap(Touch*) {}

    // Places the container without stopping anything; clamps when not bounceable; notifies.
    void moveContainer(const Vec2& offset);
    void notifyScrolled();
    // The offset clamped between the minimum and maximum on the scroll axes.
    Vec2 clampedOffset(const Vec2& offset) const;
    bool scrollsHorizontally() const { return m_direction != ScrollDirection::VERTICAL; }
    bool scrollsVertically() const { return m_direction != ScrollDirection::HORIZONTAL; }

private:
    void step(float dt);
    void scheduleStep();
    void decelerate(float dt);
    void sampleVelocity(float dt);
    void relocate();
    void stopMoving();
    void releaseTouch();
    void registerWithDispatcher();
    void unregisterFromDispatcher();
    bool isVisibleInTree() const;

    Size m_viewSize;
    RefPtr<Node> m_container;
    ScrollDirection m_direction = ScrollDirection::BOTH;
    bool m_bounceable = true;
    bool m_clippingToBounds = true;
    ScrollViewDelegate* m_delegate = nullptr;

    bool m_touchEnabled = true;
    int m_touchPriority = 0;
    bool m_registered = false;

    RefPtr<Touch> m_touch;
    Vec2 m_touchStart;  // view space
    Vec2 m_lastPoint;   // view space
    bool m_touchMoved = false;
    bool m_touchStoppedScroll = false;

    Vec2 m_velocity;     // points per second
    Vec2 m_pendingMove;  // dragged since the last velocity sample
    float m_lastDt = 1.f / 60.f;
    bool m_decelerating = false;
    bool m_animating = false;
    bool m_stepScheduled = false;
};

}  // namespace engine
