/*
 * Checks the art and wording the armoury screens depend on, without opening a screen in the tests
 * themselves. The first test looks frames up in the sprite frame cache and images in the texture
 * cache, and compares the sizes that the layout relies on. The second groups text keys by the
 * placeholder they may hold and checks the strings of each group. Both read from shared singletons
 * and rely on MenuFixture having run first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "data/LocalizationManager.h"
#include "data/LocalizedText.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace {

using ArmouryPackTest = MenuFixture;

// Every frame the armoury, the loadout, their dialogs and the offer ask for is in the menu's
// sheets, and the nine-slices are at least as large as their cap rectangles.
TEST_F(ArmouryPackTest, TheSheetsHoldEveryFrameAtItsSize) {
    // With exact set, the size must match to the pixel; otherwise width and height are lower
    // limits. A nine-slice may be larger than its entry, but a smaller one could not contain its
    // cap rectangle.
    const struct {
        const char* name;
        float width, height;
        bool exact;
    } frames[] = {
        {"title_bg.png", 399, 75, true},          {"icon_close.png", 60, 59, true},
        {"gun_bg.png", 63, 171, false},           {"gun_list_bg.png", 31, 141, false},
        {"gun_selected_mark.png", 67, 91, false}, {"gun_bg_1.png", 69, 69, false},
        {"profile_title_bg.png", 44, 68, false},  {"profile_progress_bg.png", 18, 19, false},
        {"gun_heat_progress.png", 11, 20, false}, {"mission_reward_bg.png", 20, 55, false},
        {"scrollbar_bg_h.png", 11, 5, false},     {"btn_samll_bg_green.png", 50, 27, false},
    };
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (const auto& f : frames) {
        SCOPED_TRACE(f.name);
        engine::SpriteFrame* frame = cache->spriteFrameByName(f.name);
        // Ends the whole test at the first missing frame, because the next line reads through the
        // pointer.
        ASSERT_NE(frame, nullptr);
        const engine::Size size = frame->getRect().size;
        if (f.exact) {
            EXPECT_EQ(size, engine::Size(f.width, f.height));
        } else {
            EXPECT_GE(size.width, f.width);
            EXPECT_GE(size.height, f.height);
        }
    }
    // The left panel leaves room for the right one on a 1024 x 526 panel.
    const engine::Size left = cache->spriteFrameByName("L_bg.png")->getRect().size;
    // Widths from 380 to 420 and heights from 450 to 490 pass, so at least 604 of the 1024 remains
    // beside the left panel.
    EXPECT_NEAR(left.width, 400.f, 20.f);
    EXPECT_NEAR(left.height, 470.f, 20.f);
    // The glow is an image file of its own, loaded by path rather than taken from a sheet.
    engine::Texture2D* glow = engine::TextureCache::getInstance()->addImage("Images/ui/gun_selected_bg.png");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getContentSize(), engine::Size(270.f, 113.f));

    // Here a name only has to exist, as a frame in a sheet or, failing that, as an image that
    // loads by itself. EXPECT keeps the loop going, so one run lists every missing name.
    for (const char* name :
         {"L_bg.png",          "btn_back_normal.png", "icon_magazine.png",   "icon_bullet.png",
          "btn_samll_bg.png",  "btn_big_bg.png",      "btn_big_bg_gray.png", "cash_01.png",
          "cash_02.png",       "cash_03.png",         "gold_01.png",         "gold_02.png",
          "gold_03.png",       "scrollbar_h.png",     "gun_value.png",       "gun_value_plus.png",
          "icon_star.png",     "icon_star_grey.png",  "icon_locker.png",     "equipped.png",
          "text_overheat.png", "buff_equipped.png",   "item_00.png",         "item_01.png",
          "item_02.png",       "item_03.png",         "item_04.png",         "item_05.png",
          "item_06.png",       "item_07.png",         "icon_aid.png",        "icon_grenade.png",
          "icon_armor.png",    "map_locker_bg.png",   "mission_desc_bg.png", "switch_gun_bg.png",
          "new.png",           "btn_accept_bg.png",   "gift_return_100.png", "gift_return_20.png"})
        EXPECT_TRUE(cache->spriteFrameByName(name) || engine::TextureCache::getInstance()->addImage(name))
            << name;
}

// Every text these screens look up is in the strings file, and each format text holds exactly its
// one number: an integer, or for the offer's price a double; no other text holds a conversion.
TEST_F(ArmouryPackTest, EveryTextIsThereAndEachFormatHoldsItsOnePlaceholder) {
    // The split by type matters because a printf-style conversion must match its argument: an
    // integer conversion given a double, or the reverse, is undefined behaviour. A new text with a
    // number belongs in one of these two lists, not in the plain one.
    const std::vector<std::string> integerFormats = {"unlock_description", "buff_unlock", "level"};
    const std::vector<std::string> doubleFormats = {"text_super_introduction"};
    const std::vector<std::string> texts = {
        "equipment",
        "gun_equipped",
        "text_ammo",
        "text_upgrade",
        "level_max",
        "text_unlock",
        "damage",
        "fatal",
        "f.rate",
        "reload",
        "overheat",
        "cooldown",
        "text_change",
        "char_endless",
        "text_unload",
        "text_buy",
        "start",
        "armor",
        "armor_unlock",
        "armor_value",
        "armor_max",
        "text_repair",
        "dialog_buy",
        "armor_upgrade",
        "armor_repair",
        "unlock_gun_box",
        "dialog_unlock_slot",
        "weapon_equip",
        "weapon_unlock",
        "dialog_upgrade",
        "dialog_costremind",
        "text_ok",
        "cancel",
        "text_buy_goods",
        "text_super_cash",
        "text_super_gold",
        "buff_00",
        "buff_01",
        "buff_02",
        "buff_03",
        "buff_04",
        "buff_05",
        "buff_06",
        "buff_07",
    };
    LocalizationManager* strings = LocalizationManager::getInstance();
    for (const std::string& key : integerFormats) {
        // The null check comes first and stops the test, so the placeholder check is not handed a
        // null string.
        ASSERT_NE(strings->getLocalizedString(key), nullptr) << key;
        EXPECT_TRUE(LocalizedText::holdsOneInteger(strings->getLocalizedString(key))) << key;
    }
    for (const std::string& key : doubleFormats) {
        ASSERT_NE(strings->getLocalizedString(key), nullptr) << key;
        EXPECT_TRUE(LocalizedText::holdsOneDouble(strings->getLocalizedString(key))) << key;
    }
    for (const std::string& key : texts) {
        const char* text = strings->getLocalizedString(key);
        // Must stay an ASSERT: the lines below build a std::string from this pointer, which is
        // undefined for null.
        ASSERT_NE(text, nullptr) << key;
        // A key that is present with an empty text counts as a failure too.
        EXPECT_NE(std::string(text), "") << key;
        // Looks for the bare character, so even an escaped "%%" or a literal "50%" fails in a
        // plain text.
        EXPECT_EQ(std::string(text).find('%'), std::string::npos) << key;
    }
}

}  // namespace
