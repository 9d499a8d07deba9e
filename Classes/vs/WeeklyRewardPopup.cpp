/*
 * Shows last week's rank and reward and claims the reward from the server. Whatever differs
 * between the two kinds of rank comes from the virtual kind() and claimCallback, while layout,
 * sending, crediting and closing are shared here. A tap on the reward button sends the claim; the
 * subclass's claimCallback takes the gold from the answer and hands it to credit, and
 * claimFinalCallback then closes the popup. Closing goes through the parent hub, so the popup has
 * to be a direct child of a BackgroundLayer.
 */
#include "vs/WeeklyRewardPopup.h"

#include "data/GameData.h"
#include "data/Player.h"
#include "engine/base/Log.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrame.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "menu/BackgroundLayer.h"
#include "menu/MenuText.h"
#include "net/Cmd.h"
#include "net/CmdSender.h"
#include "net/ErrorNO.h"
#include "net/NetworkUpdater.h"
#include "vs/VsLabels.h"

namespace {
constexpr const char* TAG = "WeeklyReward";
const engine::Color3B NUMBER_COLOUR(0, 255, 225);
const engine::Rect PANEL_CAPS(14.f, 16.f, 5.f, 38.f);
const engine::Rect PLATE_CAPS(15.f, 12.f, 26.f, 39.f);
constexpr const char* BOX_ATLAS = "Images/zombies/object_box/1";
constexpr const char* BOX_FRAME = "object_box_dead_2.png";
}  // namespace

// Calls the virtual kind(), which works here because init runs after construction; from a
// constructor the subclass's version would not be reached.
bool WeeklyRewardPopup::init() {
    if (!UILayer::init()) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* background = resources->createSprite(this, "switch_gun_bg.png");
    engine::Sprite* titlePlate = resources->createSprite(this, "title_bg.png");
    engine::LabelBMFont* title = VsLabels::bitmap(MenuText::get("text_lastweek_reward"), 1.f, NUMBER_COLOUR);
    engine::Scale9Sprite* panel = Utils::createScale9("mission_reward_bg.png", PANEL_CAPS);
    engine::Scale9Sprite* plate = Utils::createScale9("profile_title_bg.png", PLATE_CAPS);
    engine::Node* numberBox = engine::Node::create();
    engine::LabelBMFont* sentence = VsLabels::bitmap(MenuText::get(kind().rankKey), 0.7f);
    m_rankLabel = VsLabels::bitmap("", 0.7f, NUMBER_COLOUR);
    engine::LabelBMFont* caption = VsLabels::bitmap(MenuText::get("text_reward"), 0.7f);
    engine::Scale9Sprite* rewardBox = Utils::createScale9("mission_reward_bg.png", PANEL_CAPS);
    engine::Sprite* cash = resources->createSprite(this, "cash_03.png");
    m_rewardLabel = VsLabels::bitmap("", 0.65f, NUMBER_COLOUR);
    engine::Sprite* closeIcon = resources->createSprite(this, "icon_close.png");
    engine::Sprite* green = resources->createSprite(this, "green_btn_bg.png");
    engine::LabelBMFont* getText = VsLabels::bitmap(MenuText::get("text_get_reward"));
    // Everything is created and checked before the tree is put together, so one missing picture or
    // label makes init fail with nothing added to the popup. The gift box further down is the one
    // picture allowed to be missing.
    if (!background || !titlePlate || !title || !panel || !plate || !numberBox || !sentence || !m_rankLabel ||
        !caption || !rewardBox || !cash || !m_rewardLabel || !closeIcon || !green || !getText)
        return false;

    background->setScale(1.3f);
    addChild(background);
    LayoutUtil::layoutParentCenter(background);
    titlePlate->setScale(0.689223f);
    background->addChild(titlePlate);
    LayoutUtil::layoutParentTop(titlePlate, 0.f, 38.f);
    titlePlate->addChild(title);
    LayoutUtil::layoutParentCenter(title);
    panel->setContentSize(engine::Size(385.f, 164.f));
    background->addChild(panel);
    LayoutUtil::layoutParentCenter(panel);
    plate->setContentSize(engine::Size(314.f, 60.f));
    panel->addChild(plate);
    LayoutUtil::layoutParentTop(plate, 0.f, -20.f);
    // Added first, so the sentence draws over the number.
    numberBox->setContentSize(engine::Size(75.f, 25.f));
    plate->addChild(numberBox);
    LayoutUtil::layoutParentCenter(numberBox, 35.f, -2.f);
    plate->addChild(sentence);
    LayoutUtil::layoutParentCenter(sentence);
    numberBox->addChild(m_rankLabel);
    LayoutUtil::layoutParentCenter(m_rankLabel, 0.f, 1.f);
    panel->addChild(caption);
    LayoutUtil::layoutParentLeftBottom(caption, 40.f, 43.f);
    rewardBox->setContentSize(engine::Size(195.f, 74.f));
    rewardBox->setScale(0.855f);
    panel->addChild(rewardBox);
    LayoutUtil::layoutParentLeftBottom(rewardBox, 112.f, 15.f);
    cash->setScale(0.7f);
    rewardBox->addChild(cash);
    LayoutUtil::layoutParentLeft(cash, 30.f, 8.f);
    rewardBox->addChild(m_rewardLabel);
    LayoutUtil::layoutBottom(m_rewardLabel, cash, 0.f, -10.f);
    // The gift box comes from the battle's object atlas, loaded for this popup.
    resources->loadPlist(this, std::string(BOX_ATLAS) + ".plist", std::string(BOX_ATLAS) + ".png");
    if (engine::SpriteFrame* frame = resources->createFrame(this, BOX_FRAME)) {
        engine::Sprite* box = engine::Sprite::createWithSpriteFrame(frame);
        box->setFlipX(true);
        box->setScale(0.7f);
        rewardBox->addChild(box);
        LayoutUtil::layoutParentRight(box, 60.f, 30.f);
    } else {
        engine::log(TAG, "no %s: the reward shows no gift box", BOX_FRAME);
    }

    closeIcon->setScale(0.8f);
    // The same sprite serves as the normal and the pressed look of the button.
    m_closeButton = ScaleMenuItemSprite::create(closeIcon, closeIcon, this,
                                                menu_selector(WeeklyRewardPopup::closeCallback));
    m_rewardButton =
        ScaleMenuItemSprite::create(green, green, this, menu_selector(WeeklyRewardPopup::getRewardCallback));
    if (!m_closeButton || !m_rewardButton) return false;
    background->addChild(m_closeButton);
    LayoutUtil::layoutParentRightTop(m_closeButton, 8.f, 8.f);
    m_rewardButton->addChild(getText);
    LayoutUtil::layoutParentCenter(getText, 0.f, 1.f);
    m_rewardButton->setScale(0.8f);
    background->addChild(m_rewardButton);
    LayoutUtil::layoutParentRightBottom(m_rewardButton, 30.f, -20.f);
    registerMenuItem(m_closeButton);
    registerMenuItem(m_rewardButton);
    // Both labels were created without text; this writes the current numbers into them.
    refreshValue();
    return true;
}

// May be called again at any time; the labels follow at once.
void WeeklyRewardPopup::setValue(int rank, int reward) {
    m_rank = rank;
    m_reward = reward;
    refreshValue();
}

void WeeklyRewardPopup::refreshValue() {
    if (!m_rankLabel || !m_rewardLabel) return;
    m_rankLabel->setString(Utils::itoa(m_rank));
    // The label's width changes with its digits, for instance from 9 to 10, so it is centred again
    // after each change of text.
    LayoutUtil::layoutParentCenter(m_rankLabel, 0.f, 1.f);
    m_rewardLabel->setString(Utils::itoa(m_reward));
}

void WeeklyRewardPopup::closeCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    // The hub closes the popup by the method named in kind(), instead of the popup removing
    // itself. If the parent is not a BackgroundLayer, the tap only makes its sound. The outer
    // parentheses are needed because a call binds tighter than the member pointer operator.
    if (auto* hub = dynamic_cast<BackgroundLayer*>(getParent())) (hub->*kind().close)();
}

bool WeeklyRewardPopup::onKeyBackClicked() {
    SoundPlayer::play(SND_CLICK, 1, 0);
    closeCallback(nullptr);
    return true;
}

void WeeklyRewardPopup::getRewardCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    CmdSender* sender = CmdSender::getInstance();
    // A second tap while the claim is out must not take the first one's final callback away.
    if (!sender->isIdle()) return;
    Cmd* claim = kind().makeClaim();
    // A pointer to a virtual method still dispatches on the object, so the answer reaches the
    // subclass's override although the base class is named here. The cast turns it into the
    // handler type that commands take.
    claim->setCallBackParams(this, static_cast<Cmd::SEL_CmdHandler>(&WeeklyRewardPopup::claimCallback));
    // The final callback is set before sending, so it is in place when the claim finishes. If the
    // send is refused it is cleared again, or it would stay behind and could close the popup after
    // some other command.
    NetworkUpdater::getInstance()->setFinalCallBackParams(
        this, callfunc_selector(WeeklyRewardPopup::claimFinalCallback));
    if (!sender->sendCommands(1, claim)) NetworkUpdater::getInstance()->clearFinalCallBack();
}

// Takes ownership of the command and deletes it on every path, so callers must read what they need
// first. With ERRNO_OK, a gold of 500 is added to the player's coins, 0 takes the same branch with
// sound and refresh, and -5 is only logged. Any other error number leaves the coins as they are.
void WeeklyRewardPopup::credit(Cmd* cmd, int gold) {
    engine::log(TAG, "%s", kind().logLine);
    if (cmd->getBaseOutput().errorNO == ERRNO_OK) {
        if (gold < 0) {
            // A reward never takes cash away.
            engine::log(TAG, "the claim answered %d: nothing is credited", gold);
        } else {
            SoundPlayer::play(SND_ADD_MONEY, 1, 0);
            Player::changeCoin(gold, true);
            // The coins are credited whether or not the hub is on screen; only the notice to it
            // depends on that.
            if (GameData::s_isInUI && GameData::s_backgroundLayer)
                GameData::s_backgroundLayer->onBuySuccess();
        }
    }
    delete cmd;
}

// credit leaves the popup open, and the closing happens here, by the same path as a tap on the
// close button.
void WeeklyRewardPopup::claimFinalCallback() {
    closeCallback(nullptr);
}
