// The achievement list: a row's state and progress bar, the jump to the first claimable row, the
// scroll thumb, and a claim.
#include <gtest/gtest.h>

#include <cstdio>

#include "HubFixture.h"
#include "data/Player.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/ui/MenuItem.h"
#include "menu/AchievementRows.h"
#include "menu/BackgroundLayer.h"
#include "menu/BottomLayer.h"
#include "menu/ProfileAchievementLayer.h"
#include "menu/ProfileLayer.h"

namespace {

// What one row's cell shows, found by kind: the row's line holds them all.
struct RowParts {
    engine::LabelBMFont* title = nullptr;
    engine::Sprite* icon = nullptr;
    engine::Sprite* done = nullptr;
    engine::MenuItem* claim = nullptr;
    engine::Scale9Sprite* bar = nullptr;
    engine::LabelBMFont* percent = nullptr;
};

// Sorts the children of the cell's first child, the row's line, by their dynamic type. Parts the
// row does not show stay null, and so does everything for a missing or empty cell, so a test must
// check a pointer before it reads through it.
RowParts partsOf(engine::TableViewCell* cell) {
    RowParts parts;
    if (!cell || cell->getChildren().empty()) return parts;
    engine::SpriteFrame* completed =
        engine::SpriteFrameCache::getInstance()->spriteFrameByName("completed.png");
    for (engine::Node* child : cell->getChildren()[0]->getChildren()) {
        // The first label in the line is the title; later ones are passed over.
        if (auto* label = dynamic_cast<engine::LabelBMFont*>(child); label && !parts.title)
            parts.title = label;
        if (auto* item = dynamic_cast<engine::MenuItem*>(child)) parts.claim = item;
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
            // The done mark and the icon are both plain sprites, so the frame on display tells
            // them apart.
            if (sprite->isFrameDisplayed(completed))
                parts.done = sprite;
            else
                parts.icon = sprite;
        }
        // The bar lies one level deeper: a nine-slice box in the line holds the filled bar, itself
        // a nine-slice, and the percent label.
        if (auto* box = dynamic_cast<engine::Scale9Sprite*>(child)) {
            for (engine::Node* inner : box->getChildren()) {
                if (auto* bar = dynamic_cast<engine::Scale9Sprite*>(inner)) parts.bar = bar;
                if (auto* label = dynamic_cast<engine::LabelBMFont*>(inner)) parts.percent = label;
            }
        }
    }
    return parts;
}

class AchievementTest : public HubFixture {
protected:
    // Launches the hub at the given size and switches to the profile, returning null if either is
    // not there. Preferences that decide where the list opens must be set before this call,
    // because the jump to a claimable row happens on opening.
    ProfileAchievementLayer* openList(float width = 1024.f, float height = 614.f) {
        BackgroundLayer* layer = launch(width, height);
        if (!layer) return nullptr;
        layer->switchToProfile(true);
        settle();
        ProfileLayer* profile = layer->getProfileLayer();
        return profile ? profile->getAchievementPage() : nullptr;
    }
    // Gun ids count from 1 while rows and claim keys count from 0: gun 3 is row 2, and its claim
    // is stored under index 2.
    static void gunLevel(int gunId, int level) {
        char key[48];
        std::snprintf(key, sizeof key, "prefs_key_gun_level_%d", gunId);
        setInt(key, level);
    }
    // The format must hold exactly one integer conversion, which receives the index within its own
    // group (guns, kills or buffs), not the row in the list.
    static void claimed(const char* format, int index) {
        char key[48];
        std::snprintf(key, sizeof key, format, index);
        setBool(key, true);
    }
    // Scrolls to the row before asking for its cell, since a table view keeps cells just for the
    // rows in view.
    RowParts row(ProfileAchievementLayer* list, int r) {
        list->showAchievement(r);
        return partsOf(list->cellOfRow(r));
    }
};

// The three guns give the three states in order: gun 1 at level 2 of 3 is locked, gun 2 at level 3
// can be claimed, and gun 3 at level 3 is claimed already.
TEST_F(AchievementTest, AGunRowShowsItsLevelsThenItsClaimThenItsDoneMark) {
    gunLevel(1, 2);
    gunLevel(2, 3);
    claimed("prefs_key_achievement_gun_%02d", 2);
    gunLevel(3, 3);
    ProfileAchievementLayer* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getTable()->getNumberOfCells(), 34u);

    RowParts locked = row(list, 0);
    ASSERT_NE(locked.bar, nullptr);
    EXPECT_EQ(locked.title->getOpacity(), ProfileAchievementLayer::LOCKED_OPACITY);
    EXPECT_EQ(locked.icon->getOpacity(), ProfileAchievementLayer::LOCKED_OPACITY);
    // A full bar is 138 wide, so 2 of 3 levels give 92; the percentage is cut, not rounded (66.67
    // becomes 66).
    EXPECT_NEAR(locked.bar->getContentSize().width, 92.f, 1e-3f);
    EXPECT_EQ(locked.percent->getString(), "66%");
    EXPECT_EQ(locked.claim, nullptr);

    RowParts claimable = row(list, 1);
    ASSERT_NE(claimable.claim, nullptr);
    EXPECT_EQ(claimable.title->getOpacity(), 255);
    EXPECT_EQ(claimable.bar, nullptr);

    RowParts done = row(list, 2);
    EXPECT_NE(done.done, nullptr);
    EXPECT_EQ(done.icon, nullptr);
    EXPECT_EQ(done.claim, nullptr);
    EXPECT_EQ(done.bar, nullptr);
}

TEST_F(AchievementTest, KillRowsFollowTheFillRuleAndBuffRowsShowNoBar) {
    ProfileAchievementLayer* list = openList();
    ASSERT_NE(list, nullptr);
    struct Case {
        int kills;
        int row;  // 17: 52 kills, 18: 220 kills
        bool shown;
        float width;
        float scaleX;
        const char* percent;
    };
    // The fill is 138 * kills / goal. Below 28 the bar keeps a width of 28 and is scaled instead:
    // 20 of 220 is 12.545, a scale of 0.448. At 5 of 220 the fill is 3.136 and the bar is hidden,
    // though its size is still set. 26 of 52 gives 69, wide enough to need no scaling.
    const Case cases[] = {{5, 18, false, 28.f, 0.112013f, "2%"},
                          {20, 18, true, 28.f, 0.448052f, "9%"},
                          {26, 17, true, 69.f, 1.f, "50%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kills);
        // Adds just the difference, so the running total becomes the case's number; the cases are
        // listed by rising kills to keep that difference positive.
        Player::addKills(c.kills - Player::getKills());
        RowParts parts = row(list, c.row);
        ASSERT_NE(parts.bar, nullptr);
        EXPECT_EQ(parts.bar->isVisible(), c.shown);
        EXPECT_NEAR(parts.bar->getContentSize().width, c.width, 1e-3f);
        EXPECT_NEAR(parts.bar->getScaleX(), c.scaleX, 1e-5f);
        EXPECT_EQ(parts.percent->getString(), c.percent);
    }
    // Unlike a claimable row, a locked buff row does have a bar, but a fully transparent one.
    RowParts buff = row(list, 30);
    ASSERT_NE(buff.bar, nullptr);
    EXPECT_EQ(buff.bar->getOpacity(), 0);
    EXPECT_EQ(buff.percent->getString(), "0%");
}

TEST(AchievementOffsetTest, ARowComesToTheTopAsFarAsTheListReaches) {
    // At 1024 x 614 the view is 276 high; the list 34 x 70.
    EXPECT_FLOAT_EQ(ProfileAchievementLayer::offsetForRow(0, 276.f), 276.f - 2380.f);
    // The offset is view height - 2380 + 70 * row, capped at 0: 276 - 2380 + 1400 = -704. Row 32
    // would give 136 and is held at 0.
    EXPECT_FLOAT_EQ(ProfileAchievementLayer::offsetForRow(20, 276.f), -704.f);
    EXPECT_FLOAT_EQ(ProfileAchievementLayer::offsetForRow(30, 276.f), -4.f);
    EXPECT_FLOAT_EQ(ProfileAchievementLayer::offsetForRow(32, 276.f), 0.f);
    // A 362-high view (1024 x 700): row 30 would scroll past the end.
    EXPECT_FLOAT_EQ(ProfileAchievementLayer::offsetForRow(30, 362.f), 0.f);
    EXPECT_FLOAT_EQ(ProfileAchievementLayer::offsetForRow(28, 362.f), -58.f);
    // The thumb: 270 with the list at its top, 10 at its end.
    EXPECT_FLOAT_EQ(ProfileAchievementLayer::thumbPosition(276.f - 2380.f, 276.f, 2380.f), 270.f);
    EXPECT_FLOAT_EQ(ProfileAchievementLayer::thumbPosition(0.f, 276.f, 2380.f), 10.f);
    // Halfway through the 2104 of scroll the thumb is halfway between 270 and 10.
    EXPECT_FLOAT_EQ(ProfileAchievementLayer::thumbPosition(-1052.f, 276.f, 2380.f), 140.f);
}

// One opening of the list: the stored progress, then the view height, scroll offset and first
// claimable row expected from it.
struct JumpCase {
    const char* name;
    float width, height;
    int kills;         // lifetime kills
    int claimedKills;  // kill rows 0 .. n - 1 already claimed
    bool buffs;        // every buff unlocked, the first four claimed
    float viewHeight;
    float offset;
    int row;
};

// AchievementTest already brings the gtest base class, so the parameter comes from
// WithParamInterface; TestWithParam would add a second one.
class AchievementJumpTest : public AchievementTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(AchievementJumpTest, OpensOnTheFirstClaimableRow) {
    const JumpCase& c = GetParam();
    setInt("prefs_key_kills", c.kills);
    for (int k = 0; k < c.claimedKills; ++k)
        claimed("prefs_key_achievement_kills_%d", k);
    // Buff rows start at 26, so with the first four claimed the first claimable one is row 30.
    if (c.buffs) {
        setInt("prefs_key_level", 99);
        setBool("prefs_key_rate_clicked", true);
        for (int b = 0; b < 4; ++b)
            claimed("prefs_key_achievement_buff_%d", b);
    }
    ProfileAchievementLayer* list = openList(c.width, c.height);
    ASSERT_NE(list, nullptr);
    // The view grows with the screen's height: 614 gives 276 and 700 gives 362, 338 less in both
    // cases.
    EXPECT_FLOAT_EQ(list->getTable()->getViewSize().height, c.viewHeight);
    EXPECT_FLOAT_EQ(list->getTable()->getContentOffset().y, c.offset);
    // The badge's rule is the jump's.
    EXPECT_TRUE(BottomLayer::isProfileNewVisible());
    EXPECT_EQ(AchievementRows::firstClaimable(), c.row);
}

// The first case expects -984, row 16 at the top of the view. The second has kill rows 16 to 19
// claimed, which leaves row 20. The lambda makes each case's name part of the test's name, so
// names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Rows, AchievementJumpTest,
    ::testing::Values(JumpCase{"Row16", 1024.f, 614.f, 1, 0, false, 276.f, 276.f - 2380.f + 1120.f, 16},
                      JumpCase{"Row20", 1024.f, 614.f, 2200, 4, false, 276.f, -704.f, 20},
                      // A row near the end stops the list at its end, not past it.
                      JumpCase{"Row30OnATallerScreen", 1024.f, 700.f, 0, 0, true, 362.f, 0.f, 30}),
    [](const ::testing::TestParamInfo<JumpCase>& info) { return std::string(info.param.name); });

TEST_F(AchievementTest, TheThumbFollowsTheScroll) {
    ProfileAchievementLayer* list = openList();
    ASSERT_NE(list, nullptr);
    list->showAchievement(0);
    EXPECT_FLOAT_EQ(list->getThumb()->getPositionY(), 270.f);
    // Moves the table itself, not through showAchievement, so the thumb has to follow the table's
    // own scrolling.
    list->getTable()->setContentOffset(engine::Vec2(0.f, 0.f));
    EXPECT_FLOAT_EQ(list->getThumb()->getPositionY(), 10.f);
}

TEST_F(AchievementTest, AClaimStoresAndPaysTwiceAndTheLastOneTurnsTheBadgeOff) {
    setInt("prefs_key_cash", 1000);
    // One kill makes row 16 claimable and gun 1 at level 3 makes row 0 claimable: two claims in
    // all, so the badge must outlast the first and go with the second.
    setInt("prefs_key_kills", 1);
    gunLevel(1, 3);
    ProfileAchievementLayer* list = openList();
    ASSERT_NE(list, nullptr);
    ProfileLayer* profile = hub()->getProfileLayer();
    EXPECT_TRUE(profile->getAchievementBadge()->isVisible());
    EXPECT_FLOAT_EQ(list->getTable()->getContentOffset().y, 276.f - 2380.f);  // row 0

    tap(partsOf(list->cellOfRow(0)).claim);
    EXPECT_TRUE(getBool("prefs_key_achievement_gun_00"));
    EXPECT_EQ(Player::getCoins(), 1000 + 2400);
    // The kill row is still to claim: the list goes there.
    EXPECT_FLOAT_EQ(list->getTable()->getContentOffset().y, 276.f - 2380.f + 16.f * 70.f);
    EXPECT_TRUE(profile->getAchievementBadge()->isVisible());

    // The cell is looked up again for this tap; it is there because the first claim scrolled the
    // list to row 16.
    tap(partsOf(list->cellOfRow(16)).claim);
    EXPECT_TRUE(getBool("prefs_key_achievement_kills_0"));
    EXPECT_EQ(Player::getCoins(), 1000 + 2400 + 1200);
    EXPECT_FALSE(profile->getAchievementBadge()->isVisible());
    // The last claim keeps the list where it was.
    EXPECT_FLOAT_EQ(list->getTable()->getContentOffset().y, 276.f - 2380.f + 16.f * 70.f);
    // Tapping where the claim was pays nothing more.
    const int cash = Player::getCoins();
    // The done mark now stands in the claim's place, so it gives the tap its position.
    tap(partsOf(list->cellOfRow(16)).done);
    EXPECT_EQ(Player::getCoins(), cash);
    // row() scrolls back up, as row 0 left the view after the first claim.
    EXPECT_NE(row(list, 0).done, nullptr);
    // The hub's bottom bar has a profile badge of its own, apart from the one on the achievement
    // page, and it must be off as well.
    hub()->backButtonClicked();
    settle();
    EXPECT_FALSE(hub()->getBottomLayer()->getProfileBadge()->isVisible());
}

}  // namespace
