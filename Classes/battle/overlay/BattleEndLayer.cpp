/*
 * Builds the end screen once from the game state and the current mission: a dimmed backdrop, a
 * title and a kill count. A finished touch then replaces the scene with the menu, at most once.
 */
#include "battle/overlay/BattleEndLayer.h"

#include <string>

#include "battle/BaseMission.h"
#include "data/GameData.h"
#include "data/LocalizationManager.h"
#include "engine/director/Director.h"
#include "engine/labels/LabelBMFont.h"
#include "frame/FontConstant.h"
#include "frame/LayoutUtil.h"
#include "menu/UIScene.h"

namespace {
const engine::Color3B TITLE_COLOUR(0, 255, 225);

std::string text(const char* key) {
    const char* found = LocalizationManager::getInstance()->getLocalizedString(key);
    // A missing translation shows its key, so the label never gets a null string.
    return found ? found : key;
}
}  // namespace

bool BattleEndLayer::init() {
    if (!initWithColor(engine::Color4B(0, 0, 0, DIM))) return false;
    const bool won = GameData::getGameState() == GAME_STATE_WON;
    const BaseMission* mission = GameData::getCurrentMission();
    m_title = engine::LabelBMFont::create(text(won ? "mission_success" : "mission_failed"),
                                          FontConstant::BMFONT_VURUVA_2014);
    // Without a mission the count reads 0.
    m_kills = engine::LabelBMFont::create(
        text("mission_kills") + std::string(": ") + std::to_string(mission ? mission->getTotalKill() : 0),
        FontConstant::BMFONT_VURUVA_2014);
    if (!m_title || !m_kills) return false;
    m_title->setColor(TITLE_COLOUR);
    m_title->setScale(1.5f);
    addChild(m_title);
    addChild(m_kills);
    LayoutUtil::layoutParentCenter(m_title, 0.f, 60.f);
    // Placed relative to the title, so the title has to be laid out first.
    LayoutUtil::layoutBottom(m_kills, m_title, 0.f, -30.f);
    return true;
}

void BattleEndLayer::onTouchEnded(engine::Touch* touch) {
    Layer::onTouchEnded(touch);
    // Further touches may arrive before the scene has gone; the flag keeps them from creating a
    // second menu.
    if (m_left) return;
    if (UIScene* menu = UIScene::createUI(-1)) {
        // Set only once a menu exists, so after a failure the next touch tries again.
        m_left = true;
        engine::Director::getInstance()->replaceScene(menu);
    }
}
