/*
 * Resolves store product ids to rows of parallel tables, where one index from 0 to 7 selects a
 * pack's ids, amount, currency, default price and price text. Crediting goes through findPack,
 * which accepts plain and special ids, while price texts are filed under plain ids only.
 * Reordering one table means reordering all the others with it.
 */
#include "data/IAPData.h"

const char* const IAPData::ITEM_IDS[ITEM_COUNT] = {
    "coin_150k",     "coin_600k",    "coin_1500k",   "coin_4000k",
    "diamond_300_1", "diamond_1200", "diamond_2800", "diamond_8000",
};
const char* const IAPData::SPECIAL_ITEM_IDS[ITEM_COUNT] = {
    "coin_150k_sp",   "coin_600k_sp",    "coin_1500k_sp",   "coin_4000k_sp",
    "diamond_300_sp", "diamond_1200_sp", "diamond_2800_sp", "diamond_8000_sp",
};
const int IAPData::ITEM_COUNTS[ITEM_COUNT] = {150000, 600000, 1500000, 4000000, 300, 1200, 2800, 8000};
const int IAPData::ITEM_TYPES[ITEM_COUNT] = {CURRENCY_CASH,    CURRENCY_CASH,    CURRENCY_CASH,
                                             CURRENCY_CASH,    CURRENCY_DIAMOND, CURRENCY_DIAMOND,
                                             CURRENCY_DIAMOND, CURRENCY_DIAMOND};
const float IAPData::ITEM_DEFAULT_PRICES[ITEM_COUNT] = {2.99f, 9.99f, 19.99f, 49.99f,
                                                        2.99f, 9.99f, 19.99f, 49.99f};
const char* const IAPData::VIP_ITEM_IDS[VIP_COUNT] = {"vip1", "vip2", "vip3"};
const char* const IAPData::GIFT_ITEM_IDS[GIFT_COUNT] = {GIFT_NEW, GIFT_SUPER};
// Columns follow GiftContent, so the second row gives 10 aid, 10 grenades, 100000 cash and 150
// diamonds.
const int IAPData::GIFT_CONTENTS[GIFT_COUNT][GIFT_CONTENT_COUNT] = {{3, 3, 30000, 100},
                                                                    {10, 10, 100000, 150}};
const float IAPData::GIFT_DEFAULT_PRICES[GIFT_COUNT] = {1.0f, 8.0f};

IAPData::IAPData() {
    for (int i = 0; i < ITEM_COUNT; ++i)
        m_prices[i] = ITEM_DEFAULT_PRICES[i];
}

// Leaves `credit` untouched when no row matches, so the result must be checked before it is used.
// For example, "coin_600k_sp" matches row 1 as special and credits 2 * 600000 = 1200000 cash.
bool IAPData::findPack(const std::string& productId, PackCredit& credit) {
    for (int i = 0; i < ITEM_COUNT; ++i) {
        const bool plain = productId == ITEM_IDS[i];
        if (!plain && productId != SPECIAL_ITEM_IDS[i]) continue;
        credit.index = i;
        credit.special = !plain;
        credit.amount = plain ? ITEM_COUNTS[i] : 2 * ITEM_COUNTS[i];
        credit.currency = static_cast<CurrencyType>(ITEM_TYPES[i]);
        return true;
    }
    return false;
}

int IAPData::indexOf(const std::string& productId) {
    for (int i = 0; i < ITEM_COUNT; ++i)
        if (productId == ITEM_IDS[i]) return i;
    return -1;
}

// A special id gets -1 from indexOf, so its text is dropped rather than stored over the plain
// pack's.
void IAPData::setPriceString(const std::string& productId, const std::string& text) {
    const int index = indexOf(productId);
    if (index >= 0) m_priceTexts[index] = text;
}

std::string IAPData::getPriceString(const std::string& productId) const {
    // An unknown id passes -1 on, which the range check of the index overload turns into an empty
    // string.
    return getPriceString(indexOf(productId));
}

std::string IAPData::getPriceString(int index) const {
    return index >= 0 && index < ITEM_COUNT ? m_priceTexts[index] : std::string();
}

float IAPData::getPrice(int index) const {
    return index >= 0 && index < ITEM_COUNT ? m_prices[index] : 0.f;
}
