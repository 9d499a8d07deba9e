/*
 * Checks reference counting from creation to deletion: manual retain and release, the autorelease
 * pool, the create helpers and RefPtr. TrackedRef writes an entry when it is destroyed, so an
 * empty log means the object is still alive. Each test balances its references itself or drains
 * the pool by hand, and TearDown drains what is left.
 */
#include <gtest/gtest.h>

#include "Probes.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"

using namespace engine;
using engine_probes::Log;
using engine_probes::TrackedRef;

namespace {

class RefTest : public ::testing::Test {
protected:
    void TearDown() override { AutoreleasePool::getInstance()->clear(); }
    Log m_log;
};

TEST_F(RefTest, CountsReferencesAndDeletesAtZero) {
    // A new object starts with one reference, owned by its creator.
    auto* object = new TrackedRef(&m_log, "a");
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->retain();
    object->retain();
    EXPECT_EQ(object->getReferenceCount(), 3u);
    object->release();
    object->release();
    // Two of the three references are gone, and the last one still keeps the object.
    EXPECT_TRUE(m_log.empty());
    object->release();
    EXPECT_EQ(m_log, Log{"a.deleted"});
}

TEST_F(RefTest, TheDrainReleasesEachQueuedReferenceOnce) {
    auto* once = new TrackedRef(&m_log, "once");
    auto* twice = new TrackedRef(&m_log, "twice");
    once->autorelease();
    // Every queued autorelease() needs a reference of its own to give up: the creator's and this
    // one cover the two entries below.
    twice->retain();
    twice->autorelease();
    twice->autorelease();
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(once));
    // The pool counts entries, not objects: one for once and two for twice.
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), 3u);

    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(m_log, (Log{"once.deleted", "twice.deleted"}));
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), 0u);
}

// An object whose destruction auto-releases another: the second waits for the next drain.
class AutoreleasesOnDeath : public Ref {
public:
    // Takes no reference to the heir; it is the heir's creation reference that the destructor
    // hands to the pool.
    AutoreleasesOnDeath(Log* log, Ref* heir) : m_log(log), m_heir(heir) {}

protected:
    ~AutoreleasesOnDeath() override {
        m_log->push_back("first.deleted");
        m_heir->autorelease();
    }

private:
    Log* m_log;
    Ref* m_heir;
};

TEST_F(RefTest, ObjectsAutoreleasedDuringTheDrainWaitForTheNextOne) {
    auto* heir = new TrackedRef(&m_log, "heir");
    (new AutoreleasesOnDeath(&m_log, heir))->autorelease();

    // The heir is queued while this drain is running. It must neither be released in the same pass
    // nor upset the loop over the pool.
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(m_log, Log{"first.deleted"});
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(heir));

    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(m_log, (Log{"first.deleted", "heir.deleted"}));
}

class Initialised : public Ref {
public:
    // Goes up in the constructor and down in the destructor, so it shows whether objects whose
    // init failed were really destroyed.
    static int s_alive;
    Initialised() { ++s_alive; }
    bool init(bool succeed) { return succeed; }

protected:
    ~Initialised() override { --s_alive; }
};
int Initialised::s_alive = 0;

TEST_F(RefTest, CreateHandsBackAnAutoreleasedObjectOrNullWhenInitFails) {
    Initialised* made = createWithInit<Initialised>(true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getReferenceCount(), 1u);
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(made));

    EXPECT_EQ(createWithInit<Initialised>(false), nullptr);
    // The other helper takes a function that initialises the object; returning false has the same
    // effect as a failing init().
    EXPECT_EQ(createWith<Initialised>([](Initialised& o) { return o.init(false); }), nullptr);
    EXPECT_EQ(Initialised::s_alive, 1);  // the failed ones are gone, not queued

    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(Initialised::s_alive, 0);
}

TEST_F(RefTest, RefPtrRetainsWhileItHoldsAndAdoptTakesOverTheCreatorsReference) {
    auto* object = new TrackedRef(&m_log, "a");
    {
        // adopt() does not retain, so the count stays at 1. A plain RefPtr would add a reference
        // and leave the creator's to be released by hand.
        RefPtr<TrackedRef> owner = RefPtr<TrackedRef>::adopt(object);
        EXPECT_EQ(object->getReferenceCount(), 1u);
        RefPtr<TrackedRef> copy = owner;
        // Converting to a base-class pointer shares the same count: owner, copy and base make 3.
        RefPtr<Ref> base = copy;
        EXPECT_EQ(object->getReferenceCount(), 3u);
        // A move hands the reference over, so the source is empty and the count unchanged.
        RefPtr<TrackedRef> moved = std::move(copy);
        EXPECT_FALSE(copy);
        EXPECT_EQ(object->getReferenceCount(), 3u);
        const RefPtr<TrackedRef>& same = moved;
        moved = same;  // self-assignment keeps the object
        // Resetting to the object already held must leave the count alone as well.
        moved.reset(object);
        EXPECT_EQ(object->getReferenceCount(), 3u);
        // From 3 references, base and moved give up one each, leaving the owner's, which ends with
        // the scope.
        base.reset();
        moved = nullptr;
        EXPECT_EQ(object->getReferenceCount(), 1u);
        EXPECT_TRUE(m_log.empty());
    }
    EXPECT_EQ(m_log, Log{"a.deleted"});
}

}  // namespace
