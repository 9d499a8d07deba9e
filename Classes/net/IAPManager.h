#pragma once

#include <memory>
#include <set>
#include <string>

class GiftSuperLayer;
class IAPData;

// Turns the store's purchase results into changes of the player profile. A screen starts a
// purchase by product id (or by pack index); the Java store answers later through the activity's
// native methods, which hand the result to the rendering thread, where it lands in `onBuy` or
// `cancelBuy`. Purchases are credited on the device alone.
//
// Only what was asked for is credited: a purchase may be started only for a product of the store
// catalogue, every start is recorded (PendingPurchases, kept across restarts), and a result is
// taken only against an open start of its product, with the catalogue's amount. A result for an
// unknown product, or one that finds no open start (a repeated or unasked delivery), changes
// nothing and is logged.
//
// What a completed purchase gives:
// - a currency pack: its cash or diamonds (twice as much under its special-offer id, which
//   plays no sound), added to the totals bought, and a "pay" statistics event;
// - a gift pack: its first-aid kits, grenades, cash and diamonds, and a "pay" event;
// - a VIP tier: that VIP level (a tier below the one held lowers nothing);
// - the revival: the battle's hit points back to full, one grenade and one first-aid kit, the
//   battle told (SIG_PURCHASE_DONE) and resumed with a grenade blast, and a "pay" event; without
//   a battle only the two items are given.
// Every purchase but the revival marks the player as having paid and refreshes the hub's money.
// Then an interrupted purchase waiting in m_pSender is re-run.
//
// Rendering thread only.
class IAPManager {
public:
    static constexpr int LOADING_STATUS_NONE = 0;
    static constexpr int LOADING_STATUS_IS_LOADING = 1;
    static constexpr int LOADING_STATUS_SUCCESS = 2;
    static constexpr int LOADING_STATUS_FAILED = 3;
    static constexpr int PAYMENT_STATUS_NONE = 0;
    static constexpr int PAYMENT_STATUS_SUCCESS = 1;
    static constexpr int PAYMENT_STATUS_FAILED = 2;

    // The money-shortage offer whose pack is being bought, not owned: set by the offer before it
    // starts the purchase, cleared by the next completed or cancelled purchase and by the offer
    // when it closes or goes away.
    static GiftSuperLayer* m_pSender;

    static IAPManager* getInstance();
    ~IAPManager();
    IAPManager(const IAPManager&) = delete;
    IAPManager& operator=(const IAPManager&) = delete;

    // Starts the store purchase; the result arrives later. An id outside the catalogue is refused
    // (logged). When the store cannot be reached the purchase ends as cancelled in the next frame.
    void purchaseItem(const std::string& productId);
    // Whether a purchase started in this run still waits for the store's answer. Screens start no
    // second real-money purchase meanwhile (one store dialog at a time).
    bool isWaitingForStore() const { return !m_started.empty(); }
    // Forgets the purchases started so far, as a new run of the program would (tests).
    void forgetStartedPurchases() { m_started.clear(); }
    // Pack 0-7, under its special-offer id while the special offer runs.
    void buyByItemIdx(int index);
    // The first pack of the currency kind (0 cash, 1 diamonds) whose credit exceeds `amount`: its
    // catalogue amount, with the pack bonus while the special offer runs (when buyByItemIdx buys
    // the special id); -1 when none does.
    int calcBuyIndexByAmount(int type, int amount) const;

    // The store's results.
    void onBuy(const std::string& productId);
    void cancelBuy(const std::string& productId);

    // The store's inventory query.
    void loadingStarted() { m_loadingStatus = LOADING_STATUS_IS_LOADING; }
    void loadingFinished(bool ok) { m_loadingStatus = ok ? LOADING_STATUS_SUCCESS : LOADING_STATUS_FAILED; }
    int getLoadingStatus() const { return m_loadingStatus; }
    int getPaymentStatus() const { return m_paymentStatus; }
    IAPData* getIAPData() const { return m_data.get(); }

    // Opens the offer wall for the player the Java side registered.
    void showOffers();

private:
    IAPManager();

    bool creditPack(const std::string& productId);
    bool creditGift(const std::string& productId);
    bool creditVip(const std::string& productId);
    bool revive(const std::string& productId);
    void resumeInterruptedPurchase();
    void answered(const std::string& productId);

    int m_loadingStatus = LOADING_STATUS_NONE;
    int m_paymentStatus = PAYMENT_STATUS_NONE;
    std::unique_ptr<IAPData> m_data;
    // The products of the purchases started in this run and not answered yet.
    std::multiset<std::string> m_started;
};
