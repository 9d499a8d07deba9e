#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;

// Steps the running actions of every node once per frame (it is itself an update target of the
// scheduler, at the system priority, so actions step before the other updates).
//
// Targets and actions are retained while listed. An action may stop itself, others, or every
// action of its node, and may remove and release its node: the step in progress finishes safely.
// Actions of a paused target do not step.
class ActionManager : public Ref {
public:
    static ActionManager* create();
    ActionManager() = default;

    // Starts the action on the target at once (`startWithTarget`); it first steps in the next update.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, Node* target) const;
    unsigned int numberOfRunningActionsInTarget(Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;

    void update(float dt) override;

private:
    struct Entry;

    ~ActionManager() override;

    Entry* findEntry(Node* target) const;
    void detach(Entry& entry, std::size_t index);
    void purge();

    std::unordered_map<Node*, std::shared_ptr<Entry>> m_entries;
    std::vector<std::shared_ptr<Entry>> m_order;  // targets in the order they first got an action
    bool m_updating = false;
    std::vector<Ref*> m_pendingRelease;
};

}  // namespace engine
