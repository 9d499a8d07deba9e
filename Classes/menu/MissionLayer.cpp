/*
 * Builds the mission briefing once and refills it for each mission shown. init() creates the parts
 * with empty or zero values, and displayMission() then writes the texts, picture, stars and
 * rewards of one mission. m_missionIndex links the two halves: displayMission() stores it and
 * acceptCallback() makes that mission current. Closing and accepting are both passed to the parent
 * BackgroundLayer, which changes the screen.
 */
#include "menu/MissionLayer.h"

#include <cstdio>

#include "battle/BaseMission.h"
#include "battle/MissionManager.h"
#include "data/GameData.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/ui/MenuItem.h"
#include "frame/FontConstant.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "menu/BackgroundLayer.h"
#include "menu/MenuText.h"
#include "menu/MenuWidgets.h"

namespace {
const engine::Color3B TITLE_COLOUR(1, 254, 225);
const engine::Rect DESCRIPTION_CAPS(20.f, 17.f, 10.f, 32.f);
const engine::Rect REWARD_CAPS(14.f, 16.f, 5.f, 38.f);
const engine::Rect ACCEPT_CAPS(30.f, 33.f, 90.f, 25.f);
constexpr int Z_STARS = 220;
// Left offsets on the reward plate, 35 apart, to the right of the difficulty caption that starts
// at 30.
const float STAR_X[MissionLayer::STAR_COUNT] = {120.f, 155.f, 190.f};

// Passes a failed creation on as null; addChildItems() tests all the labels in one check.
engine::LabelBMFont* label(const std::string& text, float scale) {
    engine::LabelBMFont* made = engine::LabelBMFont::create(text, FontConstant::BMFONT_VURUVA_2014);
    if (made) made->setScale(scale);
    return made;
}
}  // namespace

MissionLayer* MissionLayer::create() {
    return engine::createWithInit<MissionLayer>();
}

bool MissionLayer::init() {
    if (!UILayer::init()) return false;
    // Opening a briefing makes the next battle a mission, even after a VS battle was set up.
    GameData::setBattleGame(false);
    if (!addChildItems()) return false;
    m_missionIndex = 0;
    return true;
}

// Works in two phases: the parts are created and checked first, then attached and laid out. Each
// node joins its parent before its layout call, because the call is given only the node and has to
// find the parent through it.
bool MissionLayer::addChildItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    m_background = resources->createSprite(this, "Images/ui/mission_accept_bg.png");
    m_titlePlate = resources->createSprite(this, "title_bg.png");
    m_titleLabel = label("", 1.f);
    engine::Sprite* closeIcon = resources->createSprite(this, "icon_close.png");
    char name[32];
    for (int i = 0; i < SCENE_COUNT; ++i) {
        // File names count from 1 and the array from 0: index 0 holds scene_01.png and index 5
        // holds scene_06.png.
        std::snprintf(name, sizeof name, "scene_%02d.png", i + 1);
        m_sceneFrames[i] = resources->createFrame(this, name);
    }
    m_descriptionPlate = Utils::createScale9("mission_desc_bg.png", DESCRIPTION_CAPS);
    m_descriptionLabel = label("", 0.7f);
    m_rewardPlate = Utils::createScale9("mission_reward_bg.png", REWARD_CAPS);
    m_difficultyLabel = label(MenuText::get("text_difficulty"), 0.7f);
    m_starFrame = resources->createFrame(this, "icon_star.png");
    m_greyStarFrame = resources->createFrame(this, "icon_star_grey.png");
    m_rewardLabel = label(MenuText::get("text_reward"), 0.7f);
    m_cashIcon = resources->createSprite(this, "cash_01.png");
    m_cashLabel = label("0", 0.7f);
    m_diamondIcon = resources->createSprite(this, "gold_01.png");
    m_diamondLabel = label("0", 0.7f);
    engine::Node* acceptImage = Utils::createScale9("btn_accept_bg.png", ACCEPT_CAPS);
    m_acceptLabel = label(MenuText::get("text_accept"), 0.8f);
    // Of the scene frames only the first is required, since the picture is created from it below.
    // The others may be null, and displayMission() checks for that before using one.
    if (!m_background || !m_titlePlate || !m_titleLabel || !closeIcon || !m_sceneFrames[0] ||
        !m_descriptionPlate || !m_descriptionLabel || !m_rewardPlate || !m_difficultyLabel || !m_starFrame ||
        !m_greyStarFrame || !m_rewardLabel || !m_cashIcon || !m_cashLabel || !m_diamondIcon ||
        !m_diamondLabel || !acceptImage || !m_acceptLabel)
        return false;

    addChild(m_background);
    LayoutUtil::layoutParentCenter(m_background);

    m_background->addChild(m_titlePlate);
    LayoutUtil::layoutParentTop(m_titlePlate, 0.f, 57.f);
    m_titleLabel->setColor(TITLE_COLOUR);
    m_titlePlate->addChild(m_titleLabel);
    LayoutUtil::layoutParentCenter(m_titleLabel, 0.f, 3.f);

    m_closeButton = MenuWidgets::closeButton(closeIcon, this, menu_selector(MissionLayer::closeCallback));
    if (!m_closeButton) return false;
    m_background->addChild(m_closeButton);
    LayoutUtil::layoutParentRightTop(m_closeButton, 10.f, 10.f);

    m_scenePicture = engine::Sprite::createWithSpriteFrame(m_sceneFrames[0]);
    if (!m_scenePicture) return false;
    m_background->addChild(m_scenePicture);
    LayoutUtil::layoutParentTop(m_scenePicture, 0.f, -32.f);

    m_descriptionPlate->setContentSize(engine::Size(530.f, 90.f));
    m_background->addChild(m_descriptionPlate);
    LayoutUtil::layoutParentLeftBottom(m_descriptionPlate, 40.f, 130.f);
    m_descriptionLabel->setAlignment(engine::TextHAlignment::LEFT);
    // Wrapped inside the plate, 20 units from each side.
    m_descriptionLabel->setLineWidth((530.f - 40.f) / 0.7f);
    m_descriptionPlate->addChild(m_descriptionLabel);
    LayoutUtil::layoutParentCenter(m_descriptionLabel);

    m_rewardPlate->setContentSize(engine::Size(420.f, 80.f));
    m_background->addChild(m_rewardPlate);
    LayoutUtil::layoutParentLeftBottom(m_rewardPlate, 40.f, 40.f);
    m_rewardPlate->addChild(m_difficultyLabel);
    LayoutUtil::layoutParentLeftTop(m_difficultyLabel, 30.f, -12.f);
    for (int i = 0; i < STAR_COUNT; ++i) {
        // The stars start lit; displayMission() gives each one its real frame.
        m_stars[i] = engine::Sprite::createWithSpriteFrame(m_starFrame);
        if (!m_stars[i]) return false;
        m_rewardPlate->addChild(m_stars[i], Z_STARS);
        LayoutUtil::layoutParentLeftTop(m_stars[i], STAR_X[i], -12.f);
    }
    m_rewardPlate->addChild(m_rewardLabel);
    LayoutUtil::layoutParentLeftTop(m_rewardLabel, 30.f, -42.f);
    m_cashIcon->setScale(0.65f);
    m_rewardPlate->addChild(m_cashIcon);
    // The reward row is a chain in which each node is placed from the one before: caption, cash
    // icon, cash number, diamond icon, diamond number. The calls must keep this order, or a node
    // would be placed from a neighbour that has not been positioned yet.
    LayoutUtil::layoutRight(m_cashIcon, m_rewardLabel, 20.f, 0.f);
    m_cashLabel->setColor(TITLE_COLOUR);
    m_rewardPlate->addChild(m_cashLabel);
    LayoutUtil::layoutRight(m_cashLabel, m_cashIcon, 20.f, 0.f);
    m_diamondIcon->setScale(0.65f);
    m_rewardPlate->addChild(m_diamondIcon);
    LayoutUtil::layoutRight(m_diamondIcon, m_cashLabel, 40.f, 0.f);
    m_diamondLabel->setColor(TITLE_COLOUR);
    m_rewardPlate->addChild(m_diamondLabel);
    LayoutUtil::layoutRight(m_diamondLabel, m_diamondIcon, 20.f, 0.f);

    // One image node serves both button states, so it is sized once, before the button is made
    // from it.
    acceptImage->setContentSize(engine::Size(110.f, 100.f));
    m_acceptButton = ScaleMenuItemSprite::create(acceptImage, acceptImage, this,
                                                 menu_selector(MissionLayer::acceptCallback));
    if (!m_acceptButton) return false;
    m_background->addChild(m_acceptButton);
    LayoutUtil::layoutParentRightBottom(m_acceptButton, -40.f, 26.f);
    m_acceptButton->addChild(m_acceptLabel);
    LayoutUtil::layoutParentCenter(m_acceptLabel, 0.f, 3.f);

    registerMenuItem(m_closeButton);
    registerMenuItem(m_acceptButton);
    return true;
}

// The index is stored before the lookup. When no mission is found there, the method returns and
// the popup keeps what it showed before. Needs the children that init() makes.
void MissionLayer::displayMission(int index) {
    m_missionIndex = index;
    BaseMission* mission = MissionManager::getInstance().getMissionByIndex(index);
    if (!mission) return;
    // Rescue is the default: any type other than MT_SURVIVE and MT_BOSS gets its texts.
    const char* title = "mission_rescue";
    const char* description = "mission_description_rescue";
    if (mission->getMissionType() == MT_SURVIVE) {
        title = "mission_survive";
        description = "mission_description_survive";
    } else if (mission->getMissionType() == MT_BOSS) {
        title = "mission_boss";
        description = "mission_description_boss";
    }
    m_titleLabel->setString(MenuText::get(title));
    // A new text changes the label's size, so it is centred again after each change.
    LayoutUtil::layoutParentCenter(m_titleLabel, 0.f, 3.f);
    m_descriptionLabel->setString(MenuText::get(description));
    LayoutUtil::layoutParentCenter(m_descriptionLabel);

    const int scene = static_cast<int>(mission->getSceneType());
    // The range test guards the array. A scene outside 0 to 5, or one whose frame did not load,
    // leaves the previous picture in place.
    if (scene >= 0 && scene < SCENE_COUNT && m_sceneFrames[scene])
        m_scenePicture->setDisplayFrame(m_sceneFrames[scene]);

    const int difficulty = mission->getMissionDifficulty();
    // Difficulty up to 1 lights one star, 2 and 3 light two, and 4 or more light three. For 3, lit
    // is 2, so stars 0 and 1 get the lit frame and star 2 the grey one.
    const int lit = difficulty <= 1 ? 1 : difficulty <= 3 ? 2 : 3;
    for (int i = 0; i < STAR_COUNT; ++i)
        m_stars[i]->setDisplayFrame(i < lit ? m_starFrame : m_greyStarFrame);

    m_cashLabel->setString(Utils::itoa(mission->getCashReward()));
    // The cash number can change width, so everything to its right moves with it: going from "950"
    // to "12000" pushes the diamond icon and its number along. The cash icon stays, as the caption
    // before it does not change.
    LayoutUtil::layoutRight(m_cashLabel, m_cashIcon, 20.f, 0.f);
    LayoutUtil::layoutRight(m_diamondIcon, m_cashLabel, 40.f, 0.f);
    m_diamondLabel->setString(Utils::itoa(mission->getCoinReward()));
    LayoutUtil::layoutRight(m_diamondLabel, m_diamondIcon, 20.f, 0.f);
}

void MissionLayer::closeCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    // The cast gives null when the parent is not a BackgroundLayer; the press then only clicks.
    if (auto* hub = dynamic_cast<BackgroundLayer*>(getParent())) hub->hideMission();
}

void MissionLayer::acceptCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    MissionManager& missions = MissionManager::getInstance();
    // The mission is recorded in both MissionManager and GameData before the hub switches to the
    // loadout, so that screen finds the choice already made.
    missions.setCurrentMissionIndex(static_cast<unsigned>(m_missionIndex));
    GameData::setCurrentMission(missions.getMissionByIndex(m_missionIndex));
    if (auto* hub = dynamic_cast<BackgroundLayer*>(getParent())) hub->switchToEquip();
}
