#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

// One finger. Locations are kept both in world design points (y up) and in view pixels (y down),
// with the previous location of each.
class Touch : public Ref {
public:
    static Touch* create(int id);

    int getID() const { return m_id; }
    const Vec2& getLocation() const { return m_location; }
    const Vec2& getPreviousLocation() const { return m_previousLocation; }
    const Vec2& getLocationInView() const { return m_locationInView; }
    const Vec2& getPreviousLocationInView() const { return m_previousLocationInView; }
    // Movement since the previous location, in design points.
    Vec2 getDelta() const { return m_location - m_previousLocation; }

    // Moves the finger: the current locations become the previous ones.
    void setTouchInfo(const Vec2& locationInView, const Vec2& location);
    // Places the finger without a previous movement (both locations the same).
    void setStartInfo(const Vec2& locationInView, const Vec2& location);

private:
    explicit Touch(int id) : m_id(id) {}

    int m_id;
    Vec2 m_location;
    Vec2 m_previousLocation;
    Vec2 m_locationInView;
    Vec2 m_previousLocationInView;
};

// Receives touches from the touch dispatcher. A targeted delegate claims a touch by returning true
// from `onTouchBegan` and then gets the rest of that touch.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);
};

}  // namespace engine
