/*
 * Runs the zombies of one battle: frame updates walk the world node, signals bring in bullets, new
 * zombies, grenades and departures, and the outcomes go out again as signals. A view is live from
 * sendNewZombie() until SIG_ZOMBIE_GONE, which can come before it leaves the world, so a dying
 * view is still updated but can no longer be hit. The world node is taken from the first admitted
 * view that has a parent; until then nothing is walked and bullets miss. Bullet, grenade and bomb
 * handling work on retained copies of the lists, because a death changes the originals.
 */
#include "battle/ZombieDriver.h"

#include <algorithm>
#include <cmath>

#include "battle/BaseMission.h"
#include "battle/ShotBullet.h"
#include "battle/view/ZombieView.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/scheduler/Scheduler.h"
#include "frame/RandomManager.h"
#include "frame/SignalDispatcher.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"

namespace {
const char* TAG = "ZombieDriver";
}

// The driver is returned autoreleased, so a caller that wants to keep it must retain it.
ZombieDriver* ZombieDriver::create() {
    auto* driver = new ZombieDriver();
    driver->autorelease();
    return driver;
}

// Gives back the reference addLive() took for each view that is still live.
ZombieDriver::~ZombieDriver() {
    for (ZombieView* view : m_live)
        view->release();
}

bool ZombieDriver::isLive(const ZombieView* view) const {
    return m_liveSet.count(view) != 0;
}

// A view that is already live is ignored, so it is retained once and a single removeLive()
// balances it.
void ZombieDriver::addLive(ZombieView* view) {
    if (!m_liveSet.insert(view).second) return;
    view->retain();
    m_live.push_back(view);
}

// A view that is not live is ignored, so a second departure changes nothing. The set and the list
// change together, so the find succeeds whenever the erase did. The release comes last because it
// may destroy the view.
void ZombieDriver::removeLive(ZombieView* view) {
    if (!m_liveSet.erase(view)) return;
    m_live.erase(std::find(m_live.begin(), m_live.end(), view));
    view->release();
}

std::vector<engine::RefPtr<ZombieView>> ZombieDriver::liveSnapshot() const {
    return std::vector<engine::RefPtr<ZombieView>>(m_live.begin(), m_live.end());
}

void ZombieDriver::update(float dt) {
    // The handler, a zombie's update or the tick signal may drop the last outside reference to the
    // driver while this method still runs.
    engine::RefPtr<ZombieDriver> keep(this);
    if (m_updateHandler) m_updateHandler->update(dt);
    if (m_paused || m_guideMode) {
        // A VS battle keeps its clock so that the replay stays in step; the zombies stand still.
        if (!GameData::isVSGame()) return;
        m_elapsed += dt;
    } else {
        if (engine::RefPtr<engine::Node> world = m_world) {
            // Every zombie view of the world, dying ones and objects included. Views that leave
            // during the walk make the next one take their place; views that arrive are reached.
            for (std::size_t i = 0; i < world->getChildrenCount();) {
                auto* view = dynamic_cast<ZombieView*>(world->getChildren()[i]);
                if (!view) {
                    ++i;
                    continue;
                }
                // An update can take the view out of the world. Holding it keeps the pointer valid
                // for the depth update and for the search that finds where the walk goes on.
                engine::RefPtr<ZombieView> held(view);
                view->update(dt);
                view->updateZDistance();
                const auto& children = world->getChildren();
                const auto at = std::find(children.begin(), children.end(), view);
                if (at != children.end()) i = static_cast<std::size_t>(at - children.begin()) + 1;
            }
        }
        m_elapsed += dt;
    }
    const double period = 1.0 / TICK_PER_SECOND;
    if (static_cast<double>(m_elapsed) - static_cast<double>(m_lastTick) >= period) {
        // One tick at most: missed ticks are dropped.
        m_lastTick = static_cast<float>(std::floor(static_cast<double>(m_elapsed) * TICK_PER_SECOND) /
                                        TICK_PER_SECOND);
        SignalDispatcher::send(TERM_ZOMBIE_DRIVER, TERM_MISSION, SIG_TICK);
    }
}

void ZombieDriver::onSignal(TERMINAL from, SIGNAL signal, engine::Ref* payload) {
    switch (signal) {
        case SIG_BULLET:
            if (auto* shot = dynamic_cast<ShotBullet*>(payload)) onBullet(shot);
            break;
        case SIG_NEW_ZOMBIE:
            sendNewZombie(payload, from);
            break;
        case SIG_GRENADE:
            onGrenade();
            break;
        case SIG_NOTIFY_GAME_START:
            engine::Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false);
            break;
        case SIG_ZOMBIE_GONE: {
            auto* view = dynamic_cast<ZombieView*>(payload);
            if (!view) break;
            engine::RefPtr<ZombieView> held(view);
            if (!view->isObject()) {
                // Sent before removeLive(), so receivers still find the view in the live set and
                // in the live count. Objects leave the set without this announcement.
                SignalDispatcher::send(TERM_ZOMBIE_DRIVER, TERM_ALL, SIG_ZOMBIE_GONE, view);
                // Behind the living.
                if (engine::Node* parent = view->getParent()) parent->reorderChild(view, 0);
            }
            removeLive(view);
            break;
        }
        default:
            break;
    }
}

// Clears the fatal flag before the game gets the shot, since no live zombie was hit.
void ZombieDriver::missed(ShotBullet* shot) {
    shot->setFatal(false);
    SignalDispatcher::send(TERM_ZOMBIE_DRIVER, TERM_GAME, SIG_BULLET, shot);
}

void ZombieDriver::onBullet(ShotBullet* shot) {
    // Hits and signals run other code, and the shot is still read for its sound afterwards.
    engine::RefPtr<ShotBullet> heldShot(shot);
    if (!m_world) {
        missed(shot);
    } else {
        // The children as the next draw orders them (depth, then arrival), walked front-most
        // first through a retained snapshot, so a kill or reorder inside a hit neither skips nor
        // repeats a view.
        std::vector<engine::RefPtr<engine::Node>> children(m_world->getChildren().begin(),
                                                           m_world->getChildren().end());
        if (children.empty()) return;
        std::stable_sort(children.begin(), children.end(), [](const auto& a, const auto& b) {
            if (a->getZOrder() != b->getZOrder()) return a->getZOrder() < b->getZOrder();
            return a->getOrderOfArrival() < b->getOrderOfArrival();
        });
        const engine::Vec2 point = shot->getPoint();
        int hits = 0;
        bool spent = false;
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            auto* view = dynamic_cast<ZombieView*>(it->get());
            // Dying views can still be children of the world, so the live test is what lets a
            // bullet pass through them.
            if (!view || !isLive(view) || !view->contains(point)) continue;
            view->gotShot(shot);
            if (!shot->isPiercing()) {
                spent = true;
                break;
            }
            ++hits;
            shot->setUsed(true);
            // Lowered after the hit, so the first zombie meets the full damage: a base of 100 hits
            // the next ones with 80 and then 64. An ordinary bullet stops at its first zombie and
            // keeps its damage.
            shot->setBaseDmg(shot->getBaseDmg() * PIERCING_KEEP);
        }
        if (!spent && hits == 0) missed(shot);
    }
    // Read after the walk, so an area set on the shot during a hit decides the sound. Missed shots
    // come through here too.
    switch (shot->getHitArea()) {
        case HA_WOOD:
            SoundPlayer::play(SND_HIT_WOOD, 1, 0);
            break;
        case HA_METAL:
            SoundPlayer::play(SND_HIT_METAL, 1, 0);
            break;
        case HA_GROUND:
            SoundPlayer::play(SND_HIT_GROUND, 1, 0);
            break;
        default:
            break;  // flesh and objects: the sound player answers SIG_BULLET_HIT
    }
}

void ZombieDriver::sendNewZombie(engine::Ref* payload, TERMINAL from) {
    engine::RefPtr<ZombieView> view(dynamic_cast<ZombieView*>(payload));
    BaseMission* mission = GameData::getCurrentMission();
    if (!view) {
        if (!mission || mission->getZombiePrototypes().empty()) {
            engine::log(TAG, "*** new zombie refused: the mission has no zombie prototypes");
            return;
        }
        const auto& prototypes = mission->getZombiePrototypes();
        BaseZombie* chosen = nullptr;
        // Only neighbours that are the same object are skipped: A, A, B gives A, then B, then
        // random picks, while A, B, A gives A a second turn. The index is not reset, so the
        // ordered round happens once per driver.
        if (m_nextPrototype < prototypes.size()) {
            // Each prototype once in order, however many times in a row it stands in the list.
            chosen = prototypes[m_nextPrototype].get();
            ++m_nextPrototype;
            while (m_nextPrototype < prototypes.size() && prototypes[m_nextPrototype].get() == chosen)
                ++m_nextPrototype;
        } else {
            const int size = static_cast<int>(prototypes.size());
            const int index = GameData::isVSGame() ? RandomManager::getMissionZombieNextInt(size)
                                                   : Utils::random(0, size - 1);
            chosen = prototypes[static_cast<std::size_t>(index)].get();
        }
        // The view gets a copy, so one prototype can serve for many zombies.
        view.reset(ZombieView::createZombieView(chosen->copy(), false, true));
        if (!view) return;
    }
    BaseZombie* zombie = view->getZombie();
    const int race = zombie->getRace();
    // Tested before the block below can assign a number, so this reports only a brick or bomb
    // whose order index is already set when it gets here.
    if (zombie->getOrderIndex() > 0 && (race == ZR_OBJECT_BRICK || race == ZR_OBJECT_BOMB))
        SignalDispatcher::send(TERM_ZOMBIE_DRIVER, TERM_REPORT, SIG_NEW_ZOMBIE, view.get());
    // Only requests from the mission are counted. The count is raised first, so the new zombie's
    // order index equals the new count. A view sent by another terminal, such as a gift box, keeps
    // the index it has.
    if (from == TERM_MISSION && mission) {
        mission->addZombieCount();
        zombie->setOrderIndex(mission->getZombieCount());
        SignalDispatcher::send(TERM_ZOMBIE_DRIVER, TERM_REPORT_DRIVER, SIG_NEW_ZOMBIE, zombie);
    }
    view->showup();
    addLive(view.get());
    view->updateZDistance();
    SignalDispatcher::send(TERM_ZOMBIE_DRIVER, TERM_GAME, SIG_NEW_ZOMBIE, view.get());
    if (!m_world && view->getParent()) m_world.reset(view->getParent());
}

void ZombieDriver::onGrenade() {
    std::vector<engine::RefPtr<ZombieView>> kills;
    for (const auto& view : liveSnapshot()) {
        BaseZombie* zombie = view->getZombie();
        if (zombie->getType() == ZT_BOSS) {
            // An invincible boss is passed over entirely, without damage or a progress signal.
            if (zombie->isInvincible()) continue;
            // Never the boss's last hit point, and never a gain.
            float damage = GRENADE_BOSS_SHARE * zombie->getTotalHp();
            if (zombie->getHp() < damage) damage = std::max(0.f, zombie->getHp() - 1.f);
            zombie->causeDmg(damage);
            SignalDispatcher::send(TERM_SYSTEM, TERM_GAME, SIG_MISSION_PROCESS);
        } else if (zombie->getRace() != ZR_OBJECT_BOX && zombie->getRace() != ZR_OBJECT_GRENADE) {
            kills.push_back(view);
        }
    }
    // Listed before anything dies: a death changes the live set.
    for (const auto& view : kills) {
        // One kill may already have taken a later entry out of the live set; the list keeps that
        // view alive but it must not be killed again.
        if (!isLive(view.get())) continue;
        view->getZombie()->causeDmg(view->getZombie()->getHp());
        view->kill();
    }
}

void ZombieDriver::onBomb(float z, float zRange, float x, float xRange) {
    std::vector<engine::RefPtr<ZombieView>> kills;
    for (const auto& view : liveSnapshot()) {
        const BaseZombie* zombie = view->getZombie();
        if (zombie->getType() == ZT_BOSS || zombie->getRace() == ZR_OBJECT_BOX ||
            zombie->getRace() == ZR_OBJECT_GRENADE)
            continue;
        // The depth limit is inclusive and the sideways one is not: with zRange 1 and xRange 100,
        // a zombie exactly 1 deeper is in reach, but one exactly 100 to the side is not.
        if (std::fabs(view->getZDistance() - z) <= zRange && std::fabs(view->getCentreX() - x) < xRange)
            kills.push_back(view);
    }
    for (const auto& view : kills)
        if (isLive(view.get())) view->kill();
}

void ZombieDriver::pause() {
    if (m_paused) return;
    m_paused = true;
    pauseZombies();
}

// In tutorial mode only the flag is cleared and the zombies stay stopped.
void ZombieDriver::resume() {
    m_paused = false;
    if (!m_guideMode) resumeZombies();
}

void ZombieDriver::enableGuide() {
    m_guideMode = true;
    pauseZombies();
}

void ZombieDriver::disableGuide() {
    m_guideMode = false;
    resumeZombies();
}

void ZombieDriver::pauseZombies() {
    for (const auto& view : liveSnapshot())
        view->pause();
}

void ZombieDriver::resumeZombies() {
    for (const auto& view : liveSnapshot())
        view->resume();
}
