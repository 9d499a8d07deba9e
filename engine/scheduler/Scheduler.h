#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// Runs per-frame updates and timed callbacks of Ref targets.
//
// Updates: every target scheduled with `scheduleUpdate` gets `update(dt)` once per frame, lower
// priority values first, equal priorities in scheduling order. Any Ref can be a target, not only
// nodes.
//
// Timers: a selector (or a keyed function) fires after `delay`, then every `interval` seconds,
// `repeat` more times (REPEAT_FOREVER: until unscheduled). The callback gets the time since it
// last fired. A timer fires at most once per frame: an interval shorter than a frame fires once
// per frame, and missed firings are not caught up.
//
// Scheduling and unscheduling, also of the running callback itself, are safe from inside any
// callback; what is added during a frame first runs in the next one. Targets are retained while
// they have anything scheduled, and kept alive for the length of each of their callbacks.
// A paused target gets neither updates nor timer callbacks.
class Scheduler : public Ref {
public:
    // The priority that runs before every other update (the action manager uses it).
    static constexpr int PRIORITY_SYSTEM = INT_MIN;

    static Scheduler* create();
    Scheduler() = default;

    void update(float dt) override;

    void scheduleUpdate(Ref* target, int priority, bool paused);
    void unscheduleUpdate(Ref* target);

    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                  bool paused);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);
    // A function timer identified by `key` within its target.
    void schedule(std::function<void(float)> callback, Ref* target, const std::string& key, float interval,
                  unsigned int repeat, float delay, bool paused);
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(SEL_SCHEDULE selector, Ref* target) const;
    bool isScheduled(const std::string& key, Ref* target) const;

    // Removes the update and every timer of the target.
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(Ref* target) const;

    // Multiplies every delta time (1 by default).
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

private:
    struct Timer;
    struct TargetEntry;

    ~Scheduler() override;

    TargetEntry* findEntry(Ref* target) const;
    TargetEntry& entryFor(Ref* target, bool paused);
    void addTimer(Ref* target, bool paused, std::shared_ptr<Timer> timer);
    void removeDeadEntries();

    std::unordered_map<Ref*, std::shared_ptr<TargetEntry>> m_entries;
    // Update targets in priority order.
    std::vector<std::shared_ptr<TargetEntry>> m_updateOrder;
    unsigned long m_scheduleCounter = 0;
    unsigned long m_frameNumber = 0;  // updates begun so far
    bool m_updating = false;
    float m_timeScale = 1.f;
};

}  // namespace engine
