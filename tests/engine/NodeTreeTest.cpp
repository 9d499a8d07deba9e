/*
 * Builds small node trees under a running scene and compares what the nodes do with an exact
 * expected list of log entries. ProbeNode objects append their lifecycle calls, updates and draws
 * to the fixture's shared log, while frame() and frames() move the engine on by given times. Setup
 * steps log too, so a typical test builds its tree, clears the log, acts, and then compares what
 * was added since. Probes are auto-released: one that must survive a frame needs a parent, a
 * RefPtr or a scheduler entry.
 */
#include <string>
#include <vector>

#include "Probes.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "support/EngineTest.h"

using namespace engine;
namespace probes = engine_probes;
using probes::Log;
using probes::ProbeNode;

namespace {

class NodeTreeTest : public testing_support::EngineTest {
protected:
    // A running scene whose draws are logged.
    Scene* runScene() {
        // The scene has been through one frame before it is returned, so a node added to it
        // afterwards enters at once, inside addChild().
        Scene* scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        frame();
        return scene;
    }
    ProbeNode* probe(const std::string& name) { return ProbeNode::create(&m_log, name); }

    // Every child must be a ProbeNode, because the cast below is unchecked. The order returned is
    // the parent's current child order, which the draw may change.
    static std::vector<std::string> names(const Node* parent) {
        std::vector<std::string> result;
        for (Node* child : parent->getChildren())
            result.push_back(static_cast<ProbeNode*>(child)->name());
        return result;
    }
    Log draws() const {
        Log result;
        // Keeps entries ending in the five characters ".draw". The size test comes first because
        // compare() throws when its start lies past the end; for "b.draw" the comparison starts at
        // position 1.
        for (const auto& entry : m_log)
            if (entry.size() > 5 && entry.compare(entry.size() - 5, 5, ".draw") == 0) result.push_back(entry);
        return result;
    }

    // Probes hold a plain pointer to this list and write to it even from their destructors, so it
    // has to outlive them.
    Log m_log;
};

TEST_F(NodeTreeTest, ChildrenKeepArrivalOrderUntilTheDrawSortsThemStablyByZ) {
    Scene* scene = runScene();
    ProbeNode* parent = probe("parent");
    scene->addChild(parent);
    parent->addChild(probe("a"), 0);
    parent->addChild(probe("b"), -1);
    parent->addChild(probe("c"), 0);
    parent->addChild(probe("d"), 1);
    parent->addChild(probe("e"), -1);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"a", "b", "c", "d", "e"}));

    // Drops the enter entries that addChild() produced.
    m_log.clear();
    frame();
    // Sorting 0, -1, 0, 1, -1 gives b and e at -1, a and c at 0, then d at 1. Equal values keep
    // their arrival order, so an unstable sort would break this.
    EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "e", "a", "c", "d"}));
    // Negative z is drawn before the parent itself.
    EXPECT_EQ(draws(), (Log{"b.draw", "e.draw", "parent.draw", "a.draw", "c.draw", "d.draw"}));
}

TEST_F(NodeTreeTest, ReorderMovesAChildBehindItsEqualsAtTheNextDrawOnly) {
    Scene* scene = runScene();
    ProbeNode* a = probe("a");
    ProbeNode* b = probe("b");
    ProbeNode* c = probe("c");
    scene->addChild(a, 2);
    scene->addChild(b, 2);
    scene->addChild(c, 1);
    // The first draw sorts by z, which puts c (1) ahead of a and b (both 2).
    frame();
    ASSERT_EQ(names(scene), (std::vector<std::string>{"c", "a", "b"}));

    scene->reorderChild(a, 2);  // same z: now the latest arrival among the z = 2 children
    c->setZOrder(3);            // through the parent, the same as reorderChild
    EXPECT_EQ(c->getZOrder(), 3);
    // Both changes are recorded at once, but the child list itself stays as it was until the next
    // draw.
    EXPECT_EQ(names(scene), (std::vector<std::string>{"c", "a", "b"}));
    m_log.clear();
    frame();
    // b and a share z = 2 and a now counts as the later arrival; c goes last with 3.
    EXPECT_EQ(names(scene), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(draws(), (Log{"b.draw", "a.draw", "c.draw"}));
}

TEST_F(NodeTreeTest, AnInvisibleNodeDrawsNeitherItselfNorItsSubtree) {
    Scene* scene = runScene();
    ProbeNode* parent = probe("parent");
    scene->addChild(parent);
    parent->addChild(probe("child"));
    parent->setVisible(false);
    // The enter entries go here, although draws() would filter them out anyway.
    m_log.clear();
    frame();
    EXPECT_TRUE(draws().empty());
}

TEST_F(NodeTreeTest, AddingKeepsZAndTagAndFindsChildrenByTag) {
    RefPtr<Node> parent(Node::create());
    Node* tagged = Node::create();
    tagged->setTag(7);
    Node* retagged = Node::create();
    retagged->setTag(1);
    parent->addChild(tagged, 4);
    // The third argument replaces the tag set earlier, so 1 no longer finds this node and 9 does.
    // The two-argument call above leaves tag 7 alone.
    parent->addChild(retagged, -2, 9);
    EXPECT_EQ(tagged->getParent(), parent.get());
    EXPECT_EQ(tagged->getZOrder(), 4);
    EXPECT_EQ(parent->getChildByTag(7), tagged);
    EXPECT_EQ(parent->getChildByTag(9), retagged);
    EXPECT_EQ(retagged->getZOrder(), -2);
    EXPECT_EQ(parent->getChildByTag(1), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    EXPECT_EQ(tagged->getReferenceCount(), 2u);  // the pool's and the parent's
}

// How each way of removing treats the child: lifecycle calls, whether its actions and schedules
// survive, and that the parent lets it go.
TEST_F(NodeTreeTest, RemovalExitsTheChildAndCleansUpOnlyWhenAsked) {
    // For the calls that take no cleanup argument, the flag states the default that is expected of
    // them: all three clean up.
    struct Case {
        const char* how;
        bool cleanup;
    };
    const Case cases[] = {{"removeChild", true},
                          {"removeChild", false},
                          {"removeChildByTag", true},
                          {"removeFromParent", true},
                          {"removeFromParentAndCleanup", false},
                          {"removeAllChildren", true},
                          {"removeAllChildrenWithCleanup", false}};
    Scene* scene = runScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.how) + (c.cleanup ? " with cleanup" : " without cleanup"));
        Node* parent = Node::create();
        scene->addChild(parent);
        RefPtr<ProbeNode> child(probe("child"));
        // Tag 5 is what removeChildByTag() looks for below.
        parent->addChild(child.get(), 0, 5);
        child->runAction(MoveBy::create(1.f, Vec2(10, 0)));
        // An interval of 0 means a call on every frame. No frame runs in this loop, so the action
        // and the timer are still pending when the child is removed.
        child->schedule(schedule_selector(ProbeNode::tick), 0.f);
        m_log.clear();

        const std::string how = c.how;
        if (how == "removeChild") parent->removeChild(child.get(), c.cleanup);
        if (how == "removeChildByTag") parent->removeChildByTag(5, c.cleanup);
        if (how == "removeFromParent") child->removeFromParent();
        if (how == "removeFromParentAndCleanup") child->removeFromParentAndCleanup(c.cleanup);
        if (how == "removeAllChildren") parent->removeAllChildren();
        if (how == "removeAllChildrenWithCleanup") parent->removeAllChildrenWithCleanup(c.cleanup);

        // Exit comes before cleanup. Without cleanup the child still leaves the running scene, but
        // keeps its action and its timer.
        EXPECT_EQ(m_log, c.cleanup ? (Log{"child.exit", "child.cleanup"}) : Log{"child.exit"});
        EXPECT_EQ(child->getParent(), nullptr);
        EXPECT_EQ(parent->getChildrenCount(), 0u);
        EXPECT_FALSE(child->isRunning());
        EXPECT_EQ(child->numberOfRunningActions(), c.cleanup ? 0u : 1u);
        EXPECT_EQ(Director::getInstance()->getScheduler()->isScheduled(schedule_selector(ProbeNode::tick),
                                                                       child.get()),
                  !c.cleanup);
        // In the cases without cleanup the action and timer are still registered; this removes
        // them before the next round. What it logs is cleared below.
        child->cleanup();
        scene->removeChild(parent);
        m_log.clear();
    }
}

TEST_F(NodeTreeTest, EnterGoesParentFirstAndExitChildrenFirst) {
    Scene* scene = runScene();
    ProbeNode* parent = probe("parent");
    ProbeNode* child = probe("child");
    // The tree is put together outside the scene, so nothing enters until the parent is added to
    // it.
    parent->addChild(child);
    child->addChild(probe("grandchild"));
    EXPECT_FALSE(parent->isRunning());

    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    scene->removeChild(parent);
    // ProbeNode logs enter and cleanup before calling the Node version, and exit after it. The
    // order therefore shows Node passing each call down to the children. No deletions appear,
    // because no frame has drained the pool since the probes were made.
    EXPECT_EQ(m_log, (Log{"parent.enter", "child.enter", "grandchild.enter", "grandchild.exit", "child.exit",
                          "parent.exit", "parent.cleanup", "child.cleanup", "grandchild.cleanup"}));
}

TEST_F(NodeTreeTest, ActionsAndSchedulesOfANodeOutsideTheSceneWaitUntilItEnters) {
    Scene* scene = runScene();
    // The node has no parent while the first frames run, so this reference keeps it alive through
    // the pool drains.
    RefPtr<ProbeNode> node(probe("node"));
    node->runAction(MoveBy::create(1.f, Vec2(100, 0)));
    node->scheduleUpdate();
    node->schedule(schedule_selector(ProbeNode::tick), 0.f);
    frames(3, 0.25f);
    EXPECT_EQ(node->getPositionX(), 0.f);
    EXPECT_EQ(m_log, Log{});

    scene->addChild(node.get());
    m_log.clear();
    frame(0.25f);  // the action's first step
    frame(0.25f);
    // The first step only starts the action, so just the second frame counts: 0.25 of a one-second
    // move by 100 is 25. The time spent waiting outside the scene adds nothing.
    EXPECT_FLOAT_EQ(node->getPositionX(), 25.f);
    EXPECT_EQ(m_log, (Log{"node.update", "node.tick", "node.draw", "node.update", "node.tick", "node.draw"}));

    // Taken out without cleanup, it pauses again and carries on where it stopped when re-added.
    scene->removeChild(node.get(), false);
    m_log.clear();
    frames(2, 0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25.f);
    EXPECT_EQ(m_log, Log{});
    scene->addChild(node.get());
    frame(0.25f);
    // The action is not started anew, so this single frame moves the node on at once, from 25 to
    // 50.
    EXPECT_FLOAT_EQ(node->getPositionX(), 50.f);
}

TEST_F(NodeTreeTest, CleanupStopsActionsAndSchedulesOfTheWholeSubtree) {
    Scene* scene = runScene();
    ProbeNode* parent = probe("parent");
    ProbeNode* child = probe("child");
    scene->addChild(parent);
    parent->addChild(child);
    for (Node* n : {static_cast<Node*>(parent), static_cast<Node*>(child)}) {
        // An endless action cannot finish by itself, so a count of zero below can come only from
        // cleanup().
        n->runAction(RepeatForever::create(MoveBy::create(1.f, Vec2(1, 0))));
        n->scheduleUpdate();
    }
    // Called directly, cleanup() does not take the node out of the tree, which is why both nodes
    // are still drawn afterwards.
    parent->cleanup();
    EXPECT_EQ(child->numberOfRunningActions(), 0u);
    m_log.clear();
    frame();
    EXPECT_EQ(m_log, (Log{"parent.draw", "child.draw"}));
    // Nothing holds them any more but the tree.
    EXPECT_EQ(child->getReferenceCount(), 1u);
}

TEST_F(NodeTreeTest, AChildRemovedDuringItsParentsExitIsNotExitedTwice) {
    Scene* scene = runScene();
    RefPtr<Node> parent(Node::create());
    scene->addChild(parent.get());
    // The first child takes the second away while it leaves.
    class Remover : public ProbeNode {
    public:
        using ProbeNode::ProbeNode;
        Node* victim = nullptr;
        void onExit() override {
            // The base call logs "remover.exit" before the victim is touched, which fixes the
            // expected order.
            ProbeNode::onExit();
            if (victim) victim->removeFromParent();
        }
    };
    // ProbeNode::create() would build a plain ProbeNode, so the subclass is made and auto-released
    // by hand.
    auto* remover = new Remover(&m_log, "remover");
    remover->autorelease();
    ProbeNode* victim = probe("victim");
    remover->victim = victim;
    // The remover has to be added first: children exit in order, and the victim must still be
    // waiting for its turn when it is taken away.
    parent->addChild(remover);
    parent->addChild(victim);
    m_log.clear();

    scene->removeChild(parent.get());
    // The victim's exit and cleanup both come from its own removal. The parent's exit loop must
    // cope with its child list shrinking underway, and must not reach the victim again.
    EXPECT_EQ(m_log, (Log{"remover.exit", "victim.exit", "victim.cleanup", "remover.cleanup"}));
    // The remover is still attached: removing a parent does not take its subtree apart.
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST_F(NodeTreeTest, TheUserObjectIsRetainedAndReleasedWhenReplaced) {
    RefPtr<Node> node(Node::create());
    auto* first = new probes::TrackedRef(&m_log, "first");
    node->setUserObject(first);
    // Gives up the creator's reference. The object lives on because the node retained it, so
    // clearing the user object below is what deletes it.
    first->release();
    EXPECT_EQ(node->getUserObject(), first);
    node->setUserObject(nullptr);
    EXPECT_EQ(m_log, Log{"first.deleted"});
}

}  // namespace
