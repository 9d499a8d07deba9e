/*
 * Calls per-frame updates and timers on targets, which it retains for as long as they have
 * something scheduled. Each target has one entry, found through `m_entries`; entries with an
 * update are also listed in `m_updateOrder`, sorted by priority. `update` first runs the updates
 * and then the timers, working on copied lists so that callbacks may schedule and unschedule
 * freely. Unscheduling only marks things as dead; `removeDeadEntries` takes them out, at once when
 * idle or at the end of the outermost update.
 */
#include "engine/scheduler/Scheduler.h"

#include <algorithm>

#include "engine/base/RefPtr.h"

namespace engine {

// One scheduled callback, either a selector or a function with a key. `elapsed` counts from the
// last run, or from the start before the first one. `repeat` is the number of runs after the
// first, so 2 means three runs.
struct Scheduler::Timer {
    SEL_SCHEDULE selector = nullptr;
    std::string key;
    std::function<void(float)> function;
    float interval = 0.f;
    float delay = 0.f;
    unsigned int repeat = REPEAT_FOREVER;
    float elapsed = 0.f;
    unsigned int timesExecuted = 0;
    unsigned long firstFrame = 0;  // the first update that may run it
    bool useDelay = false;
    bool dead = false;

    bool matches(SEL_SCHEDULE sel) const { return selector && selector == sel; }
    // A selector timer leaves its key unset, and the selector check keeps a lookup by key from
    // finding it.
    bool matches(const std::string& k) const { return !selector && key == k; }
};

// All that is scheduled for one target. Shared pointers hold it, so the lists copied by `update`
// keep it valid. The pause flag covers the update and the timers together.
struct Scheduler::TargetEntry {
    Ref* target = nullptr;  // retained by the scheduler while the entry is listed
    bool paused = false;
    bool hasUpdate = false;
    int priority = 0;
    // Set when the entry is made. A target whose entry was removed gets a new, later number when
    // scheduled again.
    unsigned long sequence = 0;
    std::vector<std::shared_ptr<Timer>> timers;

    bool hasLiveTimers() const {
        return std::any_of(timers.begin(), timers.end(), [](const auto& t) { return !t->dead; });
    }
};

Scheduler* Scheduler::create() {
    auto* scheduler = new Scheduler();
    scheduler->autorelease();
    return scheduler;
}

Scheduler::~Scheduler() {
    // Gives back the reference that `entryFor` took for each entry.
    for (auto& [target, entry] : m_entries) target->release();
}

Scheduler::TargetEntry* Scheduler::findEntry(Ref* target) const {
    auto it = m_entries.find(target);
    return it == m_entries.end() ? nullptr : it->second.get();
}

// `paused` counts only when the entry is new; a target already listed keeps its current state. The
// single retain made here is matched by one release when the entry is removed.
Scheduler::TargetEntry& Scheduler::entryFor(Ref* target, bool paused) {
    if (TargetEntry* existing = findEntry(target)) return *existing;
    auto entry = std::make_shared<TargetEntry>();
    entry->target = target;
    entry->paused = paused;
    entry->sequence = ++m_scheduleCounter;
    target->retain();
    m_entries.emplace(target, entry);
    return *entry;
}

void Scheduler::scheduleUpdate(Ref* target, int priority, bool paused) {
    if (!target) return;
    TargetEntry& entry = entryFor(target, paused);
    if (entry.hasUpdate && entry.priority == priority) return;
    auto shared = m_entries.at(target);
    // Taken out before its priority changes, because the search below needs a sorted list. This
    // also prevents a double listing when an update was unscheduled during a frame and scheduled
    // again before the cleanup.
    m_updateOrder.erase(std::remove(m_updateOrder.begin(), m_updateOrder.end(), shared), m_updateOrder.end());
    entry.hasUpdate = true;
    entry.priority = priority;
    // Lower priorities run first, and equal ones in the order they were added: a new 0 among -1,
    // 0, 0, 5 goes just before the 5.
    auto pos = std::upper_bound(m_updateOrder.begin(), m_updateOrder.end(), priority,
                                [](int p, const std::shared_ptr<TargetEntry>& e) { return p < e->priority; });
    m_updateOrder.insert(pos, shared);
}

void Scheduler::unscheduleUpdate(Ref* target) {
    TargetEntry* entry = findEntry(target);
    if (!entry || !entry->hasUpdate) return;
    entry->hasUpdate = false;
    // During an update the entry stays listed, and its target retained, until the outermost update
    // ends.
    if (!m_updating) removeDeadEntries();
}

void Scheduler::addTimer(Ref* target, bool paused, std::shared_ptr<Timer> timer) {
    if (!target) return;
    // A positive delay replaces the interval for the first run only: delay 2 with interval 0.5
    // runs after 2 seconds, then every 0.5.
    timer->useDelay = timer->delay > 0.f;
    // Inside an update this is the next one: a timer added during a frame waits for the next frame.
    timer->firstFrame = m_frameNumber + 1;
    entryFor(target, paused).timers.push_back(std::move(timer));
}

// Scheduling a live selector again changes only its interval; its repeat count, delay, pause state
// and elapsed time stay as they were.
void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                         bool paused) {
    if (!selector || !target) return;
    if (TargetEntry* entry = findEntry(target)) {
        for (auto& timer : entry->timers) {
            // Dead timers are passed over, so a selector unscheduled earlier in the same frame
            // gets a fresh timer.
            if (!timer->dead && timer->matches(selector)) {
                timer->interval = interval;
                return;
            }
        }
    }
    auto timer = std::make_shared<Timer>();
    timer->selector = selector;
    timer->interval = interval;
    timer->repeat = repeat;
    timer->delay = delay;
    addTimer(target, paused, std::move(timer));
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
    schedule(selector, target, interval, REPEAT_FOREVER, 0.f, paused);
}

void Scheduler::schedule(std::function<void(float)> callback, Ref* target, const std::string& key, float interval,
                         unsigned int repeat, float delay, bool paused) {
    if (!callback || !target) return;
    if (TargetEntry* entry = findEntry(target)) {
        for (auto& timer : entry->timers) {
            if (!timer->dead && timer->matches(key)) {
                timer->interval = interval;
                // Unlike the selector version, this also swaps the callback, while the time
                // already elapsed still counts.
                timer->function = std::move(callback);
                return;
            }
        }
    }
    auto timer = std::make_shared<Timer>();
    timer->key = key;
    timer->function = std::move(callback);
    timer->interval = interval;
    timer->repeat = repeat;
    timer->delay = delay;
    addTimer(target, paused, std::move(timer));
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) {
    TargetEntry* entry = findEntry(target);
    if (!entry) return;
    // Marked rather than erased, since `update` may be running one of these timers; it checks the
    // flag before each call.
    for (auto& timer : entry->timers)
        if (timer->matches(selector)) timer->dead = true;
    if (!m_updating) removeDeadEntries();
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    TargetEntry* entry = findEntry(target);
    if (!entry) return;
    for (auto& timer : entry->timers)
        if (timer->matches(key)) timer->dead = true;
    if (!m_updating) removeDeadEntries();
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, Ref* target) const {
    const TargetEntry* entry = findEntry(target);
    if (!entry) return false;
    return std::any_of(entry->timers.begin(), entry->timers.end(),
                       [&](const auto& t) { return !t->dead && t->matches(selector); });
}

bool Scheduler::isScheduled(const std::string& key, Ref* target) const {
    const TargetEntry* entry = findEntry(target);
    if (!entry) return false;
    return std::any_of(entry->timers.begin(), entry->timers.end(),
                       [&](const auto& t) { return !t->dead && t->matches(key); });
}

// When idle, this also removes the entry and with it the pause flag. During an update the entry
// survives until the end, so scheduling the target again before then keeps its flag and its place
// in the order.
void Scheduler::unscheduleAllForTarget(Ref* target) {
    TargetEntry* entry = findEntry(target);
    if (!entry) return;
    entry->hasUpdate = false;
    for (auto& timer : entry->timers) timer->dead = true;
    if (!m_updating) removeDeadEntries();
}

void Scheduler::unscheduleAll() {
    for (auto& [target, entry] : m_entries) {
        entry->hasUpdate = false;
        for (auto& timer : entry->timers) timer->dead = true;
    }
    if (!m_updating) removeDeadEntries();
}

// Affects only a target that has an entry; one with nothing scheduled yet must pass `paused` when
// it is scheduled.
void Scheduler::pauseTarget(Ref* target) {
    if (TargetEntry* entry = findEntry(target)) entry->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    if (TargetEntry* entry = findEntry(target)) entry->paused = false;
}

// False as well for a target that is not listed.
bool Scheduler::isTargetPaused(Ref* target) const {
    const TargetEntry* entry = findEntry(target);
    return entry && entry->paused;
}

// Must not run inside an update, where dead entries still keep their targets retained for the
// callbacks.
void Scheduler::removeDeadEntries() {
    std::vector<Ref*> released;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        TargetEntry& entry = *it->second;
        entry.timers.erase(std::remove_if(entry.timers.begin(), entry.timers.end(),
                                          [](const auto& t) { return t->dead; }),
                           entry.timers.end());
        if (!entry.hasUpdate && entry.timers.empty()) {
            // The pointer is saved first, because erasing may free the entry that holds it.
            released.push_back(entry.target);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    // The same test on `hasUpdate` clears the update list, so no entry removed above stays in it.
    m_updateOrder.erase(std::remove_if(m_updateOrder.begin(), m_updateOrder.end(),
                                       [](const auto& e) { return !e->hasUpdate; }),
                        m_updateOrder.end());
    // Released last: a target's destructor may call back into the scheduler.
    for (Ref* target : released) target->release();
}

void Scheduler::update(float dt) {
    // Everything below sees scaled time, so at a scale of 2 a timer of 1 second runs after half a
    // second of unscaled time.
    dt *= m_timeScale;
    // A callback may call `update` again. The inner call neither advances the frame number nor
    // cleans up, since the outer one is still going through its lists.
    const bool outer = !m_updating;
    m_updating = true;
    if (outer) ++m_frameNumber;

    // Copied because callbacks can insert into or reorder the list. Targets added meanwhile are
    // not reached by this loop, and those unscheduled or paused meanwhile are skipped by the test
    // below.
    const auto updates = m_updateOrder;
    for (const auto& entry : updates) {
        if (!entry->hasUpdate || entry->paused) continue;
        RefPtr<Ref> keep(entry->target);
        entry->target->update(dt);
    }

    // Timers run in the order their targets were first scheduled, so a frame is reproducible.
    std::vector<std::shared_ptr<TargetEntry>> withTimers;
    for (const auto& [target, entry] : m_entries)
        if (!entry->timers.empty()) withTimers.push_back(entry);
    std::sort(withTimers.begin(), withTimers.end(),
              [](const auto& a, const auto& b) { return a->sequence < b->sequence; });

    for (const auto& entry : withTimers) {
        // A callback may add timers to its own target, which could reallocate the vector being
        // walked.
        const auto timers = entry->timers;
        for (const auto& timer : timers) {
            // Tested before each timer, so a callback that pauses its target also holds back the
            // remaining ones in this frame. No time adds up while paused.
            if (timer->dead || entry->paused || timer->firstFrame > m_frameNumber) continue;
            timer->elapsed += dt;
            const float due = timer->useDelay ? timer->delay : timer->interval;
            if (timer->elapsed < due) continue;
            const float sinceLast = timer->elapsed;
            // The excess is not carried over: with interval 1 and steps of 0.4 the timer runs at
            // 1.2, receives 1.2, and counts from 0 again. One call to `update` runs it at most
            // once, however large the step.
            timer->elapsed = 0.f;
            timer->useDelay = false;
            ++timer->timesExecuted;
            // Marked before the call, so in its last run the callback finds itself unscheduled and
            // can schedule the same selector or key anew.
            if (timer->repeat != REPEAT_FOREVER && timer->timesExecuted > timer->repeat) timer->dead = true;
            RefPtr<Ref> keep(entry->target);
            if (timer->selector) {
                (entry->target->*timer->selector)(sinceLast);
            } else {
                // A copy: the callback may reschedule its own key and replace the stored function.
                auto function = timer->function;
                function(sinceLast);
            }
        }
    }

    if (outer) {
        m_updating = false;
        removeDeadEntries();
    }
}

}  // namespace engine
