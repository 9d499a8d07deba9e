#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/input/Touch.h"

namespace engine {

// Offers touches to targeted delegates.
//
// A new touch is offered in ascending priority; among equal priorities the delegate added later is
// offered first. A delegate that claims the touch (returns true from `onTouchBegan`) gets its
// moves, end or cancellation; a claimer that swallows ends the offer, otherwise the offer goes on.
// Several touches can be down at once; a new touch under an id that is still down first cancels
// the old one for its claimers (its end was lost). Adding or removing delegates while a touch is
// dispatched is safe: a removed delegate gets nothing more, an added one takes part from the next
// event.
//
// The dispatcher does not own its delegates; a delegate must be removed before it is destroyed.
class TouchDispatcher {
public:
    TouchDispatcher() = default;
    ~TouchDispatcher();

    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    bool hasDelegate(const TouchDelegate* delegate) const;
    void setDispatchEvents(bool dispatch) { m_dispatchEvents = dispatch; }
    bool isDispatchEvents() const { return m_dispatchEvents; }

    // Injection, in view pixels (y down), converted to design points by the director's view.
    void touchBegan(int id, const Vec2& viewPoint);
    void touchMoved(int id, const Vec2& viewPoint);
    void touchEnded(int id, const Vec2& viewPoint);
    void touchCancelled(int id, const Vec2& viewPoint);

    // Injection in world design points (y up), for tests and scripted runs.
    void touchBeganAt(int id, const Vec2& designPoint);
    void touchMovedAt(int id, const Vec2& designPoint);
    void touchEndedAt(int id, const Vec2& designPoint);
    void touchCancelledAt(int id, const Vec2& designPoint);

    // The touch that is down under this id, or null.
    Touch* getActiveTouch(int id) const;
    std::size_t activeTouchCount() const { return m_touches.size(); }

private:
    enum class Phase { BEGAN, MOVED, ENDED, CANCELLED };
    struct Handler {
        TouchDelegate* delegate = nullptr;
        int priority = 0;
        bool swallows = false;
        bool removed = false;
        std::set<int> claimed;
    };

    void dispatch(Phase phase, int id, const Vec2& viewPoint, const Vec2& designPoint);

    std::vector<std::shared_ptr<Handler>> m_handlers;  // in offer order
    std::map<int, RefPtr<Touch>> m_touches;
    bool m_dispatchEvents = true;
};

}  // namespace engine
