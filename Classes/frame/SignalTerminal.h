#pragma once

#include "engine/base/Ref.h"

// Terminal slots of the signal bus.
enum TERMINAL {
    TERM_SYSTEM = 0,  // never registered; senders outside the battle's actors
    TERM_ZOMBIE_DRIVER = 1,
    TERM_SHOOTER = 2,  // the player's hit points
    TERM_SOUND = 3,    // the sound player, always
    TERM_MISSION = 4,
    TERM_GAME = 5,           // the battle scene's listener
    TERM_REPORT = 6,         // VS-battle recorder
    TERM_REPORT_DRIVER = 7,  // VS-battle replayer
    TERM_ALL = 9,            // broadcast address, never a slot
};

// Signals of the bus. 22 is not used.
enum SIGNAL {
    SIG_BULLET = 0,
    SIG_NEW_ZOMBIE = 1,
    SIG_ZOMBIE_ATTACK = 2,
    SIG_GRENADE = 3,
    SIG_NOTIFY_GAME_START = 4,
    SIG_NOTIFY_MISSION_COMPLETE = 5,
    SIG_NOTIFY_MISSION_FAIL = 6,
    SIG_MISSION_PROCESS = 7,
    SIG_ALERT = 8,
    SIG_FIRE = 9,
    SIG_HP_CHANGED = 10,
    SIG_AMMO_CHANGED = 11,
    SIG_BUY_AMMO = 12,
    SIG_USE_AID = 13,
    SIG_RELOAD = 14,
    SIG_RELOAD_DONE = 15,
    SIG_RELOAD_CANCEL = 16,
    SIG_BULLET_HIT = 17,
    SIG_ZOMBIE_GONE = 18,
    SIG_PICKUP_GIFT = 19,
    SIG_TICK = 20,
    SIG_SWITCH_GUN = 21,
    SIG_ENTER_BACKGROUND = 23,
    SIG_ENTER_FOREGROUND = 24,
    SIG_PURCHASE_CANCEL = 25,
    SIG_PURCHASE_DONE = 26,
    SIG_TRIAL_GUN_BOX = 27,
    SIG_WALK_PATH = 28,
};

// A listener of the signal bus. The payload is optional (null) and its type depends on the
// signal; receivers test it (dynamic_cast) before they use it. The bus never retains payloads.
class SignalTerminal : public engine::Ref {
public:
    virtual void onSignal(TERMINAL from, SIGNAL signal, engine::Ref* payload) = 0;
};
