// The hub's notices: the offer poster's three touch areas, the rating prompt's answers, the
// update notice; and the settings switches.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "data/DiscountManager.h"
#include "data/Player.h"
#include "engine/director/Director.h"
#include "engine/nodes/Sprite.h"
#include "frame/Preferences.h"
#include "frame/widgets/SwitchButton.h"
#include "menu/BackgroundLayer.h"
#include "menu/DiscountLayer.h"
#include "menu/RateLayer.h"
#include "menu/SettingsLayer.h"
#include "menu/ShopLayer.h"
#include "menu/UpdateLayer.h"

namespace {

// Runs the hub's notices against a launched hub. Each test opens a notice through the hub, taps it
// in world coordinates, and judges the result by which layers the hub still holds and which panel
// value it reports.
class NoticesTest : public HubFixture {
protected:
    // Returns null when the hub did not launch, so callers assert on the result before using it.
    // Settling first lets the opening transition end, so that a tap meets a poster at rest.
    DiscountLayer* openPoster() {
        BackgroundLayer* layer = launch();
        if (!layer) return nullptr;
        layer->showDiscountLayer(true, true);
        settle();
        return layer->getDiscountLayer();
    }
    // The close area is kept in the poster's own coordinates while tapAt is given world ones,
    // hence the conversion. The middle of the area is used: an origin of (10, 20) with a size of
    // 40 by 40 gives (30, 40) before converting.
    engine::Vec2 closeCorner(DiscountLayer* poster) const {
        const engine::Rect& r = poster->getCloseRect();
        return poster->convertToWorldSpace(r.origin + engine::Vec2(r.size.width / 2.f, r.size.height / 2.f));
    }
    // Frames past the poster's 0.35 s delay and the store's slide.
    void afterPosterDelay() {
        // The frames come first so that the delay has run out before settle waits for whatever the
        // delay started.
        frames(30);
        settle();
    }
};

TEST_F(NoticesTest, ThePosterCornerClosesItWithoutTheStore) {
    DiscountLayer* poster = openPoster();
    ASSERT_NE(poster, nullptr);
    // Making it marks the special offer as shown: the entry never shows it twice in a run.
    EXPECT_TRUE(DiscountManager::getInstance()->isSpecialShown());
    EXPECT_TRUE(DiscountManager::getInstance()->isDiscountShown(0));
    tapAt(closeCorner(poster));
    afterPosterDelay();
    EXPECT_EQ(hub()->getDiscountLayer(), nullptr);
    // Checked only after the delay: the store opens late, so an earlier check would pass even if
    // the tap had counted as one on the poster.
    EXPECT_EQ(hub()->getShopLayer(), nullptr);
    EXPECT_EQ(hub()->getPanel(), PANEL_MAP);
}

TEST_F(NoticesTest, ThePosterItselfOpensTheBankTab) {
    DiscountLayer* poster = openPoster();
    ASSERT_NE(poster, nullptr);
    // Just below the close mark, still on the poster.
    tapAt(closeCorner(poster) - engine::Vec2(0.f, 60.f));
    // Straight after the tap the store is not up yet; it follows once the delay has passed.
    EXPECT_EQ(hub()->getShopLayer(), nullptr);
    afterPosterDelay();
    EXPECT_EQ(hub()->getDiscountLayer(), nullptr);
    ASSERT_NE(hub()->getShopLayer(), nullptr);
    EXPECT_EQ(hub()->getPanel(), PANEL_SHOP);
}

TEST_F(NoticesTest, BesideThePosterNothingHappens) {
    DiscountLayer* poster = openPoster();
    ASSERT_NE(poster, nullptr);
    const engine::Rect box = poster->getPoster()->boundingBox();
    // A point 20 units right of the poster's right edge at half its height: a box ending at x =
    // 500 is tapped at x = 520.
    tapAt(poster->convertToWorldSpace(engine::Vec2(box.getMaxX() + 20.f, box.getMidY())));
    afterPosterDelay();
    // The same pointer as before, so the poster stayed up and was not closed and opened again.
    EXPECT_EQ(hub()->getDiscountLayer(), poster);
    EXPECT_EQ(hub()->getShopLayer(), nullptr);
    EXPECT_EQ(hub()->getPanel(), PANEL_DISCOUNT);
}

// Three answers in a row on one hub, each building on what the last one stored: Back leaves the
// question open, Cancel stores the level it was refused at, and OK asks the platform to open the
// rating and sets the clicked flag.
TEST_F(NoticesTest, TheRatePromptStoresWhatThePlayerAnswered) {
    setInt("prefs_key_level", 5);
    BackgroundLayer* layer = launch();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(Player::isOkayToShowRate());

    layer->showRateLayer();
    settle();
    ASSERT_NE(layer->getRateLayer(), nullptr);
    EXPECT_TRUE(back());
    settle();
    EXPECT_EQ(layer->getRateLayer(), nullptr);
    // Back writes no level: the value is still 1, not the player's 5, so the prompt may come
    // again.
    EXPECT_EQ(getInt("prefs_key_rate_level", 1), 1);
    EXPECT_TRUE(Player::isOkayToShowRate());

    layer->showRateLayer();
    settle();
    tap(layer->getRateLayer()->getCancelButton());
    settle();
    EXPECT_EQ(layer->getRateLayer(), nullptr);
    // The refusal is stored as the current level, 5, which keeps the prompt away at that level.
    EXPECT_EQ(getInt("prefs_key_rate_level", 1), 5);
    EXPECT_FALSE(Player::isOkayToShowRate());
    EXPECT_EQ(countOf("java rateGame"), 0);

    // The hub opens the prompt even though isOkayToShowRate is false now; that check is left to
    // whoever calls showRateLayer.
    layer->showRateLayer();
    settle();
    tap(layer->getRateLayer()->getOkButton());
    settle();
    EXPECT_EQ(countOf("java rateGame"), 1);
    EXPECT_TRUE(getBool("prefs_key_rate_clicked"));
    // Level 9 lies above the refused level 5, so the false below is not merely the earlier refusal
    // still holding.
    Player::setLevel(9);
    EXPECT_FALSE(Player::isOkayToShowRate());
}

TEST_F(NoticesTest, TheUpdateNoticeEndsTheGameFromItsCloseMark) {
    BackgroundLayer* layer = launch();
    ASSERT_NE(layer, nullptr);
    layer->showUpdateLayer();
    settle();
    ASSERT_NE(layer->getUpdateLayer(), nullptr);
    tap(layer->getUpdateLayer()->getOkButton());
    // OK leaves both the game running and the notice up, as its close mark is tapped next.
    EXPECT_FALSE(engine::Director::getInstance()->hasEnded());
    tap(layer->getUpdateLayer()->getCloseButton());
    EXPECT_TRUE(engine::Director::getInstance()->hasEnded());
}

// Opens the settings panel over a launched hub. Stored settings a test depends on are written
// before openSettings, so that the hub and the panel start from them.
class SettingsTest : public HubFixture {
protected:
    SettingsLayer* openSettings() {
        BackgroundLayer* layer = launch();
        if (!layer) return nullptr;
        layer->switchToSettings();
        settle();
        return layer->getSettingsLayer();
    }
};

TEST_F(SettingsTest, EachSwitchTurnsItsSettingOverAndStoresIt) {
    setBool("prefs_key_sound_enabled", false);
    SettingsLayer* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    struct Row {
        SwitchButton* button;
        const char* key;
        bool initially;
    };
    // Sound starts off and the other two on, so the loop covers both directions of a switch.
    const Row rows[] = {{settings->getSoundSwitch(), "prefs_key_sound_enabled", false},
                        {settings->getMusicSwitch(), "prefs_key_music_enabled", true},
                        {settings->getNotificationSwitch(), "prefs_key_notification_on", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        // A switch is selected while its setting is off. Sound starts as false, so its button is
        // selected; one tap stores true and deselects it, and a second tap brings both back.
        EXPECT_EQ(row.button->getSelected(), !row.initially);
        tap(row.button);
        EXPECT_EQ(getBool(row.key, !row.initially), !row.initially);
        EXPECT_EQ(row.button->getSelected(), row.initially);
        tap(row.button);
        EXPECT_EQ(getBool(row.key, row.initially), row.initially);
        EXPECT_EQ(row.button->getSelected(), !row.initially);
    }
}

TEST_F(SettingsTest, MusicStopsAndStartsAtOnce) {
    setBool("prefs_key_music_enabled", false);
    SettingsLayer* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->getMusicSwitch()->getSelected());
    EXPECT_FALSE(audio().isMusicPlaying());
    tap(settings->getMusicSwitch());
    // No frames run between the tap and this check, so the music has to start within the tap
    // itself.
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(audio().getCurrentMusic(), "Audio/ui_bg.ogg");
    tap(settings->getMusicSwitch());
    EXPECT_FALSE(audio().isMusicPlaying());
    // The fallback is true, so this passes only if the switch really stored false.
    EXPECT_FALSE(getBool("prefs_key_music_enabled", true));
}

TEST_F(SettingsTest, NotificationsOffWithdrawTheNotificationsAndOnSchedulesNothing) {
    SettingsLayer* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    tap(settings->getNotificationSwitch());
    EXPECT_EQ(countOf("java cancelAllNotifications"), 1);
    tap(settings->getNotificationSwitch());
    // The count is a running total: switching off makes it 1, switching on leaves it at 1, and
    // switching off again makes it 2.
    EXPECT_EQ(countOf("java cancelAllNotifications"), 1);
    tap(settings->getNotificationSwitch());
    EXPECT_EQ(countOf("java cancelAllNotifications"), 2);
}

TEST_F(SettingsTest, TheBackButtonAndTheBackKeyClose) {
    SettingsLayer* settings = openSettings();
    ASSERT_NE(settings, nullptr);
    tap(settings->getBackButton());
    settle();
    EXPECT_EQ(hub()->getSettingsLayer(), nullptr);
    // The panel is opened again through the hub and fetched anew, because the settings pointer
    // belongs to the one just closed.
    hub()->switchToSettings();
    settle();
    ASSERT_NE(hub()->getSettingsLayer(), nullptr);
    EXPECT_TRUE(back());
    settle();
    EXPECT_EQ(hub()->getSettingsLayer(), nullptr);
    EXPECT_EQ(hub()->getPanel(), PANEL_MAP);
}

}  // namespace
