/*
 * Exercises IAPData from two sides: findPack turns a product id into the pack index, credited
 * amount and currency, and the price methods keep a store text for each pack. The pack index ties
 * the two together: coin packs come first, and diamond packs start at 4.
 */
#include <gtest/gtest.h>

#include "data/IAPData.h"

namespace {

TEST(IAPDataTest, APackCreditsItsAmountAndTwiceThatAsASpecialOffer) {
    const struct {
        const char* id;
        int index;
        int amount;
        IAPData::CurrencyType currency;
        bool special;
    } cases[] = {
        {"coin_150k", 0, 150000, IAPData::CURRENCY_CASH, false},
        {"coin_600k", 1, 600000, IAPData::CURRENCY_CASH, false},
        {"coin_600k_sp", 1, 1200000, IAPData::CURRENCY_CASH, true},
        {"coin_4000k_sp", 3, 8000000, IAPData::CURRENCY_CASH, true},
        {"diamond_300_1", 4, 300, IAPData::CURRENCY_DIAMOND, false},
        {"diamond_300_sp", 4, 600, IAPData::CURRENCY_DIAMOND, true},
        {"diamond_8000", 7, 8000, IAPData::CURRENCY_DIAMOND, false},
    };
    // An offer id keeps the index of its plain pack and doubles the amount: coin_600k and
    // coin_600k_sp are both index 1, but credit 600000 and 1200000.
    for (const auto& c : cases) {
        IAPData::PackCredit credit;
        ASSERT_TRUE(IAPData::findPack(c.id, credit)) << c.id;
        EXPECT_EQ(credit.index, c.index) << c.id;
        EXPECT_EQ(credit.amount, c.amount) << c.id;
        EXPECT_EQ(credit.currency, c.currency) << c.id;
        EXPECT_EQ(credit.special, c.special) << c.id;
    }
    IAPData::PackCredit none;
    // "coin_150" is only the beginning of a real id, so a match must cover the whole id.
    for (const char* id : {"vip1", "revival_1", "gift1", "super_giftpack", "coin_150", ""})
        EXPECT_FALSE(IAPData::findPack(id, none)) << id;
}

TEST(IAPDataTest, PriceTextsBelongToThePlainPackIds) {
    IAPData data;
    EXPECT_EQ(data.getPriceString(0), "");
    EXPECT_FLOAT_EQ(data.getPrice(5), 9.99f);
    data.setPriceString("coin_1500k", "US$19.99");
    data.setPriceString("coin_1500k_sp", "ignored");
    data.setPriceString("vip2", "ignored");
    EXPECT_EQ(data.getPriceString(2), "US$19.99");
    EXPECT_EQ(data.getPriceString("coin_1500k"), "US$19.99");
    EXPECT_EQ(data.getPriceString("coin_1500k_sp"), "");
    // Pack indexes run from 0 to 7; one outside gives an empty text or a price of 0.
    EXPECT_EQ(data.getPriceString(8), "");
    EXPECT_EQ(data.getPriceString(-1), "");
    EXPECT_FLOAT_EQ(data.getPrice(8), 0.f);
}

}  // namespace
