#pragma once

#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"

namespace engine {

class Action;
class Renderer;
class Touch;

// A scene-graph node.
//
// Children: a child keeps its arrival order until the next visit, which sorts the children stably by
// z-order (equal z keep their arrival order). `reorderChild` gives the child a new arrival stamp, so
// it goes behind its equal-z siblings. Children with a negative z are drawn before the node itself.
//
// Geometry: y points up; rotation is in degrees, clockwise; the anchor point is a fraction of the
// content size and is the pivot of scale and rotation and, unless `ignoreAnchorPointForPosition` is
// set, the point placed at the position (when it is set the position is the bottom-left corner).
//
// Lifecycle: `onEnter` marks the node running, resumes its schedules and actions, then enters the
// children in child order; `onExit` exits the children first, then pauses the node and marks it not
// running. Schedules and actions of a node that is not running stay paused. `cleanup` stops the
// actions and schedules of the node and its whole subtree.
//
// Colour and opacity are plain properties: nothing cascades to the children.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();

    // --- tree -----------------------------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // Removes a child; with `cleanup` its actions and schedules are stopped as well.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int zOrder);
    // Sorts the children by z-order if the order changed since the last sort.
    void sortAllChildren();

    Node* getChildByTag(int tag) const;
    // The children in child order (arrival order until the next draw sorts them).
    const std::vector<Node*>& getChildren() const { return m_children; }
    std::size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }

    int getZOrder() const { return m_zOrder; }
    // Sets the z-order; in a parent this is the same as the parent's `reorderChild`.
    void setZOrder(int z);
    unsigned long getOrderOfArrival() const { return m_orderOfArrival; }

    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    void* getUserData() const { return m_userData; }
    void setUserData(void* data) { m_userData = data; }
    // A retained user object; replacing it releases the previous one.
    Ref* getUserObject() const { return m_userObject.get(); }
    void setUserObject(Ref* object) { m_userObject.reset(object); }

    // --- geometry -------------------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    virtual void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }

    virtual void setScale(float scale);
    float getScale() const { return m_scaleX; }
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }

    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }

    // --- colour (no cascade) --------------------------------------------------------------------
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    uint8_t getOpacity() const { return m_opacity; }
    virtual void setColor(const Color3B& color) { m_color = color; }
    const Color3B& getColor() const { return m_color; }
    // True for nodes that draw with their colour and opacity (sprites, labels, colour layers).
    virtual bool carriesColorAndOpacity() const { return false; }

    // --- transforms -----------------------------------------------------------------------------
    const AffineTransform& nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The touch's world location (design points) in this node's space.
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle in the parent's space, including scale and rotation.
    Rect boundingBox() const;

    // --- lifecycle ------------------------------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit();
    virtual void cleanup();
    bool isRunning() const { return m_running; }

    // --- drawing --------------------------------------------------------------------------------
    // Draws this node and its visible subtree; `parentTransform` maps the parent's space to the world.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform);
    // Draws the node itself; `transform` maps this node's space to the world.
    virtual void draw(Renderer& renderer, const AffineTransform& transform);

    // --- actions --------------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag);
    unsigned int numberOfRunningActions() const;

    // --- scheduling -----------------------------------------------------------------------------
    // Calls `update(dt)` every frame (lower priority values first).
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    // A selector of this node, every `interval` seconds (0: every frame), `repeat` more times after
    // the first (REPEAT_FOREVER for ever), starting after `delay`.
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void schedule(SEL_SCHEDULE selector, float interval = 0.f);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    void unscheduleAllSelectors();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    std::string getDescription() const;

    Node();

protected:
    ~Node() override;

    // Called when the transform inputs change; subclasses with cached geometry override it.
    virtual void onTransformChanged() {}
    void markTransformDirty();

private:
    void insertChild(Node* child, int zOrder);
    void detachChild(Node* child, bool cleanup);

    std::vector<Node*> m_children;  // each retained
    Node* m_parent = nullptr;
    int m_zOrder = 0;
    unsigned long m_orderOfArrival = 0;
    bool m_reorderChildDirty = false;
    int m_tag = INVALID_TAG;
    void* m_userData = nullptr;
    RefPtr<Ref> m_userObject;

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    float m_rotation = 0.f;
    bool m_ignoreAnchorPointForPosition = false;
    bool m_visible = true;
    uint8_t m_opacity = 255;
    Color3B m_color;

    mutable AffineTransform m_transform;
    mutable bool m_transformDirty = true;

    bool m_running = false;
};

}  // namespace engine
