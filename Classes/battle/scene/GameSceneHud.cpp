// The head-up display. For now one line of text at the top of the screen: hit points, armour,
// ammunition, heat and the mission's progress, kept current by the signals.
#include <algorithm>
#include <cstdio>

#include "battle/BaseMission.h"
#include "battle/Shooter.h"
#include "battle/gun/GameGun.h"
#include "battle/scene/GameScene.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "engine/labels/LabelBMFont.h"
#include "frame/FontConstant.h"

namespace {
constexpr float STATUS_SCALE = 0.6f;
constexpr float STATUS_TOP_MARGIN = 8.f;

std::string printed(const char* format, int a, int b = 0) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}
}  // namespace

void GameScene::createUI() {
    Player::resetUsedAidOrGrenade();
    m_statusLine = engine::LabelBMFont::create("", FontConstant::BMFONT_VURUVA_2014);
    if (m_statusLine && m_hudNode) {
        m_statusLine->setAnchorPoint(engine::Vec2(0.5f, 1.f));
        m_statusLine->setScale(STATUS_SCALE);
        m_statusLine->setPosition(m_windowSize.width / 2.f, m_windowSize.height - STATUS_TOP_MARGIN);
        m_hudNode->addChild(m_statusLine);
    }
    updateAidCount();
    updateGrenadeCount();
    updateHpBar();
    updateMissionProcess();
}

void GameScene::createBattleUI() {
    createUI();
}

void GameScene::updateHpBar() {
    if (Shooter* shooter = GameData::getShooter()) {
        const int hp = static_cast<int>(std::max(shooter->getHp(), 0.f) + 0.5f);
        m_hpText = printed("HP %d/%d", hp, static_cast<int>(shooter->getTotalHp() + 0.5f));
    }
    refreshStatusLine();
}

void GameScene::updateDefBar() {
    m_armourText = printed("ARMOUR %d/%d", Player::getArmor(), Player::getMaxArmor());
    refreshStatusLine();
}

void GameScene::updateAmmo() {
    if (m_currentGun) {
        const GunData* gun = m_currentGun->getGunData();
        m_ammoText = printed("AMMO %02d / %03d", gun->getBulletInMagazineCount(), gun->getBulletCount());
        if (m_reloading) m_ammoText += " RELOADING";
    }
    refreshStatusLine();
}

void GameScene::updateHeatBar() {
    if (m_currentGun) {
        GunData* gun = m_currentGun->getGunData();
        gun->calcOverHeatPercent();
        m_heatText = printed("HEAT %d%%", static_cast<int>(std::max(gun->getOverheatPercent(), 0.f)));
    }
    refreshStatusLine();
}

void GameScene::updateMissionProcess() {
    BaseMission* mission = GameData::getCurrentMission();
    if (!mission) return;
    const int total = mission->getProcessTotal();
    const int complete = mission->getProcessComplete();
    if (GameData::isVSGame()) {
        m_progressText = printed("TIME %02d:%02d", complete / 60, complete % 60);
    } else if (mission->getMissionType() == MT_SURVIVE) {
        const int left = std::max(total - complete, 0);
        m_progressText = printed("LEFT %02d:%02d", left / 60, left % 60);
    } else if (mission->getMissionType() == MT_BOSS) {
        const float share = total > 0 ? std::max(static_cast<float>(total - complete) / total, 0.f) : 0.f;
        m_progressText = printed("BOSS %d%%", static_cast<int>(share * 100.f + 0.5f));
    } else {
        m_progressText = printed("KILLS %d/%d", complete, total);
    }
    refreshStatusLine();
}

void GameScene::updateAidCount() {
    refreshStatusLine();
}

void GameScene::updateGrenadeCount() {
    refreshStatusLine();
}

void GameScene::refreshStatusLine() {
    if (!m_statusLine) return;
    std::string line;
    for (const std::string* part : {&m_hpText, &m_armourText, &m_ammoText, &m_heatText, &m_progressText}) {
        if (part->empty()) continue;
        if (!line.empty()) line += "   ";
        line += *part;
    }
    if (line != m_statusLine->getString()) m_statusLine->setString(line);
}
