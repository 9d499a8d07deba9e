#pragma once

#include "frame/SignalTerminal.h"

class SoundPlayer;

// The battle's synchronous signal bus: eight terminal slots; a send calls the receiver's
// `onSignal` at once, on the sender's stack. The actors never hold pointers to one another.
//
// Made on first use of any operation, together with the sound player, which it owns and keeps in
// slot 3 and whose per-frame update it schedules with the engine's scheduler.
//
// Delivery: a sender other than TERM_SYSTEM that holds no slot is not heard. TERM_ALL reaches
// every filled slot in ascending order except the sender's; each slot is read when its turn
// comes, so a listener unregistered by an earlier receiver is skipped and one registered meanwhile
// in a later slot is reached. A receiver may send from its `onSignal`; the inner signal is
// delivered completely first. A listener is kept alive for the length of its own `onSignal`, so it
// may unregister itself there.
class SignalDispatcher {
public:
    static constexpr int SLOT_COUNT = 8;

    static void send(TERMINAL from, TERMINAL to, SIGNAL signal, engine::Ref* payload = nullptr);
    // Retains the listener and releases the one it replaces; a null listener is ignored.
    static void registerTerminal(TERMINAL slot, SignalTerminal* listener);
    // Empties the slot and releases its listener.
    static void unregisterTerminal(TERMINAL slot);
    // The listener in a slot, or null.
    static SignalTerminal* getTerminal(TERMINAL slot);

    static bool hasInstance() { return s_pInstance != nullptr; }
    // Application teardown: deletes the bus with its sound player and releases the listeners
    // still registered. The next operation makes a new bus.
    static void destroyInstance();

    virtual ~SignalDispatcher();

private:
    SignalDispatcher();
    static SignalDispatcher* instance();
    static bool isSlot(int slot) { return slot >= 0 && slot < SLOT_COUNT; }

    static SignalDispatcher* s_pInstance;
    SignalTerminal* m_slots[SLOT_COUNT] = {};
};
