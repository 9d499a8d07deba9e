/*
 * Routes signals between numbered slots, holding one reference to each listener. The static
 * operations reach the shared bus through instance(), which builds it on demand, while delivery
 * checks the raw pointer so that a teardown in the middle of a send ends it without making a new
 * bus.
 */
#include "frame/SignalDispatcher.h"

#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "frame/SoundPlayer.h"

SignalDispatcher* SignalDispatcher::s_pInstance = nullptr;

SignalDispatcher::SignalDispatcher() {
    auto* sound = new SoundPlayer();  // its one reference belongs to the bus
    m_slots[TERM_SOUND] = sound;
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(sound, 0, false);
}

SignalDispatcher::~SignalDispatcher() {
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        SignalTerminal* listener = m_slots[slot];
        m_slots[slot] = nullptr;
        if (!listener) continue;
        if (slot == TERM_SOUND) engine::Director::getInstance()->getScheduler()->unscheduleUpdate(listener);
        listener->release();
    }
}

SignalDispatcher* SignalDispatcher::instance() {
    if (!s_pInstance) s_pInstance = new SignalDispatcher();
    return s_pInstance;
}

void SignalDispatcher::destroyInstance() {
    SignalDispatcher* bus = s_pInstance;
    // Cleared before the delete, so a send still on the stack finds no instance and stops
    // delivering.
    s_pInstance = nullptr;
    delete bus;
}

// The payload is passed on as a bare pointer, so the sender must keep it alive until send returns.
void SignalDispatcher::send(TERMINAL from, TERMINAL to, SIGNAL signal, engine::Ref* payload) {
    SignalDispatcher* bus = instance();
    if (from != TERM_SYSTEM && (!isSlot(from) || !bus->m_slots[from])) return;

    const auto deliver = [&](int slot) {
        // Re-read the instance: a receiver may have torn the bus down.
        if (!s_pInstance) return;
        engine::RefPtr<SignalTerminal> listener(s_pInstance->m_slots[slot]);
        if (listener) listener->onSignal(from, signal, payload);
    };
    if (to == TERM_ALL) {
        for (int slot = 0; slot < SLOT_COUNT; ++slot)
            if (slot != from) deliver(slot);
    } else if (isSlot(to)) {
        deliver(to);
    }
}

void SignalDispatcher::registerTerminal(TERMINAL slot, SignalTerminal* listener) {
    SignalDispatcher* bus = instance();
    if (!listener || !isSlot(slot) || bus->m_slots[slot] == listener) return;
    // The new listener is retained and stored before the old one is released, so code run by that
    // release already finds the new one in the slot. Registering the same listener again returns
    // above and adds no reference.
    listener->retain();
    SignalTerminal* previous = bus->m_slots[slot];
    bus->m_slots[slot] = listener;
    if (previous) {
        if (slot == TERM_SOUND) engine::Director::getInstance()->getScheduler()->unscheduleUpdate(previous);
        previous->release();
    }
}

void SignalDispatcher::unregisterTerminal(TERMINAL slot) {
    SignalDispatcher* bus = instance();
    if (!isSlot(slot) || !bus->m_slots[slot]) return;
    SignalTerminal* listener = bus->m_slots[slot];
    // The slot is emptied first, so anything the release sets off sees it as free.
    bus->m_slots[slot] = nullptr;
    if (slot == TERM_SOUND) engine::Director::getInstance()->getScheduler()->unscheduleUpdate(listener);
    listener->release();
}

SignalTerminal* SignalDispatcher::getTerminal(TERMINAL slot) {
    return isSlot(slot) ? instance()->m_slots[slot] : nullptr;
}
