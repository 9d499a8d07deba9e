/*
 * Shows the player's rank, experience, energy, wins and name beside the scene of the next VS
 * mission, and leads from there to the equip panel. init refreshes the energy, builds the tree
 * and, while energy is below its maximum, schedules update to run the countdown and redraw the
 * bar. The figures come from Player, which stays the owner of the energy and its clock. Starting
 * checks the energy but does not spend it: too little opens a paid refill dialog, whose
 * confirmation arrives in refillCallback. Panel changes go through the hub, found as this layer's
 * parent.
 */
#include "vs/MultiplayerLayer.h"

#include <algorithm>
#include <cstdio>

#include "battle/BaseMission.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "data/WallClock.h"
#include "engine/base/Create.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/EditBox.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "frame/widgets/ZombieTextBox.h"
#include "menu/BackgroundLayer.h"
#include "menu/HubPanel.h"
#include "menu/MenuText.h"
#include "menu/MenuWidgets.h"
#include "vs/BattleMission.h"
#include "vs/VsLabels.h"

namespace {
const engine::Color3B TITLE_COLOUR(1, 254, 225);
const engine::Color3B EXPERIENCE_COLOUR(106, 208, 255);
const engine::Color3B ENERGY_COLOUR(60, 142, 4);
const engine::Rect INFO_CAPS(20.f, 17.f, 10.f, 32.f);
const engine::Rect BAR_FRAME_CAPS(5.f, 6.f, 12.f, 12.f);
const engine::Rect EXPERIENCE_CAPS(5.f, 4.f, 28.f, 4.f);
const engine::Rect ENERGY_CAPS(4.f, 4.f, 5.f, 10.f);
const engine::Rect NAME_CAPS(15.f, 20.f, 7.f, 20.f);
const engine::Size NAME_SIZE(200.f, 50.f);
// Serves both as the printed maximum and as the value at which the experience bar is full.
constexpr int EXPERIENCE_MAX = 100;
// The priced dialog's currency.
constexpr int COST_DIAMONDS = 1;

// The three labels "value / maximum" in a bar frame, from left (310, 0) on.
void placeNumbers(engine::Node* value, engine::Node* slash, engine::Node* maximum) {
    // The slash hangs on the value and the maximum on the slash, so the order matters, and the
    // three must be placed again when the value changes width, as from 9 to 10.
    LayoutUtil::layoutParentLeft(value, 310.f, 0.f);
    LayoutUtil::layoutRight(slash, value, 3.f, 0.f);
    LayoutUtil::layoutRight(maximum, slash, 3.f, 0.f);
}
}  // namespace

MultiplayerLayer* MultiplayerLayer::create() {
    return engine::createWithInit<MultiplayerLayer>();
}

bool MultiplayerLayer::init() {
    if (!UILayer::init()) return false;
    // The energy is brought up to date before anything shows it.
    Player::resetStamina();
    // Must come before the countdown is touched, because the label is created in there.
    if (!addChildItems()) return false;
    // Per-frame updates are needed only while energy is still missing; at full energy the label is
    // hidden and nothing is scheduled.
    if (Player::getCurrentStamina() < Player::getFullStamina()) {
        m_countdown->setString(getRestoreTimeText());
        m_counting = true;
        scheduleUpdate();
    } else {
        m_countdown->setVisible(false);
    }
    return true;
}

// Seconds left in the running period: its start plus RESTORE_SECONDS, less the present time. If it
// began 100 seconds ago, RESTORE_SECONDS - 100 remain. Zero or less means that at least one whole
// period has passed.
int64_t MultiplayerLayer::getRestoreTime() {
    return Player::getCurrentStaminaTime() - WallClock::now() + RESTORE_SECONDS;
}

std::string MultiplayerLayer::getRestoreTimeText() {
    // An overdue period shows as (00:00) and not as a negative time.
    const int64_t seconds = std::max<int64_t>(0, getRestoreTime());
    char text[32];
    // 125 seconds become "(02:05)". Minutes are not carried into hours, so 3700 seconds would read
    // "(61:40)".
    std::snprintf(text, sizeof text, "(%02d:%02d)", static_cast<int>(seconds / 60),
                  static_cast<int>(seconds % 60));
    return text;
}

// Sizes a stretched bar to its share of BAR_WIDTH: 25 of 100 gives a quarter. Below BAR_MIN_WIDTH
// the sprite keeps that minimum size and is squeezed by its scale instead, so a share half as wide
// as the minimum gets scale 0.5. The drawn width is right in both cases, and under
// BAR_VISIBLE_WIDTH the bar is hidden.
void MultiplayerLayer::applyBarRule(engine::Node* bar, float value, float maximum) {
    // A maximum of zero counts as an empty bar, which avoids the division.
    const float width = maximum > 0.f ? value / maximum * BAR_WIDTH : 0.f;
    bar->setContentSize(engine::Size(std::max(width, BAR_MIN_WIDTH), BAR_HEIGHT));
    // Set on every call, so a bar that grows past the minimum gets its full scale back.
    bar->setScaleX(width < BAR_MIN_WIDTH ? width / BAR_MIN_WIDTH : 1.f);
    bar->setScaleY(1.f);
    bar->setVisible(width >= BAR_VISIBLE_WIDTH);
}

// Creates the pictures and labels first, tests them together, and only then attaches them from the
// background outwards. The two buttons are made on the way and checked one by one, so a failure
// there returns false with part of the tree already attached; init then fails too.
bool MultiplayerLayer::addChildItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    m_background = resources->createSprite(this, "Images/ui/mission_accept_bg.png");
    engine::Sprite* titlePlate = resources->createSprite(this, "title_bg.png");
    engine::LabelBMFont* title = VsLabels::bitmap(MenuText::get("title_multiplayer"), 1.f, TITLE_COLOUR);
    engine::Sprite* closeIcon = resources->createSprite(this, "icon_close.png");
    // The mission has to be set up before its scene is read below. The matching box later reads
    // its scene from the same GameData mission.
    GameData::initBattleMission();
    int scene = 0;
    if (BattleMission* mission = GameData::getBattleMission())
        scene = static_cast<int>(mission->getSceneType());
    char sceneName[32];
    // Scene types count from 0 and picture names from 1: type 0 loads scene_01.png, type 9 loads
    // scene_10.png.
    std::snprintf(sceneName, sizeof sceneName, "scene_%02d.png", scene + 1);
    m_scenePicture = resources->createSprite(this, sceneName);
    m_infoBox = Utils::createScale9("mission_desc_bg.png", INFO_CAPS);
    engine::Sprite* star = resources->createSprite(this, "icon_star.png");
    engine::LabelBMFont* rankCaption = VsLabels::bitmap(MenuText::get("text_rank"), 0.75f);
    engine::LabelBMFont* rank = VsLabels::bitmap(Utils::itoa(Player::getBattleRank()), 0.75f);
    m_experienceFrame = Utils::createScale9("profile_progress_bg.png", BAR_FRAME_CAPS);
    m_experienceBar = Utils::createScale9("progress_blue.png", EXPERIENCE_CAPS);
    engine::LabelBMFont* experience =
        VsLabels::bitmap(Utils::itoa(Player::getCurrentRankExp()), 0.6f, EXPERIENCE_COLOUR);
    engine::LabelBMFont* experienceSlash = VsLabels::bitmap("/", 0.6f, EXPERIENCE_COLOUR);
    engine::LabelBMFont* experienceMax =
        VsLabels::bitmap(Utils::itoa(EXPERIENCE_MAX), 0.6f, EXPERIENCE_COLOUR);
    engine::Sprite* energyIcon = resources->createSprite(this, "energy.png");
    engine::LabelBMFont* energyCaption = VsLabels::bitmap(MenuText::get("text_energy"), 0.75f);
    m_energyFrame = Utils::createScale9("profile_progress_bg.png", BAR_FRAME_CAPS);
    m_energyBar = Utils::createScale9("profile_progress.png", ENERGY_CAPS);
    m_energyLabel = VsLabels::bitmap(Utils::itoa(Player::getCurrentStamina()), 0.6f, ENERGY_COLOUR);
    m_energySlash = VsLabels::bitmap("/", 0.6f, ENERGY_COLOUR);
    m_energyMax = VsLabels::bitmap(Utils::itoa(Player::getFullStamina()), 0.6f, ENERGY_COLOUR);
    // Starts empty; init either fills it or hides it.
    m_countdown = VsLabels::bitmap("", 0.7f);
    engine::Scale9Sprite* nameField = Utils::createScale9("name_bg.png", NAME_CAPS);
    engine::Scale9Sprite* nameBack = Utils::createScale9("name_bg.png", NAME_CAPS);
    engine::Scale9Sprite* winsBox = Utils::createScale9("win_bg.png", NAME_CAPS);
    engine::LabelBMFont* winsCaption = VsLabels::bitmap(MenuText::get("text_win"), 0.8f, TITLE_COLOUR);
    engine::LabelBMFont* wins = VsLabels::bitmap(Utils::itoa(Player::getBattleWon()), 0.8f);
    engine::Sprite* startImage = resources->createSprite(this, "btn_accept_bg.png");
    engine::LabelBMFont* startCaption = VsLabels::bitmap(MenuText::get("text_accept"), 0.8f);
    engine::Sprite* costIcon = resources->createSprite(this, "energy.png");
    engine::LabelBMFont* cost = VsLabels::bitmap(Utils::itoa(Player::getStaminaCost()), 0.7f);
    m_nameBox = ZombieTextBox::create();
    // One test covers everything created above, so the code below can use these pointers without
    // further checks.
    if (!m_background || !titlePlate || !title || !closeIcon || !m_scenePicture || !m_infoBox || !star ||
        !rankCaption || !rank || !m_experienceFrame || !m_experienceBar || !experience || !experienceSlash ||
        !experienceMax || !energyIcon || !energyCaption || !m_energyFrame || !m_energyBar || !m_energyLabel ||
        !m_energySlash || !m_energyMax || !m_countdown || !nameField || !nameBack || !winsBox ||
        !winsCaption || !wins || !startImage || !startCaption || !costIcon || !cost || !m_nameBox)
        return false;

    addChild(m_background);
    LayoutUtil::layoutParentCenter(m_background, 0.f, -30.f);
    m_background->addChild(titlePlate);
    LayoutUtil::layoutParentTop(titlePlate, 0.f, 57.f);
    titlePlate->addChild(title);
    LayoutUtil::layoutParentCenter(title, 0.f, 3.f);

    m_closeButton = MenuWidgets::closeButton(closeIcon, this, menu_selector(MultiplayerLayer::closeCallback));
    if (!m_closeButton) return false;
    m_background->addChild(m_closeButton);
    LayoutUtil::layoutParentRightTop(m_closeButton, 10.f, 10.f);

    m_background->addChild(m_scenePicture);
    LayoutUtil::layoutParentTop(m_scenePicture, 0.f, -32.f);

    m_infoBox->setContentSize(engine::Size(530.f, 100.f));
    m_background->addChild(m_infoBox);
    LayoutUtil::layoutParentLeftBottom(m_infoBox, 40.f, 125.f);
    m_infoBox->addChild(star);
    LayoutUtil::layoutParentRightTop(star, -95.f, -20.f);
    star->addChild(rankCaption);
    LayoutUtil::layoutParentLeft(rankCaption, 30.f, 0.f);
    star->addChild(rank);
    LayoutUtil::layoutParentLeft(rank, 85.f, 0.f);

    // The frame is as wide as a full bar, so the bar's share can be read against it.
    m_experienceFrame->setContentSize(engine::Size(BAR_WIDTH, 20.f));
    m_infoBox->addChild(m_experienceFrame);
    LayoutUtil::layoutParentLeftTop(m_experienceFrame, 15.f, -25.f);
    applyBarRule(m_experienceBar, static_cast<float>(Player::getCurrentRankExp()),
                 static_cast<float>(EXPERIENCE_MAX));
    m_experienceFrame->addChild(m_experienceBar);
    LayoutUtil::layoutParentLeft(m_experienceBar, 1.f, 0.f);
    m_experienceFrame->addChild(experience);
    m_experienceFrame->addChild(experienceSlash);
    m_experienceFrame->addChild(experienceMax);
    placeNumbers(experience, experienceSlash, experienceMax);

    m_infoBox->addChild(energyIcon);
    LayoutUtil::layoutParentRightTop(energyIcon, -95.f, -63.f);
    energyIcon->addChild(energyCaption);
    LayoutUtil::layoutParentLeft(energyCaption, 25.f, 5.f);
    m_energyFrame->setContentSize(engine::Size(BAR_WIDTH, 20.f));
    m_infoBox->addChild(m_energyFrame);
    LayoutUtil::layoutParentLeftTop(m_energyFrame, 15.f, -60.f);
    m_energyFrame->addChild(m_energyBar);
    m_energyFrame->addChild(m_energyLabel);
    m_energyFrame->addChild(m_energySlash);
    m_energyFrame->addChild(m_energyMax);
    // Needs the bar and its labels to be children of the frame already, since it places them
    // relative to their parent.
    updateEnergy();

    m_infoBox->addChild(m_countdown);
    LayoutUtil::layoutParentBottom(m_countdown, 0.f, -30.f);

    // The backgrounds, sizes and length limit are handed over before createTextBox, and the edit
    // field is asked for only after it.
    m_nameBox->setTextEditBg(nameField);
    m_nameBox->setBoxBg(nameBack);
    m_nameBox->setEditBoxBgSize(NAME_SIZE);
    m_nameBox->setEditBoxSize(NAME_SIZE);
    m_nameBox->setMaxLength(5);
    m_nameBox->createTextBox();
    m_nameBox->setContentSize(NAME_SIZE);
    // Without an edit field the panel still works and merely shows no name.
    if (engine::EditBox* field = m_nameBox->getEditBox()) {
        field->setFont("Arial", 22.f);
        field->setText(Player::getPlayerName());
        // The panel only shows the name; the name popup changes it.
        field->setEnabled(false);
    }
    m_background->addChild(m_nameBox);
    LayoutUtil::layoutParentLeftBottom(m_nameBox, 40.f, 35.f);

    winsBox->setContentSize(engine::Size(150.f, 50.f));
    m_background->addChild(winsBox);
    // Stands to the right of the name box, so that box must have its size and place first.
    LayoutUtil::layoutRight(winsBox, m_nameBox, 20.f, 0.f);
    winsBox->addChild(winsCaption);
    LayoutUtil::layoutParentLeft(winsCaption, 20.f, 0.f);
    winsBox->addChild(wins);
    LayoutUtil::layoutParentLeft(wins, 80.f, 0.f);

    m_startButton = ScaleMenuItemSprite::create(startImage, startImage, this,
                                                menu_selector(MultiplayerLayer::startCallback));
    if (!m_startButton) return false;
    m_background->addChild(m_startButton);
    LayoutUtil::layoutParentRightBottom(m_startButton, -40.f, 20.f);
    // The caption, the energy icon and the cost are children of the button and move and scale with
    // it.
    m_startButton->addChild(startCaption);
    LayoutUtil::layoutParentLeft(startCaption, 20.f, 2.f);
    m_startButton->addChild(costIcon);
    LayoutUtil::layoutParentLeft(costIcon, 88.f, 0.f);
    m_startButton->addChild(cost);
    LayoutUtil::layoutParentLeft(cost, 103.f, 3.f);

    // Registered at the very end, when both buttons exist and are in the tree.
    registerMenuItem(m_closeButton);
    registerMenuItem(m_startButton);
    return true;
}

// Redraws the energy from Player's present values. Used while building, on each refill over time
// and after a paid one, so it must be safe to repeat.
void MultiplayerLayer::updateEnergy() {
    applyBarRule(m_energyBar, static_cast<float>(Player::getCurrentStamina()),
                 static_cast<float>(Player::getFullStamina()));
    // The bar's size may just have changed, so it is aligned to the left edge of the frame again.
    LayoutUtil::layoutParentLeft(m_energyBar, 0.f, 0.f);
    m_energyLabel->setString(Utils::itoa(Player::getCurrentStamina()));
    placeNumbers(m_energyLabel, m_energySlash, m_energyMax);
}

// Runs only while scheduled by init. A period that ends is credited first; if that fills the
// energy, the next call finds it full and ends the updates.
void MultiplayerLayer::update(float) {
    // Energy can also become full from outside this method, as through refillCallback, so the test
    // comes before any clock work.
    if (Player::getCurrentStamina() >= Player::getFullStamina()) {
        updateEnergy();
        unscheduleUpdate();
        m_counting = false;
        return;
    }
    if (getRestoreTime() <= 0) {
        // Every whole period since the clock started counts, also those spent away with the panel
        // open; the remainder keeps running.
        Player::resetStamina();
        updateEnergy();
    }
    // Read after a possible credit, so the text already belongs to the new period.
    m_countdown->setString(getRestoreTimeText());
}

void MultiplayerLayer::closeCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    // Last statement on purpose: the hub may remove this panel in the call.
    if (auto* hub = dynamic_cast<BackgroundLayer*>(getParent())) hub->hideMultiplayer();
}

// Has three ways out: no hub, too little energy, or a switch to the equip panel. The energy is
// only compared here; the matching box has it paid when the battle begins.
void MultiplayerLayer::startCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    // Disabled first so that a second tap cannot start another switch; each path that stays on
    // this panel enables it again.
    m_startButton->setEnabled(false);
    auto* hub = dynamic_cast<BackgroundLayer*>(getParent());
    if (!hub) {
        m_startButton->setEnabled(true);
        return;
    }
    // Energy equal to the cost is enough: with a cost of 2, an energy of 2 goes on and 1 opens the
    // dialog.
    if (Player::getCurrentStamina() < Player::getStaminaCost()) {
        m_startButton->setEnabled(true);
        // Confirming the dialog calls refillCallback on this panel, so the panel has to stay alive
        // while the dialog is open.
        hub->showDialog(MenuText::get("energy_refill").c_str(), COST_DIAMONDS, Player::getStamiaRestoreGold(),
                        this, callfunc_selector(MultiplayerLayer::refillCallback), false, nullptr);
        return;
    }
    // Returns nothing, so success is read from the hub's current panel. After a successful switch
    // only the hub and Player are used, no member of this panel.
    hub->switchToEquip();
    // A start the hub dropped (a transition still ran) leaves the button usable.
    if (hub->getPanel() != PANEL_EQUIP) {
        m_startButton->setEnabled(true);
        return;
    }
    // Reached only once the equip panel is current, so the guide is not shown for a dropped start.
    if (!Player::isBattleGuideFinished()) hub->showGuideBattle();
}

// The answer to a confirmed refill. Success redraws the energy and goes straight on to the equip
// panel, sparing the player a second tap on start; otherwise the hub decides what follows.
void MultiplayerLayer::refillCallback() {
    auto* hub = dynamic_cast<BackgroundLayer*>(getParent());
    if (Player::restoreStamina()) {
        // Done before the switch, while this panel's labels are certain to exist; it needs no hub.
        updateEnergy();
        if (hub) hub->switchToEquip();
    } else if (hub) {
        hub->hideMultiPlayerOnOK();
    }
}
