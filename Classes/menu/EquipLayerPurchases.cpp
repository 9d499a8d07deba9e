// What the loadout screen sells: every purchase is asked in the hub's priced dialog, whose OK runs
// the continuation that pays. A diamond shortage sends the player to the store's bank tab, a cash
// shortage opens a money-shortage offer that runs the continuation again once its pack is bought.
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/IAPData.h"
#include "data/LocalizedText.h"
#include "data/Player.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "frame/LayoutUtil.h"
#include "frame/SoundPlayer.h"
#include "menu/BackgroundLayer.h"
#include "menu/ConfirmDialogLayer.h"
#include "menu/EquipLayer.h"
#include "menu/GiftSuperLayer.h"
#include "net/StatisticsManager.h"
#include "net/platform/JniUtils.h"

namespace {
constexpr float FADE_TIME = 0.3f;
// Sub-codes of the offers this screen opens.
constexpr int OFFER_COOLING = 0;
// The sub-code is handed to the offer through setCurType and selects which continuation runs again
// after the pack is bought, so each value must stay matched to its own continuation.
constexpr int OFFER_REPAIR = 2;
}  // namespace

// Looks up the text by key and opens the hub's dialog with this screen as the callback target.
// Returns false when there is no hub or the dialog is refused; in that case neither onOK nor
// onCancel should be expected, so a caller that keeps state for the answer must check the result.
bool EquipLayer::ask(const char* key, int costType, int price, engine::SEL_CallFunc onOK,
                     engine::SEL_CallFunc onCancel) {
    BackgroundLayer* owner = hub();
    return owner &&
           owner->showDialog(LocalizedText::get(key).c_str(), costType, price, this, onOK, false, onCancel);
}

void EquipLayer::toBank() {
    if (BackgroundLayer* owner = hub()) owner->switchToShopBank(true);
}

// ---- The buy button: a pack of a consumable, or a permanent buff ----

void EquipLayer::itemBuyCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    // Buffs numbered above BUF_INSTANT_RELOAD are sold by the hub's own pack dialog. That path
    // gets no continuation from here, so itemBuyResult handles only the buffs up to and including
    // BUF_INSTANT_RELOAD.
    if (m_selectedItem > BUF_INSTANT_RELOAD) {
        if (BackgroundLayer* owner = hub()) owner->showBuyDialog(m_selectedItem);
        return;
    }
    ask("dialog_buy", ConfirmDialogLayer::COST_DIAMONDS, Player::getBuffPrice(m_selectedItem),
        callfunc_selector(EquipLayer::itemBuyResult));
}

// Both the buff and its price are read from m_selectedItem when OK arrives, not carried over from
// the question, so the selection has to stay put while the dialog is open.
void EquipLayer::itemBuyResult() {
    const int buff = m_selectedItem;
    // changeDiamond takes a signed amount and returns false when it refuses. The buff is granted
    // only after it succeeds, so a shortage leaves the buff as it was.
    if (!Player::changeDiamond(-Player::getBuffPrice(buff))) {
        toBank();
        return;
    }
    Player::buyBuff(buff);
    refreshBonusButton(buff);
    refreshBonusEquipButton(buff);
    if (BackgroundLayer* owner = hub()) owner->refreshValue();
    // Reported last, so the buff count and both balances are the ones after the purchase.
    StatisticsManager::getInstance()->onBuyBuff(
        JniUtils::getDeviceID(), GameData::getDataVersion(), Player::getLevel(), Player::getMissionCount(),
        buff, 1, Player::getBuffCount(buff), Player::getCoins(), Player::getDiamonds());
}

// ---- Armour ----

void EquipLayer::armorUpgradeCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (Player::getArmorLevel() >= Player::ARMOR_MAX_LEVEL) return;
    ask("armor_upgrade", ConfirmDialogLayer::COST_DIAMONDS, Player::getArmorUpgradePrice(),
        callfunc_selector(EquipLayer::armorUpgradeResult));
}

void EquipLayer::armorUpgradeResult() {
    // The level is tested again because this runs later than the button's own test; at the top
    // level it returns before any diamonds are taken.
    if (Player::getArmorLevel() >= Player::ARMOR_MAX_LEVEL) return;
    if (!Player::changeDiamond(-Player::getArmorUpgradePrice())) {
        toBank();
        return;
    }
    Player::upgradeArmor();
    refreshArmorValue();
    if (BackgroundLayer* owner = hub()) owner->refreshValue();
}

void EquipLayer::armorRepairCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    // Full armour needs no repair, so the click makes its sound and no dialog opens.
    if (Player::getArmor() >= Player::getMaxArmor()) return;
    ask("armor_repair", ConfirmDialogLayer::COST_CASH, Player::getArmorRepairPrice(),
        callfunc_selector(EquipLayer::armorRepairResult));
}

// The price is read when it runs: a repair resumed after an offer charges the armour's price then.
void EquipLayer::armorRepairResult() {
    // Kept in a local because the same figure is used twice: as the charge, and as the basis of
    // the shortfall if the charge is refused.
    const int price = Player::getArmorRepairPrice();
    if (!Player::changeCoin(-price, true)) {
        showGiftSuperLayer(price, OFFER_REPAIR);
        return;
    }
    Player::repairArmor();
    refreshArmorValue();
    if (BackgroundLayer* owner = hub()) owner->refreshValue();
}

// ---- Cooling ----

// The dialog shows the price of the gun's stored state, and that is what OK charges.
void EquipLayer::askCooling() {
    GunData* gun = GameData::getSelectedGun(m_selectedBox);
    if (!gun) return;
    // The price comes from a temporary GunData built from the gun's id, not from the loadout's own
    // object, which may hold a different heat. The RefPtr releases it at the end of the method.
    engine::RefPtr<GunData> fresh(GunData::create(gun->getGunID()));
    ask("cooldown", ConfirmDialogLayer::COST_CASH, fresh->getCooldownPrice(),
        callfunc_selector(EquipLayer::coolingResultCallback));
}

void EquipLayer::coolingResultCallback() {
    GunData* gun = GameData::getSelectedGun(m_selectedBox);
    if (!gun) return;
    // Built the same way as in askCooling, so that the charge agrees with the price the dialog
    // showed.
    engine::RefPtr<GunData> fresh(GunData::create(gun->getGunID()));
    const int price = fresh->getCooldownPrice();
    if (!Player::changeCoin(-price, true)) {
        showGiftSuperLayer(price, OFFER_COOLING);
        return;
    }
    SoundPlayer::play(SND_GUN_COOLDOWN, 1, 0);
    // The loadout's own object is cooled; the temporary one served only for the price.
    gun->cooldown();
    // Stopped before hiding, so that an action still running on the sign cannot change it
    // afterwards.
    m_overheatSigns[m_selectedBox]->stopAllActions();
    m_overheatSigns[m_selectedBox]->setVisible(false);
    if (BackgroundLayer* owner = hub()) owner->refreshValue();
}

// ---- The second gun box ----

void EquipLayer::askGunBox() {
    ask("unlock_gun_box", ConfirmDialogLayer::COST_DIAMONDS, Player::SECOND_GUN_UNLOCK_PRICE,
        callfunc_selector(EquipLayer::unlockGunBoxCallback));
}

void EquipLayer::unlockGunBoxCallback() {
    // A repeated call after the box is open returns here and charges nothing.
    if (Player::isSecondGunUnlocked()) return;
    if (!Player::changeDiamond(-Player::SECOND_GUN_UNLOCK_PRICE)) {
        toBank();
        return;
    }
    Player::unlockSecondGun();
    m_holders[1]->runAction(engine::FadeTo::create(FADE_TIME, 255));
    // The lock fades over the same 0.3 s as the holder brightens. hideLocker comes second in the
    // sequence, because hiding the lock at once would cut the fade short.
    m_boxLock->runAction(engine::Sequence::create(
        {engine::FadeOut::create(FADE_TIME), engine::CallFunc::create([this] { hideLocker(); })}));
    m_unlockLabel->setVisible(false);
    m_changeLabels[1]->setVisible(true);
    if (BackgroundLayer* owner = hub()) owner->refreshValue();
    StatisticsManager::getInstance()->onUnlockSecondGun(JniUtils::getDeviceID(), GameData::getDataVersion(),
                                                        Player::getLevel(), Player::getMissionCount(),
                                                        Player::getCoins(), Player::getDiamonds());
}

void EquipLayer::hideLocker() {
    m_boxLock->setVisible(false);
}

// ---- Buff slots ----

// Slot n + 1, whichever locked slot was tapped. Asked from the equip button, the paid slot takes
// the selected buff; a Cancel or a refusal forgets that.
void EquipLayer::askBuffSlot(bool fromEquipButton) {
    // The number of open slots is also the index of the next slot's price: with 2 open, entry 2
    // prices the third slot. The test against EQUIP_UNLOCK_MAX must come before the price is read.
    const int n = Player::getEquipUnlockCount();
    if (n >= Player::EQUIP_UNLOCK_MAX) return;
    const bool shown =
        ask("dialog_unlock_slot", ConfirmDialogLayer::COST_DIAMONDS, Player::EQUIP_UNLOCK_PRICE[n],
            callfunc_selector(EquipLayer::bonusUnlockResult), callfunc_selector(EquipLayer::cancelBuffSlot));
    // Set only once the dialog is up, since otherwise no answer would come to clear it. It is
    // assigned either way, so a question from a slot tap also wipes an earlier equip request.
    if (shown) m_isEquipAfterUnlock = fromEquipButton;
}

void EquipLayer::cancelBuffSlot() {
    m_isEquipAfterUnlock = false;
}

void EquipLayer::bonusUnlockResult() {
    const int n = Player::getEquipUnlockCount();
    if (n >= Player::EQUIP_UNLOCK_MAX) {
        m_isEquipAfterUnlock = false;
        return;
    }
    if (!Player::changeDiamond(-Player::EQUIP_UNLOCK_PRICE[n])) {
        // Every way out of this method clears the flag; left set, it would make a later, unrelated
        // unlock equip a buff.
        m_isEquipAfterUnlock = false;
        toBank();
        return;
    }
    Player::unlockEquipBox();
    refreshEquipItems();
    if (m_isEquipAfterUnlock) {
        // Cleared before itemEquipCallback runs, so one request equips at most once.
        m_isEquipAfterUnlock = false;
        // Only what the equip button itself would put in: never a buff already in, a locked one or
        // a consumable without stock.
        if (canEquip(m_selectedItem) && !GameData::isBufferEquiped(m_selectedItem))
            itemEquipCallback(nullptr);
    }
    if (BackgroundLayer* owner = hub()) owner->refreshValue();
    // Sent after the unlock, so the slot count already includes the new slot.
    StatisticsManager::getInstance()->onUnlockBuffSlot(
        JniUtils::getDeviceID(), GameData::getDataVersion(), Player::getLevel(), Player::getMissionCount(),
        Player::getEquipUnlockCount(), Player::getCoins(), Player::getDiamonds());
}

// ---- The money-shortage offer ----

void EquipLayer::showGiftSuperLayer(int price, int subCode) {
    // The flag covers only the pop-in, about 0.3 s, and not the whole time the offer is up:
    // endShowGiftSuperLayerCallback lowers it when the animation ends.
    if (m_isGiftShowing) return;
    m_isGiftShowing = true;
    GiftSuperLayer* offer = GiftSuperLayer::create();
    // The flag has to be lowered here too, or no later offer could open.
    if (!offer) {
        m_isGiftShowing = false;
        return;
    }
    m_pGiftSuperLayer = offer;
    // The offer is chosen by the missing amount, not the full price: a price of 500 with 320 coins
    // gives 180.
    const int type = GiftSuperLayer::chooseType(IAPData::CURRENCY_CASH, price - Player::getCoins());
    offer->setCurType(type, this, GiftSuperLayer::GIFT_REQ_EQUIP, nullptr, subCode);
    addChild(offer);
    // The black cover stays fully transparent while the offer grows from 0.01 to 1.1 and settles
    // at 1; its opacity is raised only at the end of the sequence.
    offer->setColor(engine::Color3B(0, 0, 0));
    offer->setOpacity(0);
    LayoutUtil::layoutParentCenter(offer, 0.f, 40.f);
    offer->setScale(0.01f);
    offer->runAction(engine::Sequence::create({
        engine::EaseOut::create(engine::ScaleTo::create(0.2f, 1.1f), 2.f),
        engine::EaseIn::create(engine::ScaleTo::create(0.1f, 1.f), 1.5f),
        engine::CallFunc::create([this] { endShowGiftSuperLayerCallback(); }),
    }));
}

void EquipLayer::endShowGiftSuperLayerCallback() {
    m_isGiftShowing = false;
    // The cover is darkened only while the offer is still a child of this screen; one already
    // detached is left alone.
    if (m_pGiftSuperLayer && m_pGiftSuperLayer->getParent() == this) {
        m_pGiftSuperLayer->setColor(engine::Color3B(0, 0, 0));
        m_pGiftSuperLayer->setOpacity(GiftSuperLayer::COVER_OPACITY);
    }
}
