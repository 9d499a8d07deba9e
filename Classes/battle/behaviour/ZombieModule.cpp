/*
 * Maps a module type number to a concrete behaviour object and binds it to its view. The choice of
 * class is kept apart from the set-up, so every kind goes through the same steps: construct, init,
 * autorelease. Nothing is switched in here; a created module stays passive until it is entered or
 * updated.
 */
#include "battle/behaviour/ZombieModule.h"

#include "battle/ZombieModuleType.h"
#include "battle/behaviour/AttackModule.h"
#include "battle/behaviour/BodyBombWatcher.h"
#include "battle/behaviour/BossAttackModule.h"
#include "battle/behaviour/BossMoveModule.h"
#include "battle/behaviour/BossStandModule.h"
#include "battle/behaviour/BossWatcherModule.h"
#include "battle/behaviour/BoxDeadModule.h"
#include "battle/behaviour/BrickMoveModule.h"
#include "battle/behaviour/CrazyWatcher.h"
#include "battle/behaviour/DeadModule.h"
#include "battle/behaviour/GrenadeDeadModule.h"
#include "battle/behaviour/GrenadeMoveModule.h"
#include "battle/behaviour/JumpDeadModule.h"
#include "battle/behaviour/JumpMoveModule.h"
#include "battle/behaviour/MoveAWhileModule.h"
#include "battle/behaviour/MoveModule.h"
#include "battle/behaviour/NoStandModule.h"
#include "battle/behaviour/StandModule.h"
#include "battle/behaviour/ThrowAttackModule.h"
#include "battle/behaviour/TriangleMoveModule.h"
#include "battle/behaviour/WatcherModule.h"
#include "battle/behaviour/ZMoveModule.h"

namespace {

// Returns an object that still carries its creator's reference and has no view yet, so it must
// pass through createModules before use. A new kind of module needs its include and a case here;
// without the case its type number yields null.
ZombieModule* makeModule(int type) {
    switch (type) {
        case ZMT_STAND:
            return new StandModule();
        case ZMT_NO_STAND:
            return new NoStandModule();
        case ZMT_IDLE:
            // The plain base class serves as the idle behaviour: its update does nothing and its
            // switches always succeed.
            return new ZombieModule();
        case ZMT_BOSS_STAND:
            return new BossStandModule();
        case ZMT_MOVE:
            return new MoveModule();
        case ZMT_MOVE_A_WHILE:
            return new MoveAWhileModule();
        case ZMT_Z_MOVE:
            return new ZMoveModule();
        case ZMT_JUMP_MOVE:
            return new JumpMoveModule();
        case ZMT_BRICK_MOVE:
            return new BrickMoveModule();
        case ZMT_GRENADE_MOVE:
            return new GrenadeMoveModule();
        case ZMT_BOSS_MOVE:
            return new BossMoveModule();
        case ZMT_TRIANGLE_MOVE:
            return new TriangleMoveModule();
        case ZMT_ATTACK:
            return new AttackModule();
        case ZMT_THROW_ATTACK:
            return new ThrowAttackModule();
        case ZMT_BOSS_ATTACK:
            return new BossAttackModule();
        case ZMT_DEAD:
            return new DeadModule();
        case ZMT_BOX_DEAD:
            return new BoxDeadModule();
        case ZMT_GRENADE_DEAD:
            return new GrenadeDeadModule();
        case ZMT_JUMP_DEAD:
            return new JumpDeadModule();
        case ZMT_WATCHER:
            // The base watcher observes nothing and allows every state change, so it can stand in
            // where no special watcher is wanted.
            return new WatcherModule();
        case ZMT_BOSS_WATCHER:
            return new BossWatcherModule();
        case ZMT_CRAZY_WATCHER:
            return new CrazyWatcher();
        case ZMT_BODY_BOMB_WATCHER:
            return new BodyBombWatcher();
        // Type numbers with no behaviour module end here, and the caller has to handle the null.
        default:
            return nullptr;
    }
}

}  // namespace

// The result is held only by the autorelease pool, so a caller that keeps it must retain it.
ZombieModule* ZombieModule::createModules(int type, ZombieView* view) {
    ZombieModule* module = makeModule(type);
    if (!module) return nullptr;
    // The call is virtual, so the derived init runs and reaches the base one that stores the view.
    // It has to come before any switchIn or update, because those use m_view unchecked.
    module->init(view);
    module->autorelease();
    return module;
}
