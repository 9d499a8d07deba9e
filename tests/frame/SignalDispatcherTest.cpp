/*
 * Checks the signal bus: who receives a signal, in which order, and who keeps the listeners alive.
 * Recorder objects registered in numbered slots write each arrival to one shared log, and the
 * tests compare that log with the expected deliveries. A Recorder can also run a reaction inside
 * its handler, which is how sending, registering and unregistering in the middle of a delivery are
 * tried. The bus is a static singleton created on first use.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FrameTest.h"
#include "engine/base/RefPtr.h"
#include "frame/SignalDispatcher.h"
#include "frame/SoundPlayer.h"

namespace {

// One logged arrival. The slot is the receiver's, so a single vector shows order, receiver and
// sender together.
struct Delivery {
    int slot;
    TERMINAL from;
    SIGNAL signal;
    bool operator==(const Delivery& o) const {
        return slot == o.slot && from == o.from && signal == o.signal;
    }
};

std::ostream& operator<<(std::ostream& out, const Delivery& d) {
    return out << "{slot " << d.slot << " from " << d.from << " sig " << d.signal << "}";
}

// Logs every signal it receives, then runs its reaction, if any.
class Recorder : public SignalTerminal {
public:
    Recorder(std::vector<Delivery>* log, int slot, bool* destroyed = nullptr)
        : m_log(log), m_slot(slot), m_destroyed(destroyed) {}
    ~Recorder() override {
        // The flag tells a test that the object is gone without touching the dead object.
        if (m_destroyed) *m_destroyed = true;
    }
    void onSignal(TERMINAL from, SIGNAL signal, engine::Ref* payload) override {
        m_log->push_back({m_slot, from, signal});
        // Stored without a reference, so it may be compared but not used once the payload itself
        // is gone.
        lastPayload = payload;
        if (reaction) reaction(signal);
        ++m_received;  // touches the object after the reaction ran
    }
    std::function<void(SIGNAL)> reaction;
    engine::Ref* lastPayload = nullptr;

private:
    std::vector<Delivery>* m_log;
    int m_slot;
    bool* m_destroyed;
    int m_received = 0;
};

class SignalDispatcherTest : public FrameTest {
protected:
    // Registers a recorder in each slot; the bus holds the only reference.
    Recorder* fill(int slot) {
        auto* recorder = new Recorder(&m_log, slot);
        SignalDispatcher::registerTerminal(static_cast<TERMINAL>(slot), recorder);
        // Gives up the reference from new. The pointer returned is therefore borrowed and valid
        // only while the slot holds the recorder.
        recorder->release();
        return recorder;
    }
    std::vector<Delivery> m_log;
};

TEST_F(SignalDispatcherTest, TheBusComesWithItsSoundPlayerInSlotThree) {
    EXPECT_FALSE(SignalDispatcher::hasInstance());
    // The first send creates the bus, although nobody has registered yet.
    SignalDispatcher::send(TERM_SYSTEM, TERM_ALL, SIG_ENTER_BACKGROUND);
    ASSERT_TRUE(SignalDispatcher::hasInstance());
    for (int slot = 0; slot < SignalDispatcher::SLOT_COUNT; ++slot) {
        SignalTerminal* listener = SignalDispatcher::getTerminal(static_cast<TERMINAL>(slot));
        if (slot == TERM_SOUND)
            EXPECT_NE(dynamic_cast<SoundPlayer*>(listener), nullptr);
        else
            EXPECT_EQ(listener, nullptr) << "slot " << slot;
    }
    // The bus and the scheduler (its per-frame update) hold it; destroying the bus lets both go.
    engine::RefPtr<SignalTerminal> sound(SignalDispatcher::getTerminal(TERM_SOUND));
    // The local RefPtr is the third reference, and the one that remains below.
    EXPECT_EQ(sound->getReferenceCount(), 3u);
    SignalDispatcher::destroyInstance();
    EXPECT_EQ(sound->getReferenceCount(), 1u);
}

TEST_F(SignalDispatcherTest, DeliveryTable) {
    struct Case {
        std::vector<int> registered;  // besides the sound player
        TERMINAL from;
        TERMINAL to;
        std::vector<int> reached;
    };
    // The sender is skipped only in a broadcast, so a terminal can address itself by name.
    // TERM_SYSTEM sends without being registered, whereas an unregistered TERM_MISSION reaches
    // nobody. The sound player in slot 3 is not a Recorder and never writes to the log, so the
    // lists leave it out.
    const Case cases[] = {
        {{1, 2, 4, 5, 6, 7}, TERM_SYSTEM, TERM_ALL, {1, 2, 4, 5, 6, 7}},
        {{1, 2, 4, 5, 6, 7}, TERM_SHOOTER, TERM_ALL, {1, 4, 5, 6, 7}},  // not back to the sender
        {{1, 2, 4, 5}, TERM_ZOMBIE_DRIVER, TERM_MISSION, {4}},
        {{1, 2, 4, 5}, TERM_SYSTEM, TERM_GAME, {5}},
        {{1, 2, 5}, TERM_MISSION, TERM_ALL, {}},  // an unregistered sender
        {{1, 2, 5}, TERM_MISSION, TERM_ZOMBIE_DRIVER, {}},
        {{1, 2}, TERM_SYSTEM, TERM_MISSION, {}},              // an empty slot
        {{1}, TERM_ZOMBIE_DRIVER, TERM_ZOMBIE_DRIVER, {1}},   // to itself, named
        {{1, 2}, TERM_SYSTEM, static_cast<TERMINAL>(8), {}},  // no such slot
        {{1, 2}, static_cast<TERMINAL>(8), TERM_ALL, {}},
    };
    for (const Case& c : cases) {
        // A fresh bus drops the recorders of the row before, which would otherwise still sit in
        // their slots.
        SignalDispatcher::destroyInstance();
        for (int slot : c.registered)
            fill(slot);
        m_log.clear();
        engine::Ref* payload = engine::Node::create();
        SignalDispatcher::send(c.from, c.to, SIG_BULLET_HIT, payload);
        std::vector<Delivery> expected;
        for (int slot : c.reached)
            expected.push_back({slot, c.from, SIG_BULLET_HIT});
        EXPECT_EQ(m_log, expected) << "from " << c.from << " to " << c.to;
        for (int slot : c.reached)
            EXPECT_EQ(static_cast<Recorder*>(SignalDispatcher::getTerminal(static_cast<TERMINAL>(slot)))
                          ->lastPayload,
                      payload);
    }
}

TEST_F(SignalDispatcherTest, AnInnerSignalIsDeliveredBeforeTheBroadcastGoesOn) {
    Recorder* driver = fill(TERM_ZOMBIE_DRIVER);
    fill(TERM_SHOOTER);
    fill(TERM_MISSION);
    // The inner send runs to its end inside the handler, so the mission slot hears SIG_TICK before
    // the shooter slot hears SIG_FIRE, and gets its own SIG_FIRE last.
    driver->reaction = [](SIGNAL signal) {
        if (signal == SIG_FIRE) SignalDispatcher::send(TERM_ZOMBIE_DRIVER, TERM_MISSION, SIG_TICK);
    };
    SignalDispatcher::send(TERM_SYSTEM, TERM_ALL, SIG_FIRE);
    EXPECT_EQ(m_log, (std::vector<Delivery>{{1, TERM_SYSTEM, SIG_FIRE},
                                            {4, TERM_ZOMBIE_DRIVER, SIG_TICK},
                                            {2, TERM_SYSTEM, SIG_FIRE},
                                            {4, TERM_SYSTEM, SIG_FIRE}}));
}

TEST_F(SignalDispatcherTest, EachSlotIsReadWhenItsTurnComes) {
    Recorder* driver = fill(TERM_ZOMBIE_DRIVER);
    fill(TERM_MISSION);
    // The broadcast is at slot 1 when slot 4 is emptied and slot 6 is filled, so 4 is passed over
    // and 6 is reached. Copying the slots before the loop would give the opposite result.
    driver->reaction = [this](SIGNAL) {
        SignalDispatcher::unregisterTerminal(TERM_MISSION);
        fill(TERM_REPORT);
    };
    SignalDispatcher::send(TERM_SYSTEM, TERM_ALL, SIG_NOTIFY_GAME_START);
    EXPECT_EQ(m_log, (std::vector<Delivery>{{1, TERM_SYSTEM, SIG_NOTIFY_GAME_START},
                                            {6, TERM_SYSTEM, SIG_NOTIFY_GAME_START}}));
}

TEST_F(SignalDispatcherTest, AListenerMayUnregisterItselfInItsOwnHandler) {
    bool destroyed = false;
    auto* mission = new Recorder(&m_log, TERM_MISSION, &destroyed);
    SignalDispatcher::registerTerminal(TERM_MISSION, mission);
    mission->release();  // the bus holds the only reference
    mission->reaction = [](SIGNAL) { SignalDispatcher::unregisterTerminal(TERM_MISSION); };
    // Unregistering drops the bus's reference while onSignal still has m_received to write. The
    // dispatcher therefore has to hold the listener through the call and let go of it before send
    // returns.
    SignalDispatcher::send(TERM_SYSTEM, TERM_MISSION, SIG_TICK);  // the handler goes on after unregistering
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(SignalDispatcher::getTerminal(TERM_MISSION), nullptr);
    // The slot is empty now, so this is also a broadcast from an unregistered sender.
    SignalDispatcher::send(TERM_MISSION, TERM_ALL, SIG_NOTIFY_MISSION_COMPLETE);  // no longer heard
    EXPECT_EQ(m_log.size(), 1u);
}

TEST_F(SignalDispatcherTest, RegistrationKeepsOneReferencePerSlot) {
    // adopt takes over the reference from new without adding one, so the count is 1 before
    // registration and 2 after it.
    engine::RefPtr<Recorder> first = engine::RefPtr<Recorder>::adopt(new Recorder(&m_log, 1));
    engine::RefPtr<Recorder> second = engine::RefPtr<Recorder>::adopt(new Recorder(&m_log, 1));
    SignalDispatcher::registerTerminal(TERM_ZOMBIE_DRIVER, first.get());
    EXPECT_EQ(first->getReferenceCount(), 2u);
    SignalDispatcher::registerTerminal(TERM_ZOMBIE_DRIVER, first.get());  // already there
    EXPECT_EQ(first->getReferenceCount(), 2u);
    SignalDispatcher::registerTerminal(TERM_ZOMBIE_DRIVER, nullptr);  // ignored
    EXPECT_EQ(SignalDispatcher::getTerminal(TERM_ZOMBIE_DRIVER), first.get());
    // Replacing releases the old listener and retains the new one: first drops to 1, second rises
    // to 2.
    SignalDispatcher::registerTerminal(TERM_ZOMBIE_DRIVER, second.get());
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(second->getReferenceCount(), 2u);
    SignalDispatcher::unregisterTerminal(TERM_ZOMBIE_DRIVER);
    EXPECT_EQ(second->getReferenceCount(), 1u);
    SignalDispatcher::unregisterTerminal(TERM_ZOMBIE_DRIVER);  // empty: nothing happens
    EXPECT_EQ(second->getReferenceCount(), 1u);

    // Tearing the bus down lets go of the listeners still registered.
    SignalDispatcher::registerTerminal(TERM_GAME, second.get());
    SignalDispatcher::destroyInstance();
    EXPECT_EQ(second->getReferenceCount(), 1u);
}

}  // namespace
