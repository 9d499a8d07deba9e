/*
 * Keeps a list of running actions per target and steps them in the order the targets were first
 * listed. The map finds a target's entry, while m_order fixes the stepping order; both share the
 * same entries. Removal happens in two stages: detach() empties a slot and queues the action, and
 * purge() later closes the gaps, drops targets without actions and releases what was queued.
 * During an update only the first stage runs, and the outermost update purges at its end.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"

namespace engine {

// Shared by m_entries, m_order and the copy of the order that update() walks, so an entry stays
// readable there even after it leaves the other two.
struct ActionManager::Entry {
    Node* target = nullptr;  // retained while listed
    bool paused = false;
    bool dead = false;
    std::vector<Action*> actions;  // retained; null where an action was removed during a step

    bool empty() const {
        return std::all_of(actions.begin(), actions.end(), [](Action* a) { return a == nullptr; });
    }
};

ActionManager* ActionManager::create() {
    auto* manager = new ActionManager();
    manager->autorelease();
    return manager;
}

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Entry* ActionManager::findEntry(Node* target) const {
    // A null target is never found, since addAction refuses one, so the methods that look up a
    // target do nothing for null.
    auto it = m_entries.find(target);
    return it == m_entries.end() ? nullptr : it->second.get();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* entry = findEntry(target);
    if (!entry) {
        auto created = std::make_shared<Entry>();
        created->target = target;
        // The paused argument counts only for a target not yet listed; one already listed keeps
        // its current state.
        created->paused = paused;
        target->retain();
        m_entries.emplace(target, created);
        m_order.push_back(created);
        entry = created.get();
    }
    // Retained and listed before it starts, so code run by startWithTarget can already find it by
    // tag.
    action->retain();
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

// Empties the slot without erasing it, so indices held by a running update stay valid. The action
// loses its target but its stop() is not called. The list's reference moves to m_pendingRelease,
// and purge() gives it back.
void ActionManager::detach(Entry& entry, std::size_t index) {
    Action* action = entry.actions[index];
    if (!action) return;
    entry.actions[index] = nullptr;
    action->detachFromTarget();
    m_pendingRelease.push_back(action);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& entry : m_order) {
        if (entry->dead) continue;
        auto it = std::find(entry->actions.begin(), entry->actions.end(), action);
        if (it != entry->actions.end()) {
            detach(*entry, static_cast<std::size_t>(it - entry->actions.begin()));
            break;
        }
    }
    if (!m_updating) purge();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = findEntry(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        // Only the first match in the order of adding is removed. An action that was never given a
        // tag matches INVALID_TAG.
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
            detach(*entry, i);
            break;
        }
    }
    if (!m_updating) purge();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = findEntry(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) detach(*entry, i);
    if (!m_updating) purge();
}

void ActionManager::removeAllActions() {
    for (auto& entry : m_order)
        for (std::size_t i = 0; i < entry->actions.size(); ++i) detach(*entry, i);
    if (!m_updating) purge();
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    const Entry* entry = findEntry(target);
    if (!entry) return nullptr;
    for (Action* action : entry->actions)
        if (action && action->getTag() == tag) return action;
    return nullptr;
}

unsigned int ActionManager::numberOfRunningActionsInTarget(Node* target) const {
    const Entry* entry = findEntry(target);
    if (!entry) return 0;
    return static_cast<unsigned int>(
        std::count_if(entry->actions.begin(), entry->actions.end(), [](Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = findEntry(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = findEntry(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(Node* target) const {
    const Entry* entry = findEntry(target);
    return entry && entry->paused;
}

// Must not run while update() is walking the slots, because it shifts them. The pending list is
// swapped into a local one, so a destructor that queues more actions does not change the list
// being released.
void ActionManager::purge() {
    std::vector<Ref*> released;
    released.swap(m_pendingRelease);
    for (auto it = m_order.begin(); it != m_order.end();) {
        Entry& entry = **it;
        entry.actions.erase(std::remove(entry.actions.begin(), entry.actions.end(), nullptr), entry.actions.end());
        if (entry.actions.empty()) {
            entry.dead = true;
            // The target leaves both containers before its reference is given back, so a
            // destructor that looks it up finds no entry.
            m_entries.erase(entry.target);
            released.push_back(entry.target);
            it = m_order.erase(it);
        } else {
            ++it;
        }
    }
    // Released last: a destructor may call back into the manager.
    for (Ref* object : released) object->release();
    if (!m_pendingRelease.empty() && !m_updating) purge();
}

void ActionManager::update(float dt) {
    // An update called from inside a step is not the outer one: it leaves the flag set and does
    // not purge.
    const bool outer = !m_updating;
    m_updating = true;
    // A copy, because a step may add a new target to m_order, which could invalidate the
    // iteration. Such a target waits for the next update.
    const auto order = m_order;
    for (const auto& entry : order) {
        if (entry->dead) continue;
        RefPtr<Node> keepTarget(entry->target);
        // Actions added during this loop are appended and first step in the next frame, as they do
        // on a target that had no actions: an instant action run now and stopped later in this
        // frame never touches the node. Slots are not erased during the loop, so indices hold.
        const std::size_t count = entry->actions.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Checked before each action, so one that pauses its own target also holds back the
            // actions after it in this frame.
            if (entry->paused || entry->dead) break;
            Action* action = entry->actions[i];
            // If the first of three actions removes the second, slot 1 is null and skipped, and
            // the third still steps at index 2.
            if (!action) continue;
            RefPtr<Action> keepAction(action);
            action->step(dt);
            if (entry->actions.size() <= i || entry->actions[i] != action) continue;  // removed meanwhile
            if (action->isDone()) {
                action->stop();
                // stop() may itself have removed the action, so the slot is compared again before
                // it is detached.
                if (entry->actions.size() > i && entry->actions[i] == action) detach(*entry, i);
            }
        }
    }
    if (outer) {
        m_updating = false;
        purge();
    }
}

}  // namespace engine
