/*
 * Lays out five day cards with a claim button and sends the claim to the game server. Cards are
 * made dimmed, and showBonus lights one by its zero-based day. The reward amounts come from
 * Player::LOGIN_REWARD, whose entry after the five card amounts feeds an extra diamond line on the
 * last card. Nothing is credited here: the reply to the claim goes straight to the hub, which is
 * also what takes the popup down on Back.
 */
#include "menu/LoginBonusLayer.h"

#include "data/Player.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "menu/BackgroundLayer.h"
#include "menu/MenuLabel.h"
#include "menu/MenuText.h"
#include "net/CmdSender.h"

namespace {
const engine::Color3B LIT_COLOUR(17, 238, 207);
const engine::Size CARD_SIZE(95.f, 105.f);
constexpr int LAST_CARD = LoginBonusLayer::CARD_COUNT - 1;
constexpr int DAY_FIVE_DIAMONDS = 5;  // the entry of LOGIN_REWARD after the five cash days

std::string amountText(int amount) {
    return "x" + Utils::itoa(amount);
}
}  // namespace

LoginBonusLayer* LoginBonusLayer::create() {
    return engine::createWithInit<LoginBonusLayer>();
}

bool LoginBonusLayer::init() {
    return UILayer::init() && addChildItems();
}

bool LoginBonusLayer::addChildItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    m_background = resources->createSprite(this, "Images/ui/login_bonus_bg.png");
    engine::Sprite* plate = resources->createSprite(this, "title_bg.png");
    engine::LabelBMFont* title = MenuLabel::create(MenuText::get("login_bonus"), 0.8f, LIT_COLOUR);
    engine::Sprite* claimImage = resources->createSprite(this, "btn_accept_bg.png");
    engine::LabelBMFont* claimText = MenuLabel::create(MenuText::get("text_get_reward"), 1.f, LIT_COLOUR);
    // Everything is checked before the first addChild, and a failure here or in a later step makes
    // init return false, so a popup that was created has its claim button and all five cards.
    if (!m_background || !plate || !title || !claimImage || !claimText) return false;

    addChild(m_background);
    LayoutUtil::layoutParentCenter(m_background);
    m_background->addChild(plate);
    LayoutUtil::layoutParentTop(plate, 0.f, 65.f);
    plate->addChild(title);
    LayoutUtil::layoutParentCenter(title, 0.f, 3.f);
    // The cards come before the diamond line, which rearranges the icon and amount of the last
    // one.
    for (int card = 0; card < CARD_COUNT; ++card)
        if (!addCard(card)) return false;
    // The boss count is read once, while the popup is built. Below 1 both diamond pointers stay
    // null, which is not a failure.
    if (Player::getBossCount() >= 1 && !addDiamondLine()) return false;

    m_claimButton = ScaleMenuItemSprite::create(claimImage, claimImage, this,
                                                menu_selector(LoginBonusLayer::rewardCallback));
    if (!m_claimButton) return false;
    m_background->addChild(m_claimButton);
    LayoutUtil::layoutParentBottom(m_claimButton, 130.f, -35.f);
    m_claimButton->addChild(claimText);
    LayoutUtil::layoutParentCenter(claimText, 0.f, 3.f);
    registerMenuItem(m_claimButton);
    return true;
}

// Takes the zero-based card index: card 0 shows LOGIN_REWARD[0] and the text for day 1. Cards 0 to
// 3 use one cash picture, card 4 the other.
bool LoginBonusLayer::addCard(int card) {
    ResourceManager* resources = ResourceManager::getInstance();
    Card& c = m_cards[card];
    c.node = engine::Node::create();
    c.icon = resources->createSprite(this, card < LAST_CARD ? "cash_01.png" : "cash_02.png");
    c.amount = MenuLabel::create(amountText(Player::LOGIN_REWARD[card]), 0.5f);
    // "bonus_day" is a text with one number in it, never a printf format.
    c.day = MenuLabel::create(MenuText::format("bonus_day", card + 1), 0.625f);
    if (!c.node || !c.icon || !c.amount || !c.day) return false;
    // A plain node has no size of its own, so it is given one before its children are placed
    // against its corners and edges.
    c.node->setContentSize(CARD_SIZE);
    m_background->addChild(c.node);
    // The step of 105 leaves a gap of 10 between cards 95 wide: they start at 42, 147, 252, 357
    // and 462.
    LayoutUtil::layoutParentLeftBottom(c.node, 42.f + 105.f * static_cast<float>(card), 53.f);
    c.icon->setOpacity(DIMMED);
    c.node->addChild(c.icon);
    LayoutUtil::layoutParentLeftTop(c.icon, 8.f, -5.f);
    c.amount->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    c.amount->setOpacity(DIMMED);
    c.node->addChild(c.amount);
    LayoutUtil::layoutParentRightTop(c.amount, -3.f, -50.f);
    c.day->setOpacity(DIMMED);
    c.node->addChild(c.day);
    LayoutUtil::layoutParentBottom(c.day, 5.f, 8.f);
    return true;
}

// Day 5 also pays diamonds; the card shows them once the player has met a boss.
bool LoginBonusLayer::addDiamondLine() {
    Card& c = m_cards[LAST_CARD];
    m_diamondIcon = ResourceManager::getInstance()->createSprite(this, "gold_01.png");
    m_diamondLabel = MenuLabel::create(amountText(Player::LOGIN_REWARD[DAY_FIVE_DIAMONDS]), 0.53125f);
    if (!m_diamondIcon || !m_diamondLabel) return false;
    // Makes room for a second line on the card: the cash icon shrinks to 0.6 and is placed again
    // at its new size, and the cash amount moves up from -50 to -35, above the diamonds at -53.
    c.icon->setScale(0.6f);
    LayoutUtil::layoutParentLeftTop(c.icon, 5.f, -5.f);
    LayoutUtil::layoutParentRightTop(c.amount, -3.f, -35.f);
    m_diamondIcon->setOpacity(DIMMED);
    m_diamondIcon->setScale(0.5f);
    c.node->addChild(m_diamondIcon);
    LayoutUtil::layoutParentLeftTop(m_diamondIcon, 5.f, -53.f);
    m_diamondLabel->setOpacity(DIMMED);
    c.node->addChild(m_diamondLabel);
    LayoutUtil::layoutParentLeftTop(m_diamondLabel, 33.f, -53.f);
    return true;
}

// Cards lit by an earlier call stay lit, as nothing here dims them again. The index counts from 0,
// so 4 lights the card of day 5.
void LoginBonusLayer::showBonus(int day) {
    if (day < 0 || day >= CARD_COUNT) return;
    Card& c = m_cards[day];
    c.icon->setOpacity(LIT);
    c.amount->setOpacity(LIT);
    c.day->setOpacity(LIT);
    c.day->setColor(LIT_COLOUR);
    // Testing the icon covers the label too: addDiamondLine makes the popup fail unless it has
    // both.
    if (day == LAST_CARD && m_diamondIcon) {
        m_diamondIcon->setOpacity(LIT);
        m_diamondLabel->setOpacity(LIT);
    }
}

void LoginBonusLayer::rewardCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    BackgroundLayer* hub = BackgroundLayer::s_instance;
    // Without a hub there is nobody to receive the reply, so no request is sent.
    if (!hub) return;
    // A registered player is known by the envelope's user id; a device without an account by its id.
    const std::string device = Player::getPlayerID().empty() ? Utils::getDeviceID() : std::string();
    CmdSender* sender = CmdSender::getInstance();
    GetDailyLoginRewardCmd* cmd = sender->getGetDailyLoginRewardCmd(device);
    // The hub is the target of the callback, not this popup, so the reply does not need the popup
    // to be open still.
    cmd->setCallBackParams(hub, cmd_selector(BackgroundLayer::rewardNetworkCallback));
    sender->sendCommands(1, cmd);
}

bool LoginBonusLayer::onKeyBackClicked() {
    if (BackgroundLayer* hub = BackgroundLayer::s_instance) hub->hideLoginBonus();
    return true;
}
