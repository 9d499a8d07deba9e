#pragma once

#include <cstdint>

namespace engine {

// Reference-counted base of every engine object. A new object starts with a count of 1, owned by
// whoever made it; `autorelease()` hands that reference to the frame's auto-release pool, which
// drops it when the director drains the pool at the end of the frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    // Drops one reference; the object deletes itself when the count reaches zero.
    void release();
    // Queues one release for the end of the frame. Returns this object for chaining.
    Ref* autorelease();

    unsigned int getReferenceCount() const { return m_referenceCount; }

    // Per-frame update hook used by the scheduler's `scheduleUpdate`; any Ref can be an update target.
    virtual void update(float dt);

protected:
    Ref();
    virtual ~Ref();

private:
    unsigned int m_referenceCount = 1;
};

// Member-function callback types bound to a Ref target.
using SEL_SCHEDULE = void (Ref::*)(float);
using SEL_CallFunc = void (Ref::*)();

// Repeat count of a selector that fires until it is unscheduled.
constexpr unsigned int REPEAT_FOREVER = 0xFFFFFFFEu;

}  // namespace engine

#define schedule_selector(SEL) static_cast<engine::SEL_SCHEDULE>(&SEL)
#define callfunc_selector(SEL) static_cast<engine::SEL_CallFunc>(&SEL)
