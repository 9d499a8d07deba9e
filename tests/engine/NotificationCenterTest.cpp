/*
 * Registers callbacks with the shared NotificationCenter, posts names to it, and checks who was
 * called, in what order, and the number of callbacks that postNotification() reports. Observers
 * are identified by address alone, so plain ints serve. The center outlives each test, so TearDown
 * has to empty it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/NotificationCenter.h"
#include "engine/nodes/Node.h"

using namespace engine;
using Log = std::vector<std::string>;

namespace {

class NotificationCenterTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Registered callbacks capture the fixture or locals of the test, so none may stay behind
        // for a later post.
        center()->clear();
        AutoreleasePool::getInstance()->clear();
    }
    static NotificationCenter* center() { return NotificationCenter::getInstance(); }
    // The name is captured by value, since the callback outlives this call; the log is reached
    // through the fixture.
    NotificationCenter::Callback note(const std::string& who) {
        return [this, who](Ref*) { m_log.push_back(who); };
    }
    Log m_log;
    int a = 0, b = 0, c = 0;  // observer identities
};

TEST_F(NotificationCenterTest, PostsReachTheObserversOfTheNameInTheOrderTheyWereAdded) {
    center()->addObserver(&b, "go", note("b"));
    center()->addObserver(&a, "go", note("a"));
    center()->addObserver(&c, "stop", note("c"));
    // The second registration is ignored, not swapped in: the log below shows "a", not "a twice".
    center()->addObserver(&a, "go", note("a twice"));  // one registration per observer and name
    EXPECT_EQ(center()->postNotification("go"), 2);
    EXPECT_EQ(m_log, (Log{"b", "a"}));
    EXPECT_EQ(center()->postNotification("nobody"), 0);
}

TEST_F(NotificationCenterTest, ASenderFilterLetsOnlyThatObjectsPostsThrough) {
    RefPtr<Node> mine(Node::create());
    RefPtr<Node> theirs(Node::create());
    Ref* received = nullptr;
    // The last argument is the sender to listen for. Without it, as for b below, posts from any
    // sender arrive.
    center()->addObserver(
        &a, "hit", [&](Ref* object) { received = object; }, mine.get());
    center()->addObserver(&b, "hit", note("any"));
    // Only b hears this one, so the count is 1 and received stays null. The next post matches the
    // filter and reaches both.
    EXPECT_EQ(center()->postNotification("hit", theirs.get()), 1);
    EXPECT_EQ(received, nullptr);
    EXPECT_EQ(center()->postNotification("hit", mine.get()), 2);
    EXPECT_EQ(received, mine.get());
}

TEST_F(NotificationCenterTest, ObserversMayBeAddedAndRemovedFromInsideACallback) {
    center()->addObserver(&a, "go", [this](Ref*) {
        m_log.push_back("a");
        center()->removeObserver(&b, "go");
        // Removes the very registration whose callback is running, so the center must keep that
        // callback usable until it returns.
        center()->removeAllObservers(&a);
        center()->addObserver(&c, "go", note("c"));
    });
    center()->addObserver(&b, "go", note("b"));
    EXPECT_EQ(center()->postNotification("go"), 1);  // b was taken away before its turn; c came too late
    // Now c is the one observer left, which makes the count 1 again.
    EXPECT_EQ(center()->postNotification("go"), 1);
    EXPECT_EQ(m_log, (Log{"a", "c"}));
    EXPECT_FALSE(center()->hasObserver(&a, "go"));
    EXPECT_TRUE(center()->hasObserver(&c, "go"));
}

TEST_F(NotificationCenterTest, RemovingOneNameKeepsTheObserversOtherNames) {
    center()->addObserver(&a, "one", note("one"));
    center()->addObserver(&a, "two", note("two"));
    center()->removeObserver(&a, "one");
    center()->postNotification("one");
    center()->postNotification("two");
    EXPECT_EQ(m_log, Log{"two"});
}

}  // namespace
