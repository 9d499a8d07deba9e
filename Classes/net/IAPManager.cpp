/*
 * Takes a store purchase from its start to the change it makes in the player profile. purchaseItem
 * checks the id against the catalogue, records the start in PendingPurchases and in m_started,
 * then asks the Java store. The answer comes back by product id alone, to onBuy or cancelBuy, and
 * both must take the open record before they act on it. onBuy then offers the id to the credit
 * methods in turn and finally re-runs the offer held in m_pSender.
 */
#include "net/IAPManager.h"

#include <algorithm>

#include "battle/Shooter.h"
#include "battle/ZombieDriver.h"
#include "data/DiscountManager.h"
#include "data/GameData.h"
#include "data/IAPData.h"
#include "data/Player.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "frame/Preferences.h"
#include "frame/SignalDispatcher.h"
#include "frame/SoundPlayer.h"
#include "menu/BackgroundLayer.h"
#include "menu/GiftSuperLayer.h"
#include "net/PendingPurchases.h"
#include "net/StatisticsManager.h"
#include "net/platform/JniUtils.h"
#include "net/platform/NativeCallQueue.h"
#include "net/platform/PurchaseJni.h"
#include "net/platform/TapjoyHelperJni.h"

namespace {
constexpr const char* TAG = "IAPManager";
constexpr const char* KEY_REFERRER = "ref";  // written by the Java side
constexpr const char* KEY_OFFER_WALL_USER = "User_ID";
constexpr const char* OFFER_WALL_USER_DEFAULT = "0";

// `tier` receives the zero-based place in VIP_ITEM_IDS and is written only on a match, so a caller
// that passes it sets its own starting value.
bool isVip(const std::string& productId, int* tier = nullptr) {
    for (int k = 0; k < IAPData::VIP_COUNT; ++k)
        if (productId == IAPData::VIP_ITEM_IDS[k]) {
            if (tier) *tier = k;
            return true;
        }
    return false;
}

// The index also selects the row of GIFT_CONTENTS and GIFT_DEFAULT_PRICES, so the three tables
// must keep the same order. -1 means the id is no gift.
int giftIndex(const std::string& productId) {
    for (int g = 0; g < IAPData::GIFT_COUNT; ++g)
        if (productId == IAPData::GIFT_ITEM_IDS[g]) return g;
    return -1;
}

// Accepts the same four kinds that the credit chain in onBuy handles. A new kind of product has to
// be added to both: missing here, its purchase is refused; missing there, its open record is used
// up and nothing is given.
bool inCatalogue(const std::string& productId) {
    IAPData::PackCredit pack;
    return IAPData::findPack(productId, pack) || isVip(productId) || productId == IAPData::REVIVAL ||
           giftIndex(productId) >= 0;
}

// A price in whole cents, truncated as the store reports it (2.99 -> 299).
int cents(float price) {
    const float scaled = price * 100.f;
    return static_cast<int>(scaled);
}

void markPaid() {
    if (!Player::isPaid()) Player::setPaid();
}

// The background layer is touched only while the player is in the menus; a purchase completed
// elsewhere changes the profile without this refresh.
void refreshHub() {
    if (GameData::s_isInUI && GameData::s_backgroundLayer) GameData::s_backgroundLayer->onBuySuccess();
}

std::string referrer() {
    return Preferences::getInstance()->getStringForKey(KEY_REFERRER, "");
}

// `price` is in cents. `amount` is the currency credited for a pack, but 1 for a gift.
void reportPaid(const std::string& productId, int amount, int price) {
    StatisticsManager::getInstance()->onPaid(productId, amount, price, Player::getMissionCount(),
                                             JniUtils::getDeviceID(), referrer(), GameData::getDataVersion(),
                                             Player::getLevel());
}
}  // namespace

GiftSuperLayer* IAPManager::m_pSender = nullptr;

IAPManager* IAPManager::getInstance() {
    static IAPManager s_instance;
    return &s_instance;
}

IAPManager::IAPManager() : m_data(std::make_unique<IAPData>()) {}

// Defined here, where IAPData is a complete type: the header only declares it, and the unique_ptr
// needs the full type to delete it.
IAPManager::~IAPManager() = default;

void IAPManager::purchaseItem(const std::string& productId) {
    if (!inCatalogue(productId)) {
        engine::log(TAG, "purchase of \"%s\" refused: the store catalogue has no such product",
                    productId.c_str());
        return;
    }
    // Recorded before the store is asked: its answer may come at any time after.
    PendingPurchases::add(productId);
    // Held in memory only, so after a restart isWaitingForStore no longer counts this purchase,
    // while its PendingPurchases record still lets the result be credited.
    m_started.insert(productId);
    if (!purchaseItemJNI(productId)) {
        engine::log(TAG, "purchase of %s not started: the store cannot be reached", productId.c_str());
        // Posted instead of called, so the caller finishes its own work before the cancellation
        // clears m_pSender. The id is captured by value because the reference may be gone by then.
        // cancelBuy takes back the record added above, which leaves the count as it was before the
        // attempt.
        NativeCallQueue::getInstance()->post([productId] { getInstance()->cancelBuy(productId); });
    }
}

void IAPManager::buyByItemIdx(int index) {
    if (index < 0 || index >= IAPData::ITEM_COUNT) {
        engine::log(TAG, "there is no pack %d", index);
        return;
    }
    const bool special = DiscountManager::getInstance()->isSpecialOfferOn();
    // Only the id travels to the store and back, so whether the pack counts as a special one is
    // settled here, when the purchase starts.
    purchaseItem(special ? IAPData::SPECIAL_ITEM_IDS[index] : IAPData::ITEM_IDS[index]);
}

// Walks the packs in table order and returns the first match, which is the smallest sufficient
// pack only as long as each kind is listed in ascending amounts.
int IAPManager::calcBuyIndexByAmount(int type, int amount) const {
    // What buyByItemIdx will credit: the bonus only under the special-offer ids, so a pack chosen
    // outside the offer always covers the amount.
    DiscountManager* discounts = DiscountManager::getInstance();
    // A percentage: 0 outside the offer leaves the catalogue amount unchanged.
    const float rate =
        discounts->isSpecialOfferOn() ? static_cast<float>(discounts->getDiscountRate(DISCOUNT_PACKS)) : 0.f;
    for (int i = 0; i < IAPData::ITEM_COUNT; ++i) {
        if (IAPData::ITEM_TYPES[i] != type) continue;
        const float withBonus = static_cast<float>(IAPData::ITEM_COUNTS[i]) * (1.f + rate / 100.f);
        // The credit must exceed the amount, not just equal it. With a count of 500 and a rate of
        // 100, withBonus is 500 * (1 + 100 / 100) = 1000: an amount of 999 picks this pack, 1000
        // moves on to the next.
        if (amount < static_cast<int>(withBonus)) return i;
    }
    return -1;
}

void IAPManager::onBuy(const std::string& productId) {
    if (!inCatalogue(productId)) {
        engine::log(TAG, "delivery of \"%s\" refused: the store catalogue has no such product",
                    productId.c_str());
        return;
    }
    // Taking the record before crediting is what makes a delivery count once: a second delivery of
    // the same start finds no record and ends here.
    if (!PendingPurchases::take(productId)) {
        engine::log(TAG,
                    "delivery of %s refused: no purchase of it is open (already credited or never started)",
                    productId.c_str());
        return;
    }
    // Done before the resume below, so that isWaitingForStore no longer counts this purchase when
    // the resumed offer starts its own.
    answered(productId);
    engine::log(TAG, "purchase of %s completed", productId.c_str());
    // Each method returns false without changing anything when the id is not of its kind, and the
    // first that returns true ends the chain, so one delivery is credited by one method at most.
    creditPack(productId) || revive(productId) || creditGift(productId) || creditVip(productId);
    resumeInterruptedPurchase();
}

void IAPManager::cancelBuy(const std::string& productId) {
    // Whatever the store ends, a later purchase must not resume an offer that was given up.
    m_pSender = nullptr;
    // The catalogue test comes first, so an unknown id never reaches the stored record. A
    // cancellation uses up a start just as a completion does; a delivery arriving after it is
    // refused unless another start of that product is open.
    if (!inCatalogue(productId) || !PendingPurchases::take(productId)) {
        engine::log(TAG, "cancellation of \"%s\" ignored: no purchase of it is open", productId.c_str());
        return;
    }
    answered(productId);
    engine::log(TAG, "purchase of %s cancelled", productId.c_str());
    if (productId == IAPData::REVIVAL) SignalDispatcher::send(TERM_SYSTEM, TERM_GAME, SIG_PURCHASE_CANCEL);
}

// The amount comes from the catalogue entry found by id, never from the store's answer. Any
// currency other than cash is credited as diamonds.
bool IAPManager::creditPack(const std::string& productId) {
    IAPData::PackCredit pack;
    if (!IAPData::findPack(productId, pack)) return false;
    if (!pack.special) SoundPlayer::play(SND_ADD_MONEY);
    if (pack.currency == IAPData::CURRENCY_CASH) {
        Player::changeCoin(pack.amount, true);
        Player::addPaidCash(pack.amount);
    } else {
        Player::changeDiamond(pack.amount);
        Player::addPaidDiamond(pack.amount);
    }
    markPaid();
    refreshHub();
    // Reports the catalogue's default price for the pack's index, not a price received from the
    // store.
    reportPaid(productId, pack.amount, cents(IAPData::ITEM_DEFAULT_PRICES[pack.index]));
    return true;
}

// Every gift runs through the same steps, with the amounts read from its GIFT_CONTENTS row at the
// GIFT_ positions. Cash and diamonds are added both to the balance and to the totals bought, as
// for a pack.
bool IAPManager::creditGift(const std::string& productId) {
    const int gift = giftIndex(productId);
    if (gift < 0) return false;
    const int* contents = IAPData::GIFT_CONTENTS[gift];
    SoundPlayer::play(SND_ADD_MONEY);
    Player::addAid(contents[IAPData::GIFT_AID]);
    Player::addGrenade(contents[IAPData::GIFT_GRENADE]);
    Player::changeCoin(contents[IAPData::GIFT_CASH], true);
    Player::addPaidCash(contents[IAPData::GIFT_CASH]);
    Player::changeDiamond(contents[IAPData::GIFT_DIAMOND]);
    Player::addPaidDiamond(contents[IAPData::GIFT_DIAMOND]);
    if (productId == IAPData::GIFT_NEW) Player::setPaidNewGift();
    markPaid();
    refreshHub();
    reportPaid(productId, 1, cents(IAPData::GIFT_DEFAULT_PRICES[gift]));
    return true;
}

bool IAPManager::creditVip(const std::string& productId) {
    int tier = 0;
    if (!isVip(productId, &tier)) return false;
    // Levels start at 1 while tiers start at 0. A player at level 3 who buys tier 0 gets max(3, 0
    // + 1) = 3 and keeps the higher level.
    Player::setVipLevel(std::max(Player::getVipLevel(), tier + 1));
    markPaid();
    refreshHub();
    return true;
}

bool IAPManager::revive(const std::string& productId) {
    if (productId != IAPData::REVIVAL) return false;
    Shooter* shooter = GameData::getShooter();
    ZombieDriver* driver = GameData::getZombieDriver();
    if (!shooter || !driver) engine::log(TAG, "revival bought outside a battle: only its items are given");
    // changeHp takes a difference, so the missing points are passed: with 30 of 100 left, 100 - 30
    // = 70 are added.
    if (shooter) shooter->changeHp(shooter->getTotalHp() - shooter->getHp());
    Player::addGrenade(1);
    Player::addAid(1);
    // The battle is resumed only when both of its objects exist. The game state is set to running
    // before the driver resumes.
    if (shooter && driver) {
        SignalDispatcher::send(TERM_SYSTEM, TERM_GAME, SIG_PURCHASE_DONE);
        SignalDispatcher::send(TERM_SYSTEM, TERM_ZOMBIE_DRIVER, SIG_GRENADE);
        GameData::setGameState(GAME_STATE_RUNNING);
        driver->resume();
    }
    StatisticsManager::getInstance()->onRevival(productId, 1, 1, Player::REVIVE_COIN_COST * 100,
                                                Player::getMissionCount(), JniUtils::getDeviceID(),
                                                referrer(), GameData::getDataVersion(), Player::getLevel());
    return true;
}

// Removes one entry by iterator; erasing by value would drop every open start of the same product
// from the multiset. Finding none is normal for a purchase started before a restart.
void IAPManager::answered(const std::string& productId) {
    const auto it = m_started.find(productId);
    if (it != m_started.end()) m_started.erase(it);
}

void IAPManager::resumeInterruptedPurchase() {
    if (!m_pSender) return;
    // Cleared first, so an offer that the resumed purchase opens in turn is kept; held meanwhile,
    // since the resume closes this one.
    engine::RefPtr<GiftSuperLayer> sender(m_pSender);
    m_pSender = nullptr;
    sender->buyFromParentDirectory();
}

void IAPManager::showOffers() {
    // The user id is handed over before the wall is opened; "0" stands in when none is stored.
    TapjoyHelperJni::setUserIdJNI(
        Preferences::getInstance()->getStringForKey(KEY_OFFER_WALL_USER, OFFER_WALL_USER_DEFAULT));
    TapjoyHelperJni::showOffersJNI();
}
