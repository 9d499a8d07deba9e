#include "menu/BackgroundLayer.h"

#include "battle/BaseMission.h"
#include "battle/MissionManager.h"
#include "battle/scene/GameScene.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/labels/LabelTTF.h"
#include "engine/nodes/Scene.h"
#include "frame/FontConstant.h"
#include "frame/SoundPlayer.h"
#include "menu/MenuButton.h"
#include "menu/MessageDialog.h"

namespace {
const engine::Color4B HUB_COLOUR(28, 52, 44, 255);
constexpr const char* TITLE = "Brindlecaskorn";
constexpr int HEART_BEATS = 9999;  // until cancelled
}  // namespace

BackgroundLayer* BackgroundLayer::create() {
    return engine::createWithInit<BackgroundLayer>();
}

BackgroundLayer::~BackgroundLayer() {
    if (GameData::s_backgroundLayer == this) GameData::s_backgroundLayer = nullptr;
}

bool BackgroundLayer::init() {
    if (!initWithColor(HUB_COLOUR)) return false;
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    if (!addChildItems()) return false;
    layout();
    GameData::s_backgroundLayer = this;
    return true;
}

bool BackgroundLayer::addChildItems() {
    m_title = engine::LabelTTF::create(TITLE, FontConstant::DEFAULT_TTFONT, TITLE_SIZE);
    const engine::Size buttonSize(BUTTON_WIDTH, BUTTON_HEIGHT);
    m_battleButton = MenuButton::create("Battle", buttonSize, [this] { startBattle(); });
    m_messageButton = MenuButton::create("Message", buttonSize, [this] { showMessage(); });
    m_musicButton = MenuButton::create("", buttonSize, [this] { switchMusic(); });
    m_heartBeatButton = MenuButton::create("", buttonSize, [this] { switchHeartBeat(); });
    if (!m_title || !m_battleButton || !m_messageButton || !m_musicButton || !m_heartBeatButton) return false;
    addChild(m_title);
    for (MenuButton* button : {m_battleButton, m_messageButton, m_musicButton, m_heartBeatButton}) {
        addChild(button);
        registerMenuItem(button);
    }
    updateCaptions();
    return true;
}

void BackgroundLayer::layout() {
    const engine::Size& size = getContentSize();
    const float x = size.width / 2.f;
    m_title->setPosition(x, size.height * 0.78f);
    m_battleButton->setPosition(x, size.height * 0.65f);
    m_messageButton->setPosition(x, size.height * 0.52f);
    m_musicButton->setPosition(x, size.height * 0.38f);
    m_heartBeatButton->setPosition(x, size.height * 0.24f);
}

void BackgroundLayer::onEnter() {
    BlockLayer::onEnter();
    GameData::s_isInUI = true;
    // The world map is read at launch after the hub is made.
    updateCaptions();
    SoundPlayer::play(SND_UI_BG, 1, 0);
}

void BackgroundLayer::onExit() {
    if (GameData::s_backgroundLayer == this) GameData::s_isInUI = false;
    BlockLayer::onExit();
}

void BackgroundLayer::startBattle() {
    MissionManager& missions = MissionManager::getInstance();
    BaseMission* mission = missions.getMissionByIndex(0);
    if (!mission) return;
    GameData::setBattleGame(false);
    missions.setCurrentMissionIndex(0);
    GameData::setCurrentMission(mission);
    GameData::resetGunMissionBullet();
    SoundPlayer::stopBGMusic();
    if (engine::Scene* battle = GameScene::scene()) engine::Director::getInstance()->replaceScene(battle);
}

void BackgroundLayer::showMessage() {
    MessageDialog* dialog = MessageDialog::create("Battles, missions and the armoury will open from here.");
    if (!dialog) return;
    // Its parent is the scene, so it covers the hub whole.
    getParent()->addChild(dialog, getZOrder() + 1);
}

void BackgroundLayer::switchMusic() {
    Player::setMusicEnabled(!Player::isMusicEnabled());
    updateCaptions();
}

void BackgroundLayer::switchHeartBeat() {
    m_heartBeating = !m_heartBeating;
    if (m_heartBeating)
        SoundPlayer::play(SND_HEART_BEAT, HEART_BEATS, 0);
    else
        SoundPlayer::cancel(SND_HEART_BEAT);
    updateCaptions();
}

void BackgroundLayer::updateCaptions() {
    static const char* const TYPES[] = {"rescue", "survive", "boss"};
    const BaseMission* mission = MissionManager::getInstance().getMissionByIndex(0);
    const int type = mission ? mission->getMissionType() : -1;
    m_battleButton->setCaption(type >= 0 && type <= 2 ? std::string("Battle: ") + TYPES[type] + " " +
                                                            std::to_string(mission->getMissionLevel())
                                                      : "Battle");
    m_musicButton->setCaption(Player::isMusicEnabled() ? "Music: on" : "Music: off");
    m_heartBeatButton->setCaption(m_heartBeating ? "Heart beat: on" : "Heart beat: off");
}
