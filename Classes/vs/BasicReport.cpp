#include "vs/BasicReport.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/BaseMission.h"
#include "battle/BaseZombie.h"
#include "battle/Shooter.h"
#include "battle/ShotBullet.h"
#include "battle/view/ZombieView.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "data/WallClock.h"
#include "engine/base/TimeOfDay.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/scheduler/Scheduler.h"
#include "frame/BinaryUtils.h"
#include "frame/RandomManager.h"
#include "vs/BattleMission.h"
#include "vs/ReportManager.h"
#include "vs/ReportStamp.h"

namespace {

int64_t nowMs() {
    return engine::getTimeOfDayMillis();
}

// |round(position / scale)|, half away from zero; 0 for a scale of 0.
int64_t viewOffset(float position, float scale) {
    if (scale == 0.f) return 0;
    return std::llabs(std::llround(static_cast<double>(position) / static_cast<double>(scale)));
}

bool isBrick(int race) {
    return race == ZR_OBJECT_BRICK || race == ZR_OBJECT_BOMB;
}

}  // namespace

BasicReport::BasicReport(engine::Node* sceneNode) : m_sceneNode(sceneNode) {}

BasicReport::~BasicReport() = default;

void BasicReport::onSignal(TERMINAL, SIGNAL signal, engine::Ref* payload) {
    if (signal == SIG_NOTIFY_GAME_START) {
        if (m_state == STATE_IDLE) startRecording();
        return;
    }
    if (m_state != STATE_RECORDING) return;
    switch (signal) {
        case SIG_BULLET:
            noteShoot();
            break;
        case SIG_NEW_ZOMBIE:
            if (auto* view = dynamic_cast<ZombieView*>(payload))
                if (isBrick(view->getZombie()->getRace()))
                    noteBrick(static_cast<unsigned>(view->getZombie()->getOrderIndex()));
            break;
        case SIG_GRENADE:
            noteGrenade();
            break;
        case SIG_NOTIFY_MISSION_COMPLETE:
        case SIG_NOTIFY_MISSION_FAIL:
            endRecording();
            break;
        case SIG_HP_CHANGED:
            noteHp(currentHealth());
            break;
        case SIG_BUY_AMMO:
            noteBuyAmmo();
            break;
        case SIG_USE_AID:
            noteMedkit();
            break;
        case SIG_RELOAD:
            noteReload();
            break;
        case SIG_RELOAD_DONE:
            noteReloadDone();
            break;
        case SIG_BULLET_HIT:
            noteBullet(payload);
            break;
        case SIG_ZOMBIE_GONE:
            noteZombieGone(payload);
            break;
        case SIG_SWITCH_GUN:
            noteGunSwitch();
            break;
        default:
            break;
    }
}

void BasicReport::noteBullet(engine::Ref* payload) {
    auto* shot = dynamic_cast<ShotBullet*>(payload);
    if (!shot || shot->getHitZombieId() < 1) return;
    const auto id = static_cast<unsigned>(shot->getHitZombieId());
    if (shot->isFatal()) noteFatal(id);
    if (shot->getHitArea() == HA_BODY)
        noteHit(id);
    else if (shot->getHitArea() == HA_HEAD)
        noteHeadShot(id);
}

void BasicReport::noteZombieGone(engine::Ref* payload) {
    auto* view = dynamic_cast<ZombieView*>(payload);
    if (!view) return;
    const BaseZombie* zombie = view->getZombie();
    const auto id = static_cast<unsigned>(zombie->getOrderIndex());
    if (isBrick(zombie->getRace()))
        noteBrickBreak(id);
    else if (!view->isObject())
        noteKill(id);
}

unsigned BasicReport::currentHealth() {
    const Shooter* shooter = GameData::getShooter();
    const double health = static_cast<double>(shooter ? shooter->getHp() : 0.f) + Player::getArmor();
    return static_cast<unsigned>(std::max<long long>(0, std::llround(health)));
}

void BasicReport::startRecording() {
    m_state = STATE_RECORDING;
    m_startTime = nowMs();
    noteBasicInfo();
    noteHp(currentHealth());
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false);
}

void BasicReport::endRecording() {
    m_state = STATE_ENDED;
    engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    int64_t seconds = 0;
    if (auto* mission = dynamic_cast<BattleMission*>(GameData::getCurrentMission())) {
        mission->setEndTime(WallClock::now());
        seconds = mission->getBattleTime();
    } else {
        seconds = (nowMs() - m_startTime) / 1000;
    }
    // A clock set back during the battle must not make a time no reader takes.
    m_header.battleTime =
        static_cast<int16_t>(std::clamp<int64_t>(seconds, 0, std::numeric_limits<int16_t>::max()));
    engine::RefPtr<BasicReport> keep(this);
    ReportManager::uploadReport(this);
}

void BasicReport::update(float dt) {
    if (m_state != STATE_RECORDING) return;
    if (nowMs() - m_startTime - m_lastStampTime > TIME_STAMP_GAP_MS) noteTime();
    m_meanFrameTime =
        (static_cast<float>(m_frameCount) * m_meanFrameTime + dt) / static_cast<float>(m_frameCount + 1);
    ++m_frameCount;
}

int64_t BasicReport::genStamp(EventType type, unsigned ext) {
    const int64_t t = nowMs() - m_startTime;
    int64_t x = 0;
    int64_t y = 0;
    if (m_sceneNode) {
        x = viewOffset(m_sceneNode->getPositionX(), m_sceneNode->getScaleX());
        y = viewOffset(m_sceneNode->getPositionY(), m_sceneNode->getScaleY());
    }
    const uint64_t stamp = ReportStamp::make(t, type, x, y, ext);
    addStamp(stamp, nowMs() - m_startTime, isActionEvent(type));
    return m_lastStampTime;
}

void BasicReport::addStamp(uint64_t stamp, int64_t time, bool action) {
    m_stamps.push_back(stamp);
    m_lastStampTime = time;
    if (action) m_lastActionTime = time;
}

void BasicReport::noteBasicInfo() {
    for (int slot = 0; slot < 2; ++slot) {
        SingleReport::Gun& gun = m_header.guns[slot];
        if (GunData* data = GameData::getSelectedGun(slot)) {
            gun.id = static_cast<uint8_t>(data->getGunID());
            gun.level = static_cast<uint8_t>(data->getLevel());
            gun.bullets = static_cast<int16_t>(data->getBulletInMagazineCount());
            gun.totalBullets = static_cast<int16_t>(data->getBulletCount());
        } else {
            gun = SingleReport::Gun{0, 0, 0, 0};
        }
    }
    m_header.gunSlot = static_cast<uint8_t>(GameData::getLastGunIndex());
    m_header.missionZombieSeed = RandomManager::getMissionZombieSeed();
    m_header.bossSeed = RandomManager::getBossSeed();
    m_header.version = SingleReport::REPORT_VERSION;
    m_header.name = Player::getPlayerName();
    const BaseMission* mission = GameData::getCurrentMission();
    m_header.sceneType = static_cast<int16_t>(mission ? mission->getSceneType() : 0);
    m_header.level = 0;
    m_header.battleTime = 0;
    m_header.maxArmor = Player::getMaxArmor();
    m_header.buffMask = static_cast<int16_t>(GameData::s_iBuffer);
}

bool BasicReport::genBinary(std::vector<uint8_t>& out) {
    const std::size_t headerLength = SingleReport::BASIC_INFO_BIN_LEN;
    out.assign(headerLength + 8 * m_stamps.size(), 0);
    if (m_header.genBinary(out.data()) < 0) {
        out.clear();
        return false;
    }
    for (std::size_t i = 0; i < m_stamps.size(); ++i)
        writeInt64(out.data(), static_cast<int>(headerLength + 8 * i), static_cast<int64_t>(m_stamps[i]));
    return true;
}
