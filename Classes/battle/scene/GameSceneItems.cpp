// The items of the head-up display (first aid, grenade, magazine, gun switch, reload, cooldown),
// the prizes of gift boxes, the trial gun (offered, tried, given back or bought) and the wounds
// that attacks leave on the screen.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/BaseMission.h"
#include "battle/BaseZombie.h"
#include "battle/GameBuyLayer.h"
#include "battle/GameTrialLayer.h"
#include "battle/Shooter.h"
#include "battle/ZombieDriver.h"
#include "battle/gun/GameGun.h"
#include "battle/scene/GameBackground.h"
#include "battle/scene/GameGuideLayer.h"
#include "battle/scene/GameScene.h"
#include "battle/view/ZombieView.h"
#include "data/Buffer.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/FontConstant.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SignalDispatcher.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/AlphaNode.h"
#include "frame/widgets/AnimatedSprite.h"
#include "frame/widgets/GraySprite.h"
#include "gun/UIGun.h"

namespace {
// The counters of gift prizes, by gift type (buffs by buff below).
const char* const BUFF_GIFT_KEYS[] = {"buf_powerup", "buf_f.rate", "buf_cash", "buf_exp", "buf_fatal"};
// Seconds a wound takes to fade. A bullet wound runs 8 frames of 0.14 s, or 1.12 s, so its
// animation ends while the picture is still fading; more frames or a longer frame time could be
// cut off when the fade removes it.
constexpr float WOUND_FADE = 2.f;
constexpr float WOUND_FRAME_TIME = 0.14f;
constexpr int BULLET_WOUND = 6;
constexpr int BULLET_WOUND_FRAMES = 8;

// The format must take exactly one int. The text is cut at 63 characters, which is ample for the
// short picture names and prices built here.
std::string printed(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Without a driver this does nothing, so callers need not check for one. hideTrialLayer holds the
// matching resume for the trial offer.
void zombiesPause() {
    if (ZombieDriver* driver = GameData::getZombieDriver()) driver->pause();
}
}  // namespace

// Indexed by gift type: 0, 5 and 7 are coins, 1, 6 and 8 diamonds, 2 grenades, 3 first aid and 4
// pieces of a buff. giveGift applies the number according to its own switch, so both must be
// changed together.
const int GameScene::GIFT_AMOUNT[9] = {400, 2, 1, 1, 1, 1000, 4, 2000, 6};

// ---- first aid, grenade ----

void GameScene::onBtnAid(engine::Ref*) {
    // With no aid in stock the press opens the shop at category 0. A VS battle is not paused for
    // it.
    if (Player::getAidCount() < 1) {
        if (!GameData::isVSGame()) zombiesPause();
        showBuyLayer(0);
        return;
    }
    Shooter* shooter = GameData::getShooter();
    // At full hit points the press ends here, before an aid is spent or counted.
    if (!shooter || shooter->getHp() >= shooter->getTotalHp()) return;
    Player::addAid(-1);
    SoundPlayer::play(SND_RECOVER_HP, 1, 0);
    updateAidCount();
    SignalDispatcher::send(TERM_GAME, TERM_REPORT, SIG_USE_AID);
    // The change is the missing part: 35 of 100 hit points gives +65. The red edge is settled
    // after this line because its opacity is worked out from the hit points left.
    shooter->changeHp(shooter->getTotalHp() - shooter->getHp());
    // Healed: no red edge is left standing.
    settleDyingFrame();
    Player::finishGuideAid();
    if (m_aidShown) {
        m_aidShown = false;
        pauseGuide();
    }
    Player::addDailyAidCount();
    // sendCmd reports this tally, together with m_grenadesUsed, as the items used in a VS battle.
    ++m_aidsUsed;
}

void GameScene::onGrenade(engine::Ref*) {
    if (Player::getGrenadeCount() < 1) {
        if (!GameData::isVSGame()) {
            // Outside VS the shop opens just from a running battle, so a press during a pause
            // cannot stack a second layer or overwrite the state with GAME_STATE_PAUSED.
            if (GameData::getGameState() != GAME_STATE_RUNNING) return;
            GameData::setGameState(GAME_STATE_PAUSED);
            zombiesPause();
        }
        showBuyLayer(1);
        return;
    }
    Player::addGrenade(-1);
    SoundPlayer::play(SND_THROW, 1, 0);
    updateGrenadeCount();
    // A grenade travels through the battle as a zombie object: it gets a view like a zombie's and
    // is handed to the zombie driver by the same signal, SIG_NEW_ZOMBIE.
    engine::RefPtr<BaseZombie> grenade(BaseZombie::create(ZR_OBJECT_GRENADE, ZA_NONE, ZT_NORMAL, ZAT_MELEE));
    if (ZombieView* view = ZombieView::createZombieView(grenade.get(), false, true)) {
        view->setZDistance(1.f);
        // The throw starts 120 points from the right edge of the window. The point is converted to
        // the background's space for its x; y is then replaced by the fog row of the scene type,
        // or row 0 without a mission.
        engine::Vec2 at(m_windowSize.width - 120.f, 0.f);
        if (m_background) at = m_background->convertToNodeSpace(at);
        BaseMission* mission = GameData::getCurrentMission();
        at.y = FOG_Y[mission ? mission->getSceneType() : 0];
        view->setPosition(at);
        SignalDispatcher::send(TERM_SHOOTER, TERM_ZOMBIE_DRIVER, SIG_NEW_ZOMBIE, view);
    }
    SignalDispatcher::send(TERM_ZOMBIE_DRIVER, TERM_REPORT, SIG_GRENADE);
    Player::finishGuideGrenade();
    if (m_panningBlocked) {
        m_panningBlocked = false;
        pauseGuide();
    }
    Player::addDailyGrenadeCount();
    ++m_grenadesUsed;
}

void GameScene::showBuyLayer(int category) {
    // The category is 0 for first aid and 1 for grenades. Pausing is left to the caller, since a
    // VS battle must go on.
    GameBuyLayer* buy = GameBuyLayer::create(this, category);
    if (!buy) return;
    addChild(buy, Z_PAUSE);
    buy->ignoreAnchorPointForPosition(false);
    LayoutUtil::layoutParentCenter(buy, 0.f, 0.f);
}

// ---- magazine, switch, reload, cooldown ----

void GameScene::floatPrice(int price, const engine::Vec2& at) {
    // Floats "-price" with a coin picture up from a point in the HUD's space. The label grows
    // right from the node's origin, and the coin, anchored at 1.1 of its width, sits left of it
    // with a small gap.
    if (!m_hudNode) return;
    AlphaNode* node = AlphaNode::create();
    if (!node) return;
    if (engine::LabelBMFont* text =
            engine::LabelBMFont::create(printed("-%d", price), FontConstant::BMFONT_VURUVA_2014)) {
        text->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        node->addChild(text);
    }
    if (engine::Sprite* cash = ResourceManager::getInstance()->createSprite(this, "cash_01.png")) {
        cash->setScale(0.6f);
        cash->setAnchorPoint(engine::Vec2(1.1f, 0.5f));
        node->addChild(cash);
    }
    node->setPosition(at);
    m_hudNode->addChild(node);
    // The two moves share one speed, 40 points in 0.2 s and 80 in 0.4 s, so the rise looks
    // unbroken while the fade covers its second part. The last step takes the node off the HUD.
    node->runAction(engine::Sequence::create({
        engine::MoveBy::create(0.2f, engine::Vec2(0.f, 40.f)),
        engine::Spawn::create(
            {engine::MoveBy::create(0.4f, engine::Vec2(0.f, 80.f)), engine::FadeOut::create(0.4f)}),
        engine::CallFuncN::create([this](engine::Node* done) { endDetach(done); }),
    }));
}

void GameScene::onBuyClip(engine::Ref*) {
    // The trial gun takes no bought magazines, and with unlimited ammunition there is nothing to
    // sell.
    if (!m_currentGun || isTrialGunInHand() || GameData::isBufferEquiped(BUF_UNLIMITED_AMMO)) return;
    GunData* gun = m_currentGun->getGunData();
    if (gun->buyMagazine(false, false)) {
        // Counted by slot, not by gun; sendCmd sends it as the purchases of that slot.
        ++m_magazinesBought[static_cast<std::size_t>(m_currentSlot)];
        SignalDispatcher::send(TERM_SYSTEM, TERM_REPORT, SIG_BUY_AMMO);
        SoundPlayer::play(SND_BUY_AMMO, 1, 0);
        engine::Sprite* button = getHudButton(BTN_BUY_CLIP);
        const float top = button ? button->boundingBox().getMaxY() : 0.f;
        floatPrice(gun->getMagazinePrice(), engine::Vec2(m_windowSize.width * 0.5f - 40.f, top + 10.f));
        updateAmmo();
    }
    // In guide mode the first press that gets this far moves the guide on to reloading;
    // m_reloadShown keeps later presses from showing that step again.
    if (m_guideMode && !m_reloadShown && m_guideHost) {
        m_reloadShown = true;
        m_guideHost->switchToGuide(GGT_RELOAD);
    }
}

void GameScene::onBtnSwitch(engine::Ref*) {
    // While the trial gun is tried the loadout guns stay in the bag.
    if (isTrialGunInHand()) return;
    // Wraps from the last slot back to the first. If that slot holds no gun the press does
    // nothing.
    const int other = (m_currentSlot + 1) % SLOT_COUNT;
    GameGun* next = getLoadoutGun(other);
    if (!next) return;
    SoundPlayer::play(SND_GUN_UPGRADE, 1, 0);
    SignalDispatcher::send(TERM_GAME, TERM_REPORT, SIG_SWITCH_GUN);
    // The order matters: detachGunView works on m_currentGun, so it must run before the pointer
    // moves to the next gun, and attachGunView after it.
    detachGunView();
    m_currentSlot = other;
    m_currentGun = next;
    GameData::setLastGunIndex();
    attachGunView();
    updateAmmo();
    hideCooldownButton();
    updateHeatBar();
    Player::finishGuideSwitch();
    if (m_switchShown) {
        m_switchShown = false;
        pauseGuide();
    }
}

void GameScene::onReloadBtn(engine::Ref*) {
    if (m_currentGun) m_currentGun->reload();
    if (m_guideMode && !m_reloadDone) {
        m_reloadDone = true;
        finishGuide();
    }
}

void GameScene::onCooldown(engine::Ref*) {
    if (!m_currentGun) return;
    GunData* gun = m_currentGun->getGunData();
    gun->calcOverHeatPercent();
    // The price is read once, after the heat has been recalculated and before cooldown() changes
    // it, so the sum that floats up is the sum that was charged.
    const int price = gun->getCooldownPrice();
    // When the coins cannot be taken the gun stays hot and neither sound nor price appears.
    if (!Player::changeCoin(-price, true)) return;
    SoundPlayer::play(SND_GUN_COOLDOWN, 1, 0);
    gun->cooldown();
    slideCooldownAway();
    if (engine::Sprite* button = getHudButton(BTN_COOLDOWN)) {
        const engine::Rect box = button->boundingBox();
        floatPrice(price, engine::Vec2(box.getMinX() - 6.f, box.getMaxY() + 10.f));
    }
    updateHeatBar();
}

void GameScene::cooldownCallback() {
    // The cooldown is counted here rather than when it is paid for, under the slot in hand at this
    // moment.
    ++m_cooldownsDone[static_cast<std::size_t>(m_currentSlot)];
    hideCooldownButton();
}

// ---- gun views ----

void GameScene::detachGunView() {
    if (!m_currentGun) return;
    // Leaving the parent drops the parent's reference, so this one keeps the gun alive for
    // ceaseFire and onDetach. m_currentGun still points to the gun afterwards; the caller sets the
    // next one and attaches it.
    engine::RefPtr<GameGun> gun(m_currentGun);
    gun->getGunData()->cancelReload();
    if (engine::Sprite* dot = gun->getDot()) dot->removeFromParentAndCleanup(true);
    gun->removeFromParentAndCleanup(true);
    gun->ceaseFire();
    gun->onDetach();
    // Forgets the finger that was firing, so a touch begun with the old gun does not carry over to
    // the next.
    if (m_fireTouchId != NO_TOUCH) m_fireTouchId = NO_TOUCH;
}

bool GameScene::isTrialGunInHand() const {
    // There is no separate flag: the visible greyed clip is the state. equipTrialGun shows it and
    // showLoadoutButtons hides it, so changing its visibility elsewhere would also change what the
    // buy, switch and equip methods allow.
    return m_greyedClip && m_greyedClip->isVisible();
}

void GameScene::showLoadoutButtons() {
    if (m_greyedClip) m_greyedClip->setVisible(false);
    if (engine::Sprite* buy = getHudButton(BTN_BUY_CLIP)) buy->setVisible(true);
    if (engine::Sprite* change = getHudButton(BTN_SWITCH))
        change->setVisible(GameData::getSelectedGunTwo() != nullptr);
}

// ---- gifts ----

void GameScene::giveGift(int type, std::string& picture, float& pictureScale, int& amount) {
    // The type indexes the table unchecked and must lie between 0 and 8; pickupGift sees to that.
    // Each branch pays the prize at once, sets the picture for the caller and adds to
    // m_giftCounters, from which sendCmd reports the gifts.
    amount = GIFT_AMOUNT[type];
    switch (type) {
        case 1:
        case 6:
        case 8:
            Player::changeDiamond(amount);
            picture = "gold_01.png";
            pictureScale = 2.f;
            m_giftCounters["gold"] += amount;
            return;
        case 2:
            Player::addGrenade(amount);
            updateGrenadeCount();
            picture = "icon_grenade.png";
            pictureScale = 1.5f;
            m_giftCounters["grenade"] += amount;
            return;
        case 3:
            Player::addAid(amount);
            updateAidCount();
            picture = "icon_aid.png";
            pictureScale = 1.f;
            m_giftCounters["aid"] += amount;
            return;
        case 4: {
            const int highest = Player::getMaxUnlockedBuffer();
            // No buff from 3 up is unlocked: the smallest cash prize instead.
            if (highest < BUF_POWERUP) {
                // The nested call overwrites the amount of 1 with 400, pays it as coins and counts
                // it under "cash", so the caller shows the coin prize without knowing of the
                // change.
                giveGift(0, picture, pictureScale, amount);
                return;
            }
            const int buff = Utils::random(BUF_POWERUP, highest);
            Player::addBuf(buff, amount);
            char name[24];
            std::snprintf(name, sizeof name, "item_%02d.png", buff);
            picture = name;
            pictureScale = 1.f;
            // The key table starts at BUF_POWERUP, hence the subtraction: that buff uses entry 0,
            // "buf_powerup".
            m_giftCounters[BUFF_GIFT_KEYS[buff - BUF_POWERUP]] += amount;
            return;
        }
        default:  // 0, 5, 7
            Player::changeCoin(amount, true);
            picture = "cash_01.png";
            pictureScale = 2.f;
            m_giftCounters["cash"] += amount;
            return;
    }
}

void GameScene::pickupGift() {
    SoundPlayer::play(SND_RECOVER_HP, 1, 0);
    // A trial gun takes the place of the prize: if one comes back, the box shows it and gives
    // nothing else. The RefPtr keeps the record for the length of this method.
    engine::RefPtr<GunData> trial(getTrialGunGunData());
    const float W = m_windowSize.width, H = m_windowSize.height;
    if (trial) {
        // Marks the 1.3 s between opening the box and the offer, 0.3 s of growing and 1 s of rest;
        // showTrialLayer clears it.
        m_trialOnItsWay = true;
        m_trialGun.reset(GameGun::create(trial.get()));
        char plist[48], picture[48];
        std::snprintf(plist, sizeof plist, "Images/ui_gun/gun_%02d.plist", trial->getGunID());
        std::snprintf(picture, sizeof picture, "Images/ui_gun/gun_%02d.png", trial->getGunID());
        ResourceManager::getInstance()->loadPlist(this, plist, picture);
        engine::Node* node = engine::Node::create();
        node->setContentSize(engine::Size(200.f, 100.f));
        node->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        node->setPosition(W * 0.5f + 30.f, H * 0.5f + 100.f);
        if (UIGun* showcase = UIGun::createUIGun(trial->getGunID())) {
            showcase->setScale(0.7f);
            showcase->setAnchorPoint(engine::Vec2(0.f, 0.f));
            node->addChild(showcase);
        }
        addChild(node, Z_TRIAL);
        node->setScale(0.1f);
        node->runAction(engine::Sequence::create({
            engine::ScaleTo::create(0.3f, 1.f),
            engine::DelayTime::create(1.f),
            engine::CallFuncN::create([this](engine::Node* done) {
                // endDetach takes the node off the scene, so the extra reference keeps it valid
                // for the call that follows.
                engine::RefPtr<engine::Node> keep(done);
                endDetach(done);
                showTrialLayer(done, 0);
            }),
        }));
        return;
    }
    int type = GameData::giftTypeRoll();
    // A roll outside the table counts as type 0, 400 coins.
    if (type < 0 || type > 8) type = 0;
    std::string picture;
    float pictureScale = 1.f;
    int amount = 0;
    giveGift(type, picture, pictureScale, amount);
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(200.f, 100.f));
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (engine::Sprite* sprite = ResourceManager::getInstance()->createSprite(this, picture)) {
        sprite->setAnchorPoint(engine::Vec2(1.f, 0.5f));
        // The picture ends at x 95 and the text starts at 105, which leaves a gap of 10 points
        // around the middle of the 200-point node.
        sprite->setPosition(95.f, 50.f);
        sprite->setScale(pictureScale);
        node->addChild(sprite);
    }
    if (engine::LabelBMFont* text =
            engine::LabelBMFont::create(printed("+%d", amount), FontConstant::BMFONT_VURUVA_2014)) {
        text->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        text->setPosition(105.f, 50.f);
        text->setScale(1.5f);
        node->addChild(text);
    }
    // Starts beyond the right edge, slides to the middle in 0.2 s, rests for 1 s and leaves past
    // the left edge.
    node->setPosition(W + 200.f, H * 0.5f + 120.f);
    if (m_hudNode) m_hudNode->addChild(node);
    node->runAction(engine::Sequence::create({
        engine::MoveTo::create(0.2f, engine::Vec2(W * 0.5f, H * 0.5f + 120.f)),
        engine::DelayTime::create(1.f),
        engine::MoveTo::create(0.2f, engine::Vec2(-200.f, H * 0.5f + 120.f)),
        engine::CallFuncN::create([this](engine::Node* done) { endDetach(done); }),
    }));
}

// ---- the trial gun ----

GunData* GameScene::getTrialGunGunData() {
    // Picks a gun to lend, or returns null for none. A forced offer, set by showTrialGunBox, skips
    // the conditions and the chance below, but not the test for GUN_TAR21 or for guns already
    // bought.
    const bool forced = m_trialForced;
    if (!forced) {
        if (!Player::isGuideMissionFinished() || !Player::isGuideAidFinsished() ||
            !Player::isGuideGrenadeFinished())
            return nullptr;
        BaseMission* mission = GameData::getCurrentMission();
        if (GameData::isVSGame() || !mission || mission->getMissionType() == MT_BOSS || m_trialTried)
            return nullptr;
        // A draw above 0.3 ends the offer, so about three boxes in ten go on, given an even draw
        // from 0 to 1.
        if (Utils::randomFraction() > 0.3) return nullptr;
        const int total = mission->getProcessTotal();
        // No offer late in a mission: 7 of 10 done is 0.7 and refused, 6 of 10 passes. Testing the
        // total first avoids a division by zero.
        if (total > 0 &&
            static_cast<float>(mission->getProcessComplete()) / static_cast<float>(total) > 0.666f)
            return nullptr;
    }
    GunData* one = GameData::getSelectedGun(0);
    GunData* two = GameData::getSelectedGun(1);
    const int g1 = one ? one->getGunID() : 0;
    const int g2 = two ? two->getGunID() : 0;
    if (g1 == GUN_TAR21 || g2 == GUN_TAR21) return nullptr;
    const int best = std::max(g1, g2);
    // Aims three ids above the better selected gun and goes down at most two. With guns 5 and 9
    // the candidate is 12 and the search tries 12, 11 and 10; from 13 up it starts at GUN_TAR21.
    int candidate = best < 13 ? best + 3 : GUN_TAR21;
    int lowest = candidate - 2;
    if (forced) {
        m_trialForced = false;
        // A forced offer does not go below the range 8 to 6. With gun 1 as the best, the candidate
        // 4 is raised to 8.
        if (candidate < 8) {
            candidate = 8;
            lowest = 6;
        }
        Player::finishShowTrialGunDefinitely();
    }
    for (int gun = candidate; gun >= lowest; --gun) {
        // The id is checked before the cast, so a number without a gun is passed over, as is a gun
        // the player has bought.
        if (!isGunId(gun) || GunData::hasGunBuyed(static_cast<GUN_ID>(gun))) continue;
        GunData* record = GunData::create(static_cast<GUN_ID>(gun));
        if (!record) return nullptr;
        const int magazine = record->getMagazineSize();
        record->setBulletInMagazineCount(magazine);
        // The full magazine counts towards TRIAL_ROUNDS, so the spare rounds are that total less
        // one magazine.
        record->setBulletCount(TRIAL_ROUNDS - magazine, false);
        char plist[48], picture[48];
        std::snprintf(plist, sizeof plist, "Images/game_gun/%02d.plist", gun);
        std::snprintf(picture, sizeof picture, "Images/game_gun/%02d.png", gun);
        ResourceManager::getInstance()->loadPlist(this, plist, picture);
        return record;
    }
    return nullptr;
}

void GameScene::showTrialGunBox(ZombieView* view) {
    // The static flag lets the box appear once; a call without a view or world node leaves it
    // unset, so a later call can still show the box.
    if (s_hasShowTrialGunBox || !view || !m_worldNode) return;
    afterWhileRunning(0.5f, [this] { showGuideBox(); });
    s_hasShowTrialGunBox = true;
    engine::RefPtr<BaseZombie> box(BaseZombie::create(ZR_OBJECT_BOX, ZA_NONE, ZT_NORMAL, ZAT_MELEE));
    if (ZombieView* gift = ZombieView::createZombieView(box.get(), false, true)) {
        // Places the box at least 3 whole steps beyond the given view's floor, and never nearer
        // than 20: distance 10.4 gives 20, distance 25.6 gives 28.
        gift->setZDistance(std::max(std::floor(view->getZDistance() + 3.f), 20.f));
        BaseMission* mission = GameData::getCurrentMission();
        gift->setPosition(view->getPositionX(), FOG_Y[mission ? mission->getSceneType() : 0]);
        SignalDispatcher::send(TERM_GAME, TERM_ZOMBIE_DRIVER, SIG_NEW_ZOMBIE, gift);
    }
    // The next box picked up will then offer a gun without the usual conditions, see
    // getTrialGunGunData.
    m_trialForced = true;
}

void GameScene::showTrialLayer(engine::Node*, int type) {
    m_trialOnItsWay = false;
    if (m_trialLayer && m_trialLayer->getParent()) return;  // the offer is up already
    zombiesPause();
    GameTrialLayer* layer = GameTrialLayer::create();
    if (!layer) return;
    GameGun* loadout = getLoadoutGun(m_currentSlot);
    // The level comes from the loadout gun of the current slot, even if the trial gun is in hand.
    const int level = loadout ? loadout->getGunData()->getLevel() : 0;
    const int gun = m_trialGun ? m_trialGun->getGunData()->getGunID() : 0;
    layer->setTrialGunAndType(gun, level, type);
    // An unbuilt layer was never added to the scene. The zombies are already paused, so
    // hideTrialLayer is needed to resume them or open a waiting result.
    if (!layer->isBuilt()) {
        // No gun to offer: the battle goes on as after the offer's close.
        unequipTrialGun();
        hideTrialLayer();
        return;
    }
    layer->setColor(engine::Color3B(0, 0, 0));
    layer->setOpacity(75);
    addChild(layer, Z_TRIAL);
    layer->ignoreAnchorPointForPosition(false);
    LayoutUtil::layoutParentCenter(layer, 0.f, 0.f);
    layer->setScale(0.01f);
    layer->runAction(engine::Sequence::create({
        engine::EaseOut::create(engine::ScaleTo::create(0.2f, 1.1f), 2.f),
        engine::EaseIn::create(engine::ScaleTo::create(0.1f, 1.f), 1.5f),
    }));
    m_trialLayer = layer;
}

void GameScene::hideTrialLayer() {
    // Holds the scene until the method ends, since members are still read after closeOffer and the
    // result or dialog is opened from here.
    engine::RefPtr<GameScene> keep(this);
    GameTrialLayer* layer = m_trialLayer;
    // Cleared before closeOffer runs, so a nested call finds no layer and cannot close the same
    // one twice.
    m_trialLayer = nullptr;
    if (layer) {
        layer->closeOffer();
        layer->runAction(engine::Sequence::create({
            engine::EaseOut::create(engine::ScaleTo::create(0.1f, 1.1f), 1.5f),
            engine::EaseIn::create(engine::ScaleTo::create(0.2f, 0.01f), 2.5f),
            engine::CallFuncN::create([this](engine::Node* done) { endDetach(done); }),
        }));
    }
    // One follow-up is taken: a result that waited for the offer comes first, then a requested
    // quit, and otherwise the zombies move again. Each flag is cleared before its dialog opens, so
    // it cannot fire twice.
    if (m_resultAfterTrial) {
        m_resultAfterTrial = false;
        showResult();
    } else if (m_quitToTrial) {
        m_quitToTrial = false;
        showCompleteDlg(nullptr);
    } else if (ZombieDriver* driver = GameData::getZombieDriver()) {
        driver->resume();
    }
}

void GameScene::equipTrialGun() {
    if (!m_trialGun || isTrialGunInHand()) return;
    SoundPlayer::play(SND_GUN_UPGRADE, 1, 0);
    // From now on getTrialGunGunData makes no further unforced offers.
    m_trialTried = true;
    detachGunView();
    m_currentGun = m_trialGun.get();
    attachGunView();
    updateAmmo();
    hideCooldownButton();
    if (engine::Sprite* buy = getHudButton(BTN_BUY_CLIP)) buy->setVisible(false);
    if (engine::Sprite* change = getHudButton(BTN_SWITCH)) change->setVisible(false);
    // From this line on isTrialGunInHand() is true, which blocks switching and buying magazines.
    if (m_greyedClip) m_greyedClip->setVisible(true);
    updateHeatBar();
    // An aid hint that was held back during the offer is shown now that the gun is in hand.
    if (m_aidDeferred) {
        m_aidDeferred = false;
        showGuideAid();
    }
}

void GameScene::unequipTrialGun() {
    if (!isTrialGunInHand()) return;
    SoundPlayer::play(SND_GUN_UPGRADE, 1, 0);
    detachGunView();
    // onBtnSwitch is blocked during the trial, so m_currentSlot still names the gun that was put
    // away.
    m_currentGun = getLoadoutGun(m_currentSlot);
    attachGunView();
    updateAmmo();
    hideCooldownButton();
    showLoadoutButtons();
    updateHeatBar();
}

void GameScene::equpTrialGunFormally() {
    if (!m_trialGun) return;
    m_trialTakenForReal = true;
    // Hiding the greyed clip ends the trial state: the gun counts as a loadout gun from here on.
    showLoadoutButtons();
    GameData::setSelectedGun(m_trialGun->getGunData(), m_currentSlot);
    GameGun*& slot = m_loadoutGuns[static_cast<std::size_t>(m_currentSlot)];
    GameGun* old = slot;
    if (old != m_trialGun.get()) {
        // The bought gun may be in hand already (tried) or the old one may still be on screen.
        if (old == m_currentGun) {
            // Runs if the offer was accepted without trying the gun. The old gun must leave the
            // screen before it is cleaned and released below; a tried gun is already in hand and
            // needs no exchange.
            detachGunView();
            m_currentGun = m_trialGun.get();
            attachGunView();
        }
        // The slot holds its own reference beside the one in m_trialGun. Taking it before the old
        // gun is released keeps the slot's count balanced when either is dropped later.
        m_trialGun->retain();
        slot = m_trialGun.get();
        if (old) {
            old->clean();
            old->release();
        }
    }
    updateAmmo();
    updateHeatBar();
}

// ---- wounds ----

void GameScene::createWound(ZombieView* view) {
    if (!view || !view->getZombie()) return;
    const int type = view->getZombie()->getWoundType();
    // Attacks with bullet wounds draw nothing through this overload; the one taking a point and a
    // type does draw them.
    if (type == BULLET_WOUND) return;
    engine::Vec2 point = view->getPosition();
    if (engine::Node* sprite = view->getCurrentSprite()) {
        const engine::Vec2& anchor = sprite->getAnchorPoint();
        const engine::Size& size = sprite->getContentSize();
        point = sprite->getPosition();
        // Moves from the sprite's anchor to its centre: with anchor y 0, height 100 and scale 1, y
        // rises by 50. A zombie, unlike an object, gets a further lift of about 20 to 50 points so
        // that its wounds vary.
        point.x += (0.5f - anchor.x) * size.width * sprite->getScaleX();
        point.y += (0.5f - anchor.y) * size.height * sprite->getScaleY();
        if (!view->isObject()) point.y += static_cast<float>(Utils::random(-10, 20) + 30);
        point = view->convertToWorldSpace(point);
    } else {
        // Without a sprite the view's own position is used, which is in its parent's space and so
        // is converted by the parent.
        point = view->getParent() ? view->getParent()->convertToWorldSpace(point) : point;
    }
    createWound(point, type);
}

void GameScene::createWound(const engine::Vec2& point, int type) {
    if (type < 0 || type > BULLET_WOUND) return;
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* wound = nullptr;
    if (type == BULLET_WOUND) {
        std::vector<engine::SpriteFrame*> frames;
        for (int i = 1; i <= BULLET_WOUND_FRAMES; ++i)
            if (engine::SpriteFrame* frame = resources->createFrame(this, printed("wound_bullet_%d.png", i)))
                frames.push_back(frame);
        if (!frames.empty()) {
            wound = engine::Sprite::createWithSpriteFrame(frames.front());
            if (wound) {
                wound->setScale(2.5f);
                wound->runAction(engine::Animate::create(
                    engine::Animation::createWithSpriteFrames(frames, WOUND_FRAME_TIME)));
            }
        }
    } else {
        // Types 0 to 5 use the pictures wound_1 to wound_6.
        wound = resources->createSprite(this, printed("wound_%d.png", type + 1));
        if (wound) wound->setScale(2.f);
    }
    if (wound) {
        wound->setPosition(point);
        addChild(wound, Z_WOUND);
        wound->runAction(engine::Sequence::create({
            engine::FadeOut::create(WOUND_FADE),
            engine::CallFuncN::create([this](engine::Node* done) { endDetach(done); }),
        }));
    }
    // One flash at a time: the tag marks the running one, and a hit during it adds a wound but
    // does not restart it.
    if (!m_dyingFrame || m_dyingFrame->getActionByTag(DYING_FLASH_TAG)) return;
    const int rest = dyingFrameRest();
    // The flash peaks 127 above the resting opacity. With 30 of 100 hit points the rest is about
    // 90 and the peak 217; at 0 they are 128 and 255, the most a byte holds.
    const int peak = rest > 0 ? 127 + rest : 127;
    engine::Action* flash = engine::Sequence::create({
        engine::FadeTo::create(0.08f, static_cast<uint8_t>(std::min(peak, 255))),
        engine::DelayTime::create(0.05f),
        engine::FadeTo::create(0.08f, static_cast<uint8_t>(rest)),
        // A hit taken while it flashed made no flash of its own: the edge ends at the hit
        // points left now.
        engine::CallFunc::create([this] {
            if (m_dyingFrame) m_dyingFrame->setOpacity(static_cast<uint8_t>(dyingFrameRest()));
        }),
    });
    flash->setTag(DYING_FLASH_TAG);
    m_dyingFrame->runAction(flash);
}

int GameScene::dyingFrameRest() const {
    Shooter* shooter = GameData::getShooter();
    if (!shooter) return 0;
    const float hp = std::max(shooter->getHp(), 0.f);
    const float total = shooter->getTotalHp();
    // At half the hit points or more the edge is invisible. Below that it starts near 64 and grows
    // to 128 at 0. A total of 0 also returns here, before the division.
    if (total <= 2.f * hp) return 0;
    return Utils::round((total - hp) * 128.f / total);
}

void GameScene::settleDyingFrame() {
    // A running flash is left alone, as its last step sets this same opacity; setting it now would
    // be overwritten by the fade.
    if (!m_dyingFrame || m_dyingFrame->getActionByTag(DYING_FLASH_TAG)) return;
    m_dyingFrame->setOpacity(static_cast<uint8_t>(dyingFrameRest()));
}
