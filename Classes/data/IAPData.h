#pragma once

#include <string>

// The catalogue of what the platform store sells for real money: eight currency packs, each with
// a special-offer twin that credits twice as much, three VIP tiers, the in-battle revival and two
// gift packs. An instance keeps the current prices and the store's price texts of the packs.
class IAPData {
public:
    static constexpr int ITEM_COUNT = 8;
    enum CurrencyType { CURRENCY_CASH = 0, CURRENCY_DIAMOND = 1 };

    static const char* const ITEM_IDS[ITEM_COUNT];
    static const char* const SPECIAL_ITEM_IDS[ITEM_COUNT];
    static const int ITEM_COUNTS[ITEM_COUNT];
    static const int ITEM_TYPES[ITEM_COUNT];
    static const float ITEM_DEFAULT_PRICES[ITEM_COUNT];

    static constexpr int VIP_COUNT = 3;
    static const char* const VIP_ITEM_IDS[VIP_COUNT];
    static constexpr const char* REVIVAL = "revival_1";
    static constexpr const char* GIFT_NEW = "gift1";
    static constexpr const char* GIFT_SUPER = "super_giftpack";

    // What a gift pack holds, in the order of GIFT_CONTENTS' columns.
    enum GiftContent { GIFT_AID = 0, GIFT_GRENADE, GIFT_CASH, GIFT_DIAMOND, GIFT_CONTENT_COUNT };
    static constexpr int GIFT_COUNT = 2;
    static const char* const GIFT_ITEM_IDS[GIFT_COUNT];  // GIFT_NEW, GIFT_SUPER
    static const int GIFT_CONTENTS[GIFT_COUNT][GIFT_CONTENT_COUNT];
    static const float GIFT_DEFAULT_PRICES[GIFT_COUNT];

    // A currency pack bought under a product id: what it credits. False for any other id.
    struct PackCredit {
        int index = -1;
        int amount = 0;
        CurrencyType currency = CURRENCY_CASH;
        bool special = false;
    };
    static bool findPack(const std::string& productId, PackCredit& credit);

    // Default prices, empty price texts.
    IAPData();

    // The store's price text of the pack whose ITEM_IDS id is `productId`; other ids are ignored.
    void setPriceString(const std::string& productId, const std::string& text);
    // Empty for an id not in the table, or an index outside 0-7.
    std::string getPriceString(const std::string& productId) const;
    std::string getPriceString(int index) const;
    float getPrice(int index) const;

private:
    static int indexOf(const std::string& productId);

    float m_prices[ITEM_COUNT];
    std::string m_priceTexts[ITEM_COUNT];
};
