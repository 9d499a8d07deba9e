// The hub's server-backed steps between the map and the VS screens: the battle marker, the
// registration, the player-name button, the ranking refresh with the last-week reward popups, and
// the reply of the login bonus claim.
#include "data/Player.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Log.h"
#include "engine/labels/LabelTTF.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/FontConstant.h"
#include "frame/GameConstants.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "menu/BackgroundLayer.h"
#include "menu/MenuText.h"
#include "menu/guide/RestrictLayer.h"
#include "net/CmdSender.h"
#include "net/ErrorNO.h"
#include "net/NetworkUpdater.h"
#include "vs/RankLayer2.h"

namespace {
constexpr const char* TAG = "BackgroundLayer";
constexpr float NAME_BUTTON_SCALE = 0.85f;
constexpr int Z_NAME_PLATE = 220;
constexpr int Z_RANK_PANEL = 21;
constexpr float NAME_FONT_SIZE = 24.f;
const engine::Rect NAME_PLATE_CAPS(16.f, 16.f, 1.f, 10.f);
const engine::Size NAME_PLATE_SIZE(185.f, 39.f);
// Last week's friends places 1 to 3 open a reward popup, and world places 1 to 5 do. Both limits
// are inclusive.
constexpr int FRIENDS_REWARD_RANKS = 3;
constexpr int WORLD_REWARD_RANKS = 5;
}  // namespace

// The counter goes up at once, not when the action first runs, so the transition counts from the
// moment of the call. When the delay ends, endLayerSwitching() comes before then, so the follow-up
// starts with this transition already closed. An empty then is accepted and leaves just the wait.
void BackgroundLayer::beginSwitchingThen(float duration, std::function<void()> then) {
    ++m_switchingCount;
    runAction(
        engine::Sequence::create({engine::DelayTime::create(duration), engine::CallFunc::create([this, then] {
                                      endLayerSwitching();
                                      if (then) then();
                                  })}));
}

// ---- Battle entry --------------------------------------------------------------------------------

void BackgroundLayer::multiplayerCallback(engine::Ref*) {
    if (!Player::isBattleModeUnlocked()) {
        showMultiLockedLayer(MenuText::get("multi_locked").c_str());
        return;
    }
    // Set before the ping goes out, because isServerAccessibleCallback also answers the check
    // started in initDiscount and tells the two requests apart by their flags alone.
    m_battleEntryPending = true;
    CmdSender::getInstance()->isServerAccessible(
        this, static_cast<CmdSender::SEL_PingHandler>(&BackgroundLayer::isServerAccessibleCallback));
}

// One reply serves one request. The tutorial check of initDiscount is looked at first, then a
// press of the battle button; with both flags set, the battle entry stays pending until another
// reply. Each flag is cleared before its step starts, and a reply that finds neither flag set
// opens nothing.
void BackgroundLayer::isServerAccessibleCallback(bool reachable) {
    if (reachable) {
        engine::log(TAG, "Accessible");
        if (m_networkCheckPending) {
            m_networkCheckPending = false;
            showGuide(nullptr, GT_BATTLE);
        } else if (m_battleEntryPending) {
            m_battleEntryPending = false;
            // The tutorial step comes up only when all three tests fail: back key free, mode
            // unlocked, guide unfinished. While a step is up, showGuide has blocked the back key,
            // so a battle press made then goes on to the registration or the VS screen instead of
            // starting the same step again.
            if (m_backKeyBlocked || !Player::isBattleModeUnlocked() || Player::isBattleGuideFinished()) {
                // A player without an ID registers first. The registration reply calls
                // multiplayerCallback again, and that second pass finds an ID and goes past this
                // branch.
                if (Player::getPlayerID().empty())
                    registerUser(AFTER_REGISTER_ENTER_BATTLE);
                else if (GameConstants::DEBUG_ON)
                    showReportTestLayer();
                else
                    showMultiplayer();
            } else {
                showGuide(nullptr, GT_BATTLE);
            }
        }
        return;
    }
    engine::log(TAG, "not Accessible");
    // initDiscount blocks the back key before its ping and relies on the reply to settle the
    // matter. With no server no tutorial step follows, so the block has to be lifted here.
    m_backKeyBlocked = false;
    if (m_networkCheckPending) {
        m_networkCheckPending = false;
    } else if (m_battleEntryPending) {
        // Only a press of the battle button gets the error popup; the automatic check above fails
        // silently. A step still on screen is taken down before the popup opens.
        if (m_guide) removeGuideLayer();
        m_battleEntryPending = false;
        showMultiLockedLayer(MenuText::get("connection_error").c_str());
    }
}

void BackgroundLayer::registerUser(ACTION_AFTER_REGISTER action) {
    // Kept for registerNetworkCallback, which reads it when the reply arrives. Only the battle
    // entry is continued from there; the rank panel is opened through the updater's final callback
    // set below.
    m_afterRegister = action;
    CmdSender* sender = CmdSender::getInstance();
    RegisterCmd* cmd = sender->getRegisterCmd();
    cmd->setCallBackParams(this, cmd_selector(BackgroundLayer::registerNetworkCallback));
    NetworkUpdater* updater = NetworkUpdater::getInstance();
    if (action == AFTER_REGISTER_SHOW_RANK)
        updater->setFinalCallBackParams(this, callfunc_selector(BackgroundLayer::showRank2));
    // A refused send deletes the command; the rank panel must not open after some later batch.
    if (!sender->sendCommands(1, cmd) && action == AFTER_REGISTER_SHOW_RANK) updater->clearFinalCallBack();
}

// Takes over the command and deletes it on both paths. The output was obtained from the command,
// so nothing may read out after the delete.
void BackgroundLayer::registerNetworkCallback(Cmd* cmd) {
    const RegisterCmdOutput* out = static_cast<RegisterCmd*>(cmd)->getOutput();
    // A reply without an account would start the battle entry, and so the registration, again.
    if (out->errorNO == ERRNO_OK && !out->playerID.empty() && !out->password.empty()) {
        // Both values must be stored before multiplayerCallback runs, since the way to the battle
        // tests the player ID and an empty one would lead back to registerUser.
        Player::setPlayerID(out->playerID);
        Player::setPassword(out->password);
        if (m_afterRegister == AFTER_REGISTER_ENTER_BATTLE) multiplayerCallback(nullptr);
        setBanner(false);
        // The block belongs to the battle tutorial that follows; without one nothing would lift it.
        if (!Player::isBattleGuideFinished()) m_backKeyBlocked = true;
    } else {
        engine::log(TAG, "the registration was refused (%d)", out->errorNO);
    }
    delete cmd;
}

// ---- Rankings ------------------------------------------------------------------------------------

void BackgroundLayer::refreshRankLists() {
    // Four requests travel as one batch. Each has a callback that stores its own part of the
    // answer, and the final callback then opens or reloads the panel from what was stored, so the
    // panel code reads no command itself.
    CmdSender* sender = CmdSender::getInstance();
    GetLastWeekWorldRankCmd* world = sender->getGetLastWeekWorldRankCmd();
    world->setCallBackParams(this, cmd_selector(BackgroundLayer::getLastWeekWorldRankNetworkCallback));
    GetLastWeekRankCmd* friends = sender->getGetLastWeekRankCmd();
    friends->setCallBackParams(this, cmd_selector(BackgroundLayer::getLastWeekRankNetworkCallback));
    GetHistoryRankCmd* history = sender->getGetHistoryRankCmd();
    history->setCallBackParams(this, cmd_selector(BackgroundLayer::getHistoryRankNetworkCallback));
    GetWeeklyRankCmd* weekly = sender->getGetWeeklyRankCmd();
    weekly->setCallBackParams(this, cmd_selector(BackgroundLayer::getWeeklyRankNetworkCallback));
    NetworkUpdater* updater = NetworkUpdater::getInstance();
    updater->setFinalCallBackParams(this,
                                    callfunc_selector(BackgroundLayer::refreshRankListsNetworkCallback2));
    // The leading 4 is the number of commands that follow and has to change along with the list.
    // After a refused send the final callback is withdrawn, so that a later, unrelated batch does
    // not open the panel.
    if (!sender->sendCommands(4, world, friends, history, weekly)) updater->clearFinalCallBack();
}

void BackgroundLayer::getLastWeekWorldRankNetworkCallback(Cmd* cmd) {
    engine::log(TAG, "getLastWeekRankWorldNetworkCallback()");
    const GetLastWeekWorldRankCmdOutput* out = static_cast<GetLastWeekWorldRankCmd*>(cmd)->getOutput();
    // On an error the earlier rank, reward and picked values stay as they were. The three are
    // replaced together, so they describe the same reply.
    if (out->errorNO == ERRNO_OK) {
        s_lastWeekWorldRank = out->rank;
        s_lastWeekWorldReward = out->reward;
        s_lastWeekWorldPicked = out->picked;
    }
    delete cmd;
}

void BackgroundLayer::getLastWeekRankNetworkCallback(Cmd* cmd) {
    engine::log(TAG, "getLastWeekRankNetworkCallback()");
    const GetLastWeekRankCmdOutput* out = static_cast<GetLastWeekRankCmd*>(cmd)->getOutput();
    if (out->errorNO == ERRNO_OK) {
        s_lastWeekFriendsRank = out->rank;
        s_lastWeekFriendsReward = out->reward;
        s_lastWeekFriendsPicked = out->picked;
    }
    delete cmd;
}

void BackgroundLayer::getHistoryRankNetworkCallback(Cmd* cmd) {
    engine::log(TAG, "getHistoryRankNetworkCallback()");
    GetHistoryRankCmdOutput* out = static_cast<GetHistoryRankCmd*>(cmd)->getOutput();
    // The list is moved out rather than copied, which is why out is not const here. The emptied
    // output goes away with the command on the next line. On an error the panel keeps the list it
    // had.
    if (out->errorNO == ERRNO_OK) RankLayer2::s_playerHistoryRankInfos = std::move(out->ranks);
    delete cmd;
}

void BackgroundLayer::getWeeklyRankNetworkCallback(Cmd* cmd) {
    engine::log(TAG, "getWeeklyRankNetworkCallback()");
    GetWeeklyRankCmdOutput* out = static_cast<GetWeeklyRankCmd*>(cmd)->getOutput();
    if (out->errorNO == ERRNO_OK) RankLayer2::s_playerRankInfos = std::move(out->ranks);
    delete cmd;
}

void BackgroundLayer::refreshRankListsNetworkCallback2() {
    // During a transition no panel is opened or reloaded. The lists have been stored by then, so
    // the next refresh that gets through starts from them or from newer ones.
    if (switching()) return;
    // An open panel is only reloaded: there is no second panel, no new animation and no further
    // reward popup.
    if (m_rankLayer) {
        m_rankLayer->reloadData();
        return;
    }
    m_rankLayer = RankLayer2::create();
    // The cover goes up only after this test, so a failed creation does not leave the map covered
    // with nothing on top. The pointer stays null, and the next refresh tries again.
    if (!m_rankLayer) return;
    showBackgroundCover();
    addChild(m_rankLayer, Z_RANK_PANEL);
    centre(m_rankLayer);
    m_rankLayer->setScale(0.01f);
    m_rankLayer->runAction(
        engine::Sequence::create({engine::EaseOut::create(engine::ScaleTo::create(0.2f, 1.f), 2.f),
                                  engine::EaseIn::create(engine::ScaleTo::create(0.1f, 1.f), 1.5f)}));
    // The reward popup may open only once the panel's own transition has ended.
    beginSwitchingThen(POP_TIME, [this] { rankLayerWeeklyRewardCallback(); });
    m_panel = PANEL_RANK;
}

// At most one popup opens per call, with the friends reward first. For example, an unpicked
// friends rank of 3 opens its popup and the world reward is not looked at, while a friends rank of
// 4, or one already picked, passes the turn to the world check.
void BackgroundLayer::rankLayerWeeklyRewardCallback() {
    if (!s_lastWeekFriendsPicked && s_lastWeekFriendsRank >= 1 &&
        s_lastWeekFriendsRank <= FRIENDS_REWARD_RANKS)
        showWeeklyRewardLayer(s_lastWeekFriendsRank, s_lastWeekFriendsReward);
    else
        rankLayerWeeklyWorldRewardCallback();
}

void BackgroundLayer::rankLayerWeeklyWorldRewardCallback() {
    // The lower bound turns away 0 and negative ranks. An unpicked rank of 5 still gets the popup
    // and 6 gets nothing.
    if (!s_lastWeekWorldPicked && s_lastWeekWorldRank >= 1 && s_lastWeekWorldRank <= WORLD_REWARD_RANKS)
        showWeeklyWorldRewardLayer(s_lastWeekWorldRank, s_lastWeekWorldReward);
}

// ---- The login reward ----------------------------------------------------------------------------

void BackgroundLayer::rewardNetworkCallback(Cmd* cmd) {
    const GetDailyLoginRewardCmdOutput* out = static_cast<GetDailyLoginRewardCmd*>(cmd)->getOutput();
    if (out->errorNO == ERRNO_OK) {
        // With picked false, this claim is the one that grants the reward. With picked true the
        // reward was taken before, so it is not added a second time and the sound plays once. Both
        // cases mark the day as done, which keeps initDiscount from showing the bonus again.
        if (!out->picked) {
            // Both plays in one call: a second play inside the sound's 1 ms gap would be lost.
            SoundPlayer::play(SND_ADD_MONEY, 2, 0);
            Player::getDailyReward();
        } else {
            SoundPlayer::play(SND_ADD_MONEY, 1, 0);
        }
        Player::setDailyRewardAchieved(true);
    }
    // These steps run after an error too, so the bonus window closes either way. The day is not
    // marked then, and initDiscount can offer the bonus at a later entry.
    refreshValue();
    delete cmd;
    hideLoginBonus();
}

// ---- The name button -----------------------------------------------------------------------------

void BackgroundLayer::initNamePanel() {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* plate = resources->createSprite(this, "namelabelbg.png");
    engine::Scale9Sprite* box = Utils::createScale9("level_bg.png", NAME_PLATE_CAPS);
    engine::Sprite* pen = resources->createSprite(this, "name_pen.png");
    m_nameLabel =
        engine::LabelTTF::create(Player::getPlayerName(), FontConstant::DEFAULT_TTFONT, NAME_FONT_SIZE);
    // The plate serves as both the normal and the pressed picture. The box, the pen and the name
    // are hung below it, so they move and scale with the button.
    ScaleMenuItemSprite* button =
        plate ? ScaleMenuItemSprite::create(plate, plate, this, menu_selector(BackgroundLayer::nameCallback))
              : nullptr;
    if (!button) {
        // Without its pictures the button is an empty node that still moves and hides with the bar.
        engine::log(TAG, "the name button's pictures are missing");
        m_nameButton = engine::Node::create();
        // The label was created above but has no parent on this path. Clearing the pointer makes
        // updateNameTextLayout return at once.
        m_nameLabel = nullptr;
        return;
    }
    button->setScale(NAME_BUTTON_SCALE);
    if (box) {
        box->setContentSize(NAME_PLATE_SIZE);
        plate->addChild(box, Z_NAME_PLATE);
        LayoutUtil::layoutParentCenter(box, 13.f, -7.f);
        if (m_nameLabel) box->addChild(m_nameLabel);
    }
    if (pen) {
        plate->addChild(pen);
        LayoutUtil::layoutParentLeft(pen, 8.f, -2.f);
    }
    m_nameButton = button;
    registerMenuItem(button);
    // Comes last because the label is placed relative to its parent, which it got when it was
    // added to the box.
    updateNameTextLayout();
}

void BackgroundLayer::nameCallback(engine::Ref*) {
    showNameLayer();
}

// Reads the name from Player afresh, so it has to be called after a name change for the button to
// show it. The text is set before the layout, as a new name can change the label's width.
void BackgroundLayer::updateNameTextLayout() {
    if (!m_nameLabel) return;
    m_nameLabel->setString(Player::getPlayerName());
    if (m_nameLabel->getParent()) LayoutUtil::layoutParentLeft(m_nameLabel, 40.f, 0.f);
}
