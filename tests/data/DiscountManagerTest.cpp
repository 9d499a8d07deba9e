/*
 * Tests the half-hour special offer against a clock moved by hand and two stored values, the start
 * time and the finished flag. checkSpecialOffer uses them to resume a window, close it or perhaps
 * open a new one; the later queries read the clock again. A second manager on the same store plays
 * the part of a restart. The remaining tests cover bonus rates, poster flags and the weekend
 * check.
 */
#include <gtest/gtest.h>

#include "DataTest.h"
#include "data/DiscountManager.h"
#include "data/SaveKeys.h"
#include "data/SaveStore.h"

using platform::JavaValue;

namespace {

class DiscountManagerTest : public DataTest {
protected:
    // A window that opened at `start` and has not been closed by hand.
    void storedWindow(int64_t start) {
        // This writes to the store behind the manager's back, so a manager learns of the window at
        // its next checkSpecialOffer.
        SaveStore::setTime(SaveKeys::LAST_SPECIAL_TIME, start);
        m_java->values[SaveKeys::LAST_SPECIAL_FINISHED] = JavaValue(false);
    }
};

TEST_F(DiscountManagerTest, AWindowLastsHalfAnHour) {
    DiscountManager offer;
    offer.saveSpecialOfferTime();
    const int64_t start = m_wallNow;
    offer.checkSpecialOffer();  // 0 s in: nothing changes
    EXPECT_FALSE(offer.isSpecialOfferOn());

    // The elapsed time has to be above zero for the window to count as open, so one second is
    // enough.
    advance(1);
    offer.checkSpecialOffer();
    EXPECT_TRUE(offer.isSpecialOfferOn());
    // 1800 - 600 leaves 1200 s, which is 20 minutes.
    setNow(start + 600);
    EXPECT_EQ(offer.getSpecialOfferLeftTime(), "00:20:00");
    setNow(start + 1799);
    EXPECT_EQ(offer.getSpecialOfferLeftTime(), "00:00:01");
    EXPECT_EQ(offer.getDiscountRate(DISCOUNT_PACKS), 100);
    // No checkSpecialOffer comes in between: asking whether the offer is on is what notices the
    // end and stores the finished flag.
    setNow(start + 1801);
    EXPECT_FALSE(offer.isSpecialOfferOn());
    EXPECT_TRUE(m_java->boolAt(SaveKeys::LAST_SPECIAL_FINISHED));
    EXPECT_EQ(offer.getSpecialOfferLeftTime(), "00:00:00");
}

TEST_F(DiscountManagerTest, ARestartResumesAnUnfinishedWindow) {
    const int64_t start = m_wallNow;
    storedWindow(start);
    setNow(start + 900);
    // A new manager has no memory of the window, so what it resumes comes from the store: 1800 -
    // 900 = 900 s.
    DiscountManager resumed;
    resumed.checkSpecialOffer();
    EXPECT_TRUE(resumed.isSpecialOfferOn());
    EXPECT_EQ(resumed.getSpecialOfferLeftTime(), "00:15:00");

    // Start and clock are unchanged, so the flag alone makes the difference.
    m_java->values[SaveKeys::LAST_SPECIAL_FINISHED] = JavaValue(true);
    DiscountManager finished;
    finished.checkSpecialOffer();
    EXPECT_FALSE(finished.isSpecialOfferOn()) << "a window closed before does not come back";
}

TEST_F(DiscountManagerTest, AfterTheWindowAndBeforeTheGapOnlyTheFinishedFlagIsStored) {
    const int64_t start = m_wallNow;
    storedWindow(start);
    // 2000 s is past the window of 1800 but well short of the default gap of 86400, so no new
    // window may open. The stored start must stay, since the gap is counted from it.
    setNow(start + 2000);
    DiscountManager offer;
    offer.checkSpecialOffer();
    EXPECT_FALSE(offer.isSpecialOfferOn());
    EXPECT_TRUE(m_java->boolAt(SaveKeys::LAST_SPECIAL_FINISHED));
    EXPECT_EQ(SaveStore::getTime(SaveKeys::LAST_SPECIAL_TIME), start);
}

TEST_F(DiscountManagerTest, AfterTheGapAWindowOpensOneTimeInFour) {
    int opened = 0;
    const int trials = 2000;
    for (int i = 0; i < trials; ++i) {
        m_java->values.clear();  // never had a window: the gap since 1970 has passed
        // Each trial runs at another time. The largest sum, for i = 1999, is 1715830081 and still
        // fits in an int.
        setNow(1700000000 + 7919 * i);
        DiscountManager offer;
        offer.checkSpecialOffer();
        if (offer.isSpecialOfferOn()) {
            ++opened;
            EXPECT_EQ(SaveStore::getTime(SaveKeys::LAST_SPECIAL_TIME), m_wallNow);
            EXPECT_FALSE(m_java->boolAt(SaveKeys::LAST_SPECIAL_FINISHED));
        } else {
            // A roll that fails stores no start time, so it does not begin a new gap.
            EXPECT_FALSE(m_java->has(SaveKeys::LAST_SPECIAL_TIME));
        }
    }
    // One in four of 2000 is 500. The bounds are 400 and 600, about five times the spread of 19
    // away.
    EXPECT_GT(opened, trials * 0.20);
    EXPECT_LT(opened, trials * 0.30);
}

TEST_F(DiscountManagerTest, TheGapIsASetting) {
    DiscountManager offer;
    EXPECT_EQ(offer.getSpecialMinGapTime(), 86400);
    offer.setSpecialMinGapTime(3000);
    const int64_t start = m_wallNow;
    storedWindow(start);
    setNow(start + 2500);
    offer.checkSpecialOffer();
    EXPECT_TRUE(m_java->boolAt(SaveKeys::LAST_SPECIAL_FINISHED)) << "2500 s is within the gap of 3000";
}

TEST_F(DiscountManagerTest, AClockSetBackClosesTheWindow) {
    DiscountManager offer;
    const int64_t start = m_wallNow;
    storedWindow(start);
    advance(100);
    offer.checkSpecialOffer();
    ASSERT_TRUE(offer.isSpecialOfferOn());
    // The elapsed time is now -60 s. The text is then empty, unlike the 00:00:00 of a window that
    // ran out.
    setNow(start - 60);
    EXPECT_EQ(offer.getSpecialOfferLeftTime(), "");
    EXPECT_FALSE(offer.isSpecialOfferOn());
}

TEST_F(DiscountManagerTest, TheBonusRateDoublesAPack) {
    DiscountManager offer;
    const int rate = offer.getDiscountRate(DISCOUNT_PACKS);
    EXPECT_EQ(rate, 100);
    // The rate is a bonus in percent, not a price cut: 1 + 100 / 100 = 2.
    EXPECT_EQ(150000 * (1 + rate / 100), 300000);
    EXPECT_EQ(offer.getDiscountRate(DISCOUNT_OTHER), 100);
    EXPECT_EQ(offer.getDiscountRate(7), 0);
    EXPECT_FALSE(offer.isPostLoaded(DISCOUNT_PACKS));
    EXPECT_EQ(offer.getPic(DISCOUNT_PACKS), "");
}

// The rate tests give holds with and without the special offer; a new manager is back at 100.
TEST_F(DiscountManagerTest, ATestMayGiveAnotherRate) {
    DiscountManager offer;
    offer.setDiscountRate(DISCOUNT_PACKS, 20);
    // Kind 7 is not a known one; setting it must leave the rates of the real kinds alone.
    offer.setDiscountRate(7, 50);
    EXPECT_EQ(offer.getDiscountRate(DISCOUNT_PACKS), 20);
    EXPECT_EQ(offer.getDiscountRate(DISCOUNT_OTHER), 100);
    storedWindow(m_wallNow);
    advance(100);
    offer.checkSpecialOffer();
    ASSERT_TRUE(offer.isSpecialOfferOn());
    EXPECT_EQ(offer.getDiscountRate(DISCOUNT_PACKS), 20);
    // The rate belongs to the object and is not stored, so a new manager does not see the 20.
    EXPECT_EQ(DiscountManager().getDiscountRate(DISCOUNT_PACKS), 100);
}

TEST_F(DiscountManagerTest, PosterFlagsLastForTheRun) {
    DiscountManager offer;
    EXPECT_FALSE(offer.isDiscountShown(DISCOUNT_OTHER));
    offer.setDiscountShown(DISCOUNT_OTHER);
    offer.setSpecialShown();
    EXPECT_TRUE(offer.isDiscountShown(DISCOUNT_OTHER));
    EXPECT_FALSE(offer.isDiscountShown(DISCOUNT_PACKS));
    EXPECT_TRUE(offer.isSpecialShown());
    // The flags live in the manager and not in the store, so a new one starts with nothing shown.
    EXPECT_FALSE(DiscountManager().isSpecialShown());
}

TEST_F(DiscountManagerTest, WeekendsAreSaturdayAndSunday) {
    const struct {
        int day;  // March 2024: the 16th is a Saturday
        bool weekend;
    } cases[] = {{15, false}, {16, true}, {17, true}, {18, false}};
    for (const auto& c : cases) {
        // localTime defaults to noon, which keeps the dates clear of midnight. Friday to Monday
        // covers both edges of the weekend.
        setNow(localTime(2024, 3, c.day));
        EXPECT_EQ(DiscountManager::isInWeekend(), c.weekend) << c.day;
    }
}

}  // namespace
