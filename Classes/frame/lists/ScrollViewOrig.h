#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "frame/Layer.h"
#include "frame/lists/ScrollViewOrigDelegate.h"

enum class ScrollViewOrigDirection { HORIZONTAL = 0, VERTICAL = 1, BOTH = 2 };

// A clipped window (the view size) onto a larger content node, the container, that the player
// drags and flings; a bounceable view lets the content be pulled past its ends and eases it back.
// The container's position is the content offset.
//
// It is a Layer: it gets its touches only from the layer touch router, in stack order with the
// other layers, and registers nothing with the engine. A finger becomes a drag only after it has
// moved MOVE_THRESHOLD points (along the scroll direction) from where it went down, so taps on the
// content survive small movements; that first move past the threshold moves nothing. A released
// drag keeps its last step as a speed that decays by FLING_DECAY a frame.
//
// Drawing is clipped to the view rectangle as it appears on screen (all scales applied), inside
// any clip already in force.
class ScrollViewOrig : public Layer {
public:
    static constexpr float MOVE_THRESHOLD = 20.f;
    static constexpr float FLING_DECAY = 0.95f;     // a frame
    static constexpr float FLING_STOP_SPEED = 1.f;  // points a frame
    static constexpr float INSET_RATIO = 0.2f;      // of the view size
    static constexpr float ANIMATION_DURATION = 0.15f;
    static constexpr float DEFAULT_VIEW_SIZE = 200.f;
    static constexpr int ANIMATION_ACTION_TAG = 0x5c0;

    static ScrollViewOrig* create();
    // A null container gives the view a transparent colour layer of its own.
    static ScrollViewOrig* create(const engine::Size& viewSize, engine::Node* container = nullptr);

    bool init() override;
    virtual bool initWithViewSize(const engine::Size& viewSize, engine::Node* container);

    // The window; also the view's own content size.
    void setViewSize(const engine::Size& size);
    const engine::Size& getViewSize() const { return m_viewSize; }
    engine::Node* getContainer() const { return m_container; }
    // Null is ignored; otherwise every child is removed and the node becomes the container.
    void setContainer(engine::Node* container);
    // The node operation sets the size of the content (the container), not of the view.
    void setContentSize(const engine::Size& size) override;
    virtual const engine::Size& getContainerSize() const;

    virtual void setDirection(ScrollViewOrigDirection direction) { m_direction = direction; }
    ScrollViewOrigDirection getDirection() const { return m_direction; }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isBounceable() const { return m_bounceable; }
    void setClippingToBounds(bool clipping) { m_clippingToBounds = clipping; }
    bool isClippingToBounds() const { return m_clippingToBounds; }
    // Not owned.
    void setDelegate(ScrollViewOrigDelegate* delegate) { m_delegate = delegate; }
    ScrollViewOrigDelegate* getDelegate() const { return m_delegate; }
    bool isDragging() const { return m_dragging; }
    bool isTouchMoved() const { return m_touchMoved; }
    std::size_t getTrackedTouchCount() const { return m_touches.size(); }

    // --- offsets --------------------------------------------------------------------------------
    const engine::Vec2& getContentOffset() const;
    // Animated: eased there in ANIMATION_DURATION. A view that is not bounceable clamps the offset.
    void setContentOffset(const engine::Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const engine::Vec2& offset, float seconds);
    engine::Vec2 minContainerOffset() const;
    engine::Vec2 maxContainerOffset() const;
    // How far a bounceable view lets the content pass its ends.
    void updateInset();
    const engine::Vec2& getMinInset() const { return m_minInset; }
    const engine::Vec2& getMaxInset() const { return m_maxInset; }
    // Moves the content back inside its ends (content smaller than the view rests at the top left).
    void relocateContainer(bool animated);

    // --- zoom -----------------------------------------------------------------------------------
    float getZoomScale() const;
    void setZoomScale(float scale);
    void setMinScale(float scale) { m_minScale = scale; }
    void setMaxScale(float scale) { m_maxScale = scale; }

    // Whether the node's bounding box meets the visible part of the container.
    bool isNodeVisible(const engine::Node* node) const;
    // Pauses or resumes the container and its children.
    void pause(engine::Ref* sender);
    void resume(engine::Ref* sender);
    // False drops every tracked touch and ends the gesture; nothing is registered either way.
    void setTouchEnabled(bool enabled);

    // Children go into the container (anchor (0, 0), honoured).
    void addChild(engine::Node* child, int zOrder, int tag) override;
    using Layer::addChild;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform) override;

    // The view rectangle in world points.
    engine::Rect getViewRect() const;

protected:
    bool isTracked(const engine::Touch* touch) const;
    void untrack(const engine::Touch* touch);

    engine::Node* m_container = nullptr;  // a child
    std::vector<engine::RefPtr<engine::Touch>> m_touches;
    engine::Size m_viewSize;
    ScrollViewOrigDirection m_direction = ScrollViewOrigDirection::BOTH;
    bool m_dragging = false;
    bool m_touchMoved = false;

private:
    void deaccelerateScrolling(float dt);
    void performedAnimatedScroll(float dt);
    void stoppedAnimatedScroll();
    void adoptContainer(engine::Node* container);

    ScrollViewOrigDelegate* m_delegate = nullptr;
    engine::Vec2 m_maxInset;
    engine::Vec2 m_minInset;
    bool m_bounceable = true;
    bool m_clippingToBounds = true;
    engine::Vec2 m_scrollDistance;
    engine::Vec2 m_touchPoint;
    float m_touchLength = 0.f;
    float m_minScale = 1.f;
    float m_maxScale = 1.f;
};
