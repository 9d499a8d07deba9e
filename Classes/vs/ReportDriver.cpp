/*
 * Replays a recorded battle from a list of time-stamped events. The constructor loads the report
 * and sets the random seeds; the game-start signal fixes the clock, builds the guns and hooks the
 * driver into the zombie driver's updates. Each update then performs the events that have come due
 * and steps the window's zombies. Zombies enter through sendNewZombie, which copies the battle's
 * own, and events find them again by order index. When the events run out or the recorded health
 * reaches 0, finish pauses everything and shows the end.
 */
#include "vs/ReportDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/BaseMission.h"
#include "battle/BaseZombie.h"
#include "battle/SceneTables.h"
#include "battle/ZombieDriver.h"
#include "battle/behaviour/ThrowAttackModule.h"
#include "battle/gun/SampleGun.h"
#include "battle/scene/GameBackground.h"
#include "battle/view/ZombieView.h"
#include "data/Buffer.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "engine/base/TimeOfDay.h"
#include "engine/files/FileUtils.h"
#include "frame/RandomManager.h"
#include "frame/SignalDispatcher.h"
#include "frame/Utils.h"
#include "frame/widgets/ScissorNode.h"
#include "vs/EventType.h"
#include "vs/ReplayLayer.h"
#include "vs/ReportManager.h"
#include "vs/ReportReader.h"
#include "vs/ReportStamp.h"

namespace {

constexpr const char* OLD_REPLAY_FILE = "qv.replay.bin";

int64_t nowMs() {
    return engine::getTimeOfDayMillis();
}

// The current mission decides; the header's scene is used only without one, and only when it is in
// range. The result indexes SCENE_SPAWN_Y, so an unchecked value from the file must not get
// through.
SceneType battleScene(const SingleReport& header) {
    if (const BaseMission* mission = GameData::getCurrentMission()) return mission->getSceneType();
    return header.sceneType >= 0 && header.sceneType < SCENE_COUNT ? static_cast<SceneType>(header.sceneType)
                                                                   : ST_COUNTRY_NIGHT;
}

}  // namespace

ReportDriver::ReportDriver(ReplayLayer* layer) : m_layer(layer) {
    read();
}

ReportDriver::~ReportDriver() {
    // The zombie driver does not retain its update handler.
    if (m_zombieDriver && GameData::getZombieDriver() == m_zombieDriver)
        m_zombieDriver->unregisterUpdateHandler();
    // Gives back the reference that each list entry has held since sendNewZombie.
    for (ZombieView* view : m_zombies)
        view->release();
}

void ReportDriver::read() {
    // These random seeds apply when there is no usable report; a good one overwrites both below.
    RandomManager::s_missionZombieSeedInReport = Utils::random(1, 1000);
    RandomManager::s_bossSeedInReport = Utils::random(1, 1000);
    m_nextEvent = 0;
    if (!m_events.empty()) return;
    const std::string folder = engine::FileUtils::getInstance()->getWritablePath();
    const std::string path = folder + ReportManager::DOWNLOAD_FILE;
    // Read into locals first, so a rejected file leaves the members untouched.
    SingleReport header;
    std::vector<uint64_t> stamps;
    // The same checks as the download's: a file that does not read as a report is no report.
    if (ReportReader::read(path, header, stamps) != ReportReader::REPORT_OK) return;
    // A filled m_events is also the mark that a replay exists: createView and preloadResourceList
    // do nothing while it is empty.
    m_events = std::move(stamps);
    m_header = header;
    RandomManager::s_missionZombieSeedInReport = header.missionZombieSeed;
    RandomManager::s_bossSeedInReport = header.bossSeed;
    // Reached only after a good read, so a report is loaded from disk once, while a rejected file
    // stays there.
    std::remove((folder + OLD_REPLAY_FILE).c_str());
    std::remove(path.c_str());
}

void ReportDriver::onSignal(TERMINAL, SIGNAL signal, engine::Ref* payload) {
    switch (signal) {
        case SIG_NOTIFY_GAME_START:
            // A repeated start signal must not reset the clock or build the guns again.
            if (m_started) break;
            m_started = true;
            m_startTime = nowMs();
            createView();
            if (ZombieDriver* driver = GameData::getZombieDriver()) {
                driver->registerUpdateHandler(this);
                m_zombieDriver = driver;
            }
            break;
        case SIG_NEW_ZOMBIE:
            // Only the mission's zombie records; views come from the replay itself.
            if (dynamic_cast<BaseZombie*>(payload)) sendNewZombie(payload);
            break;
        case SIG_ZOMBIE_GONE:
            // Only objects are dropped here. An ordinary zombie stays listed until its kill event
            // or the destructor, so that later events can still find it.
            if (auto* view = dynamic_cast<ZombieView*>(payload))
                if (view->isObject()) forget(view);
            break;
        default:
            break;
    }
}

void ReportDriver::createView() {
    if (m_events.empty() || !m_layer) return;
    for (int slot = 0; slot < 2; ++slot) {
        const SingleReport::Gun& recorded = m_header.guns[slot];
        if (recorded.id == GUN_NONE) continue;
        engine::RefPtr<GunData> data(GunData::create(static_cast<GUN_ID>(recorded.id)));
        if (!data) continue;
        data->setLevel(recorded.level, true);
        SampleGun* gun = SampleGun::create(data.get());
        if (!gun) continue;
        // The gun fires a record of its own: the header's counts go there, never to the store.
        GunData* own = gun->getGunData();
        // The level is set again because own is a separate record from the data passed to create.
        own->setLevel(recorded.level, true);
        own->setBulletInMagazineCount(recorded.bullets);
        own->setBulletCount(recorded.totalBullets, false);
        m_layer->setGun(slot, gun);
    }
    // The guns must already be in their slots, as initGunView shows the one this index picks. An
    // index out of range is ignored and the earlier slot stays.
    m_layer->setCurrentGunIndex(m_header.gunSlot);
    m_layer->initGunView();
    m_layer->updateAmmo();
    // Counts equipped buffs only, so the icons close up: with buffs 1 and 4 equipped, they take
    // places 0 and 1.
    int placed = 0;
    for (int buff = 0; buff < BUF_COUNT; ++buff)
        if (isBufferEquiped(buff)) m_layer->addBuffIcon(buff, placed++);
}

// Accepts either a zombie record, which is copied into a new view, or a finished view without a
// parent, which is used as it is. Once paused, it adds nothing.
void ReportDriver::sendNewZombie(engine::Ref* object) {
    if (m_paused || !object || !m_layer) return;
    engine::RefPtr<ZombieView> view;
    if (auto* zombie = dynamic_cast<BaseZombie*>(object)) {
        // A copy that never attacks the player nor reports its death.
        view.reset(ZombieView::createZombieView(zombie->copy(), false, false));
        if (!view) return;
        if (zombie->getRace() == ZR_OBJECT_GRENADE) {
            view->setZDistance(GRENADE_DEPTH);
            placeGrenade(view.get());
        }
    } else if (auto* given = dynamic_cast<ZombieView*>(object)) {
        if (given->getParent()) return;
        view.reset(given);
    } else {
        return;
    }
    view->showup();
    // The list stores plain pointers, so each entry needs a reference of its own; forget and the
    // destructor release it.
    view->retain();
    m_zombies.push_back(view.get());
    view->updateZDistance();
    m_layer->getSceneNode()->addChild(view.get());
    if (!view->isObject()) {
        // The opponent's own position stream, from the same seed as the player's.
        const float x = RandomManager::getPositionNextFloat(true);
        const float path = RandomManager::getPositionNextFloat(true);
        if (GameBackground* background = m_layer->getBackground()) background->put(view.get(), x, path);
    }
    // Taken once, from the first view that has a parent. Until then update has nothing to step.
    if (!m_container && view->getParent()) m_container.reset(view->getParent());
}

void ReportDriver::placeGrenade(ZombieView* view) const {
    const ScissorNode* window = m_layer->getWindow();
    GameBackground* background = m_layer->getBackground();
    if (!window || !background) return;
    // The window's right edge in its parent's units: position 0, width 300, anchor 0 and scale 1
    // give 300.
    const float right = window->getPositionX() + window->getContentSize().width *
                                                     (1.f - window->getAnchorPoint().x) * window->getScaleX();
    const engine::Vec2 world = window->convertToWorldSpace(engine::Vec2(right - GRENADE_RIGHT_INSET, 0.f));
    engine::Vec2 point = background->convertToNodeSpace(world);
    // Only the x of the converted point is kept; the height comes from the scene's table.
    point.y = static_cast<float>(SCENE_SPAWN_Y[battleScene(m_header)]);
    view->setPosition(point);
}

void ReportDriver::update(float dt) {
    if (m_paused) return;
    // Keeps the driver alive to the end of the step, even if something an event sets off drops the
    // last outside reference.
    engine::RefPtr<ReportDriver> keep(this);
    // Measured by the clock and not by adding up dt, so after a slow frame the replay catches up.
    // With a start at 1000 and now at 3500, every stamp up to 2500 ms is due.
    const int64_t elapsed = nowMs() - m_startTime;
    // At most one pass over the due events, in stamp order; a waiting event holds the rest.
    while (m_nextEvent < m_events.size() && !m_paused) {
        // A refused event does not advance the index, so the next update tries the same one again.
        if (!doEvent(m_events[m_nextEvent], elapsed)) break;
        ++m_nextEvent;
    }
    // An empty event list passes this test at once, so the replay ends on the first update.
    if (m_nextEvent >= m_events.size()) finish();
    if (m_paused || !m_container) return;
    // The window's zombies, stepped as the zombie driver steps the battle's. A view that leaves
    // during its step makes the next one take its place.
    for (std::size_t i = 0; i < m_container->getChildrenCount();) {
        auto* view = dynamic_cast<ZombieView*>(m_container->getChildren()[i]);
        if (!view) {
            ++i;
            continue;
        }
        // update may take the view out of the tree; this keeps it valid for the calls that follow.
        engine::RefPtr<ZombieView> held(view);
        view->update(dt);
        view->updateZDistance();
        const auto& children = m_container->getChildren();
        const auto at = std::find(children.begin(), children.end(), view);
        // The index is looked up afresh because the step may remove or reorder children. If the
        // view at 2 has left, the former child 3 is now at 2 and i stays there; if it is still
        // present, i moves just past it.
        if (at != children.end()) i = static_cast<std::size_t>(at - children.begin()) + 1;
    }
}

engine::Vec2 ReportDriver::aimPoint() const {
    const ScissorNode* window = m_layer ? m_layer->getWindow() : nullptr;
    if (!window) return engine::Vec2();
    const engine::Size& size = window->getContentSize();
    // The middle of the window, which is where initGunView puts the crosshair dot.
    return window->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
}

// Returns false for an event that is not due or must wait, and true once it is dealt with, even if
// there was nothing to show.
bool ReportDriver::doEvent(uint64_t stamp, int64_t elapsed) {
    // A negative elapsed time, as after the clock was set back, makes every event wait.
    if (elapsed < 0 || static_cast<int64_t>(ReportStamp::getTime(stamp)) > elapsed) return false;
    const int type = ReportStamp::getType(stamp);
    const int ext = ReportStamp::getExt(stamp);
    if (m_layer) {
        engine::Node* scene = m_layer->getSceneNode();
        const float s = scene->getScaleX();
        // The scene moves opposite to the recorded view, scaled and cut to whole units: x = 105 at
        // scale 0.3 gives -31.5, so -31. This happens before the event is tried, so a waiting
        // event has already moved the view.
        scene->setPosition(
            static_cast<float>(static_cast<int>(static_cast<float>(ReportStamp::getX(stamp)) * -s)),
            static_cast<float>(static_cast<int>(static_cast<float>(ReportStamp::getY(stamp)) * -s)));
    }
    SampleGun* gun = m_layer ? m_layer->getCurrentGun() : nullptr;
    GunData* gunData = gun ? gun->getGunData() : nullptr;
    switch (type) {
        case EVT_SHOOT:
            if (!gun) break;
            gun->openFire();
            if (gunData->getBulletInMagazineCount() > 0)
                gunData->setBulletInMagazineCount(gunData->getBulletInMagazineCount() - 1);
            m_layer->updateAmmo();
            break;
        case EVT_HIT:
        case EVT_KILL:
        case EVT_HEADSHOT:
        case EVT_FATAL: {
            // A brick shares its thrower's order index, so the flag is what separates the zombie
            // from the object.
            ZombieView* zombie = getMatchZombie(ext, false);
            // Not spawned by the player's battle yet: wait for it.
            if (!zombie) return false;
            engine::RefPtr<ZombieView> held(zombie);
            const engine::Vec2 aim = aimPoint();
            if (type == EVT_HIT) {
                zombie->playHitBlood(aim);
            } else if (type == EVT_KILL) {
                killZombie(zombie);
            } else if (type == EVT_HEADSHOT) {
                zombie->playHitBlood(aim);
                zombie->playHeadShot(aim);
            } else {
                zombie->playFatal(aim);
                // Heavier zombies get a smaller value: four times the weight halves it.
                zombie->setBombAwayTime(std::sqrt(FATAL_POWER / zombie->getZombie()->getWeight()));
            }
            break;
        }
        case EVT_GRENADE:
            sendNewZombie(BaseZombie::create(ZR_OBJECT_GRENADE, ZA_NONE, ZT_NORMAL, ZAT_MELEE));
            break;
        case EVT_BUY_AMMO:
            if (!gun) break;
            gunData->buyMagazine(false, true);
            m_layer->updateAmmo();
            break;
        case EVT_RELOAD_DONE:
            if (!gun) break;
            gunData->doRefillAmmo(isBufferEquiped(BUF_UNLIMITED_AMMO));
            m_layer->updateAmmo();
            break;
        case EVT_SWITCH_GUN:
            if (gun) m_layer->switchGun();
            break;
        case EVT_CHANGE_HP:
            // One number carries both values, armour being what exceeds HP_START. If HP_START were
            // 100, 60 would mean health 60 without armour, and 130 health 100 with armour 30.
            if (ext <= HP_START) {
                m_armor = 0;
                m_hp = ext;
                // Finishing pauses the driver, which also ends the event loop in update; the
                // health signal below is still sent.
                if (ext == 0) finish();
            } else {
                m_armor = ext - HP_START;
                m_hp = HP_START;
            }
            SignalDispatcher::send(TERM_REPORT_DRIVER, TERM_ALL, SIG_HP_CHANGED);
            break;
        case EVT_BRICK: {
            ZombieView* thrower = getMatchZombie(ext, false);
            // A brick waits for its thrower as a hit does.
            if (!thrower) return false;
            brickOf(thrower);
            break;
        }
        case EVT_BRICK_BREAK: {
            ZombieView* brick = getMatchZombie(ext, true);
            // A brick that has already gone is no reason to wait: the event simply passes. The
            // race test keeps other objects with the same index from being killed.
            if (brick && (brick->getZombie()->getRace() == ZR_OBJECT_BRICK ||
                          brick->getZombie()->getRace() == ZR_OBJECT_BOMB))
                killZombie(brick);
            break;
        }
        default:
            // EVT_TIME, EVT_RELOAD, EVT_MEDKIT and the unused types 15-31: nothing to show.
            break;
    }
    return true;
}

void ReportDriver::brickOf(ZombieView* thrower) {
    const BaseZombie* zombie = thrower->getZombie();
    if (zombie->getRace() != ZR_COOL_BOY_BRICK && zombie->getRace() != ZR_COOL_BOY_BOMB) return;
    BaseZombie* brick =
        BaseZombie::create(zombie->getRace() == ZR_COOL_BOY_BRICK ? ZR_OBJECT_BRICK : ZR_OBJECT_BOMB, ZA_NONE,
                           ZT_NORMAL, ZAT_MELEE);
    // The shared index is how a later EVT_BRICK_BREAK finds this brick.
    brick->setOrderIndex(zombie->getOrderIndex());
    brick->setAttack(zombie->getAttack());
    ZombieView* view = ZombieView::createZombieView(brick, false, false);
    if (!view) return;
    // Placed here because sendNewZombie leaves objects where they are and positions only ordinary
    // zombies.
    view->setPosition(thrower->getPositionX() + ThrowAttackModule::THROW_OFFSET_X,
                      static_cast<float>(SCENE_SPAWN_Y[battleScene(m_header)]));
    view->setZDistance(thrower->getZDistance() - 1.f);
    sendNewZombie(view);
}

// Returns the earliest spawned match, or null; the caller decides whether null means waiting or
// skipping.
ZombieView* ReportDriver::getMatchZombie(int orderIndex, bool isObject) const {
    for (ZombieView* view : m_zombies)
        if (view->getZombie()->getOrderIndex() == orderIndex && view->isObject() == isObject) return view;
    return nullptr;
}

void ReportDriver::killZombie(ZombieView* view) {
    // forget releases the list's reference, so this one keeps the view valid throughout. Should
    // kill raise SIG_ZOMBIE_GONE for an object, the entry is already gone and the second forget
    // does nothing.
    engine::RefPtr<ZombieView> held(view);
    view->kill();
    forget(view);
}

void ReportDriver::forget(ZombieView* view) {
    const auto at = std::find(m_zombies.begin(), m_zombies.end(), view);
    // Without this check a view that is no longer listed would be released twice.
    if (at == m_zombies.end()) return;
    m_zombies.erase(at);
    view->release();
}

void ReportDriver::pause() {
    if (m_paused) return;
    // This flag stops update and sendNewZombie as well, not just the views paused below.
    m_paused = true;
    for (ZombieView* view : m_zombies)
        view->pause();
}

void ReportDriver::finish() {
    // Both ways of ending can meet in one update, when the last event brings health to 0; this
    // check makes gameOver run once.
    if (m_paused) return;
    pause();
    if (m_layer) m_layer->gameOver();
}

bool ReportDriver::isBufferEquiped(int buff) const {
    // Each buff is one bit of a 16-bit mask, so a mask of 5 means buffs 0 and 2. The range check
    // comes first, as a larger shift would read past the mask.
    return buff >= 0 && buff < 16 && (static_cast<uint16_t>(m_header.buffMask) >> buff & 1u) != 0;
}

// Usable as soon as the driver is constructed, since the header is read there. Names are appended
// to what the list holds; gun id 7 adds "Images/game_gun/07.plist".
void ReportDriver::preloadResourceList(std::vector<std::string>& names) const {
    if (m_events.empty()) return;
    for (const SingleReport::Gun& gun : m_header.guns) {
        if (gun.id == GUN_NONE) continue;
        char name[40];
        std::snprintf(name, sizeof name, "Images/game_gun/%02d.plist", gun.id);
        names.push_back(name);
    }
}
