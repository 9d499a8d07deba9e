/*
 * Checks the resources behind the store page without opening it: sheet frames and pictures, the
 * image files of the animated badges, and the localized texts. The first test goes through the
 * sprite frame and texture caches, the second reads its files directly from the resource
 * directory, and the third asks the localization manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "data/LocalizationManager.h"
#include "data/LocalizedText.h"
#include "engine/textures/Image.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

namespace {

using StorePackTest = MenuFixture;

// Every frame the store page and its tabs ask for is in the menu's sheets, the nine-slices at
// least as large as their cap rectangles, the pictures at their sizes.
TEST_F(StorePackTest, TheSheetsAndPicturesHoldEveryFrameAtItsSize) {
    // With exact false the width and height are minimums: profile_line.png passes at 40 x 6 and
    // fails at 37 x 6. With exact true both must match, so profile_bg.png has to be 800 x 526.
    const struct {
        const char* name;
        float width, height;
        bool exact;
    } frames[] = {
        {"profile_line.png", 38, 6, false},
        // The price box's caps (15, 20, 7, 20); the text box reads its 30 x 30 corner.
        {"name_bg.png", 30, 40, false},
        {"btn_samll_bg_green.png", 50, 27, false},
        {"profile_title_bg.png", 30, 67, false},
        {"scrollbar_bg_v.png", 9, 14, false},
        {"scrollbar_v.png", 11, 16, false},
        {"Images/ui/profile_bg.png", 800, 526, true},
        {"Images/ui/profile_content_bg.png", 63, 292, true},
    };
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    for (const auto& f : frames) {
        SCOPED_TRACE(f.name);
        engine::Size size;
        // The sheets are tried first and the name is loaded as a picture only when no frame has
        // it. A name found in neither place ends the whole test through FAIL, so the entries after
        // it are not measured.
        if (engine::SpriteFrame* frame = cache->spriteFrameByName(f.name))
            size = frame->getRect().size;
        else if (engine::Texture2D* picture = textures->addImage(f.name))
            size = picture->getContentSize();
        else
            FAIL() << "missing";
        if (f.exact) {
            EXPECT_EQ(size, engine::Size(f.width, f.height));
        } else {
            EXPECT_GE(size.width, f.width);
            EXPECT_GE(size.height, f.height);
        }
    }
    // Only presence counts for these names. Each is an EXPECT, so one run reports every missing
    // name, and addImage is reached only for names that are not sheet frames.
    for (const char* name : {"profile_btn_frame.png",
                             "profile_btn_normal.png",
                             "profile_btn_selected.png",
                             "icon_item.png",
                             "icon_extra.png",
                             "icon_bank.png",
                             "icon_vip.png",
                             "btn_back_normal.png",
                             "cash_01.png",
                             "cash_02.png",
                             "cash_03.png",
                             "cash_04.png",
                             "gold_01.png",
                             "gold_02.png",
                             "gold_03.png",
                             "gold_04.png",
                             "most_popular.png",
                             "best_value.png",
                             "ADFree.png",
                             "vip_0.png",
                             "vip_1.png",
                             "vip_2.png",
                             "vip_3.png",
                             "discount_italic_20.png",
                             "icon_aid.png",
                             "icon_grenade.png",
                             "Images/ui/layer_bg.jpg"})
        EXPECT_TRUE(cache->spriteFrameByName(name) || textures->addImage(name)) << name;
}

// The two animated badges each have seven frames, all different.
TEST_F(StorePackTest, EachBadgeAnimationHasSevenDifferingFrames) {
    // The pixel list starts empty for each kind, so frames are compared within one animation and
    // never between the two.
    for (const char* kind : {"h", "italic"}) {
        SCOPED_TRACE(kind);
        std::vector<std::vector<uint8_t>> pixels;
        for (int frame = 0; frame < 7; ++frame) {
            // For kind h and frame 0 the file name ends in discount_h_100_0.png; the last number
            // runs from 0 to 6.
            const std::string name = std::string(BC_RESOURCE_DIR) + "/Images/ui/discount/discount_" + kind +
                                     "_100_" + std::to_string(frame) + ".png";
            engine::Image image;
            // An unreadable file stops the test here, before its data could join the comparison.
            ASSERT_TRUE(image.initWithImageFile(name)) << name;
            pixels.push_back(image.getData());
        }
        // Starting b at a + 1 compares each pair once and no frame with itself: 21 pairs for seven
        // frames. A repeated picture fails even under a different file name, and the message gives
        // both frame numbers.
        for (std::size_t a = 0; a < pixels.size(); ++a)
            for (std::size_t b = a + 1; b < pixels.size(); ++b)
                EXPECT_NE(pixels[a], pixels[b]) << a << " and " << b;
    }
}

// Every text the store looks up is there; the Bank's price takes one double, the lock one integer,
// and no other text holds a conversion.
TEST_F(StorePackTest, EveryTextIsThereAndEachFormatHoldsItsOnePlaceholder) {
    LocalizationManager* strings = LocalizationManager::getInstance();
    for (const char* key : {"bank_price", "text_super_introduction"}) {
        // The null check has to end the test before the text is handed on to the format check.
        ASSERT_NE(strings->getLocalizedString(key), nullptr) << key;
        EXPECT_TRUE(LocalizedText::holdsOneDouble(strings->getLocalizedString(key))) << key;
    }
    ASSERT_NE(strings->getLocalizedString("buff_unlock"), nullptr);
    EXPECT_TRUE(LocalizedText::holdsOneInteger(strings->getLocalizedString("buff_unlock")));
    std::vector<std::string> texts = {"text_item",
                                      "bonus_item",
                                      "text_bank",
                                      "text_vip",
                                      "unlimited_use",
                                      "purchased",
                                      "free_diamonds",
                                      "char_endless",
                                      "text_buy",
                                      "dialog_buy",
                                      "text_super_moneyNotEnough",
                                      "text_ok"};
    // Adds buff_one_line_00 to buff_one_line_07; the leading zero is part of the key, so this
    // pattern suits single digits only.
    for (int k = 0; k < 8; ++k)
        texts.push_back("buff_one_line_0" + std::to_string(k));
    // Tiers count from 1, giving vip_01 to vip_03 and vip_text_01 to vip_text_03.
    for (int t = 1; t <= 3; ++t) {
        texts.push_back("vip_0" + std::to_string(t));
        texts.push_back("vip_text_0" + std::to_string(t));
    }
    for (const std::string& key : texts) {
        const char* text = strings->getLocalizedString(key);
        // Must stay an ASSERT: building a std::string from a null pointer in the lines below is
        // undefined behaviour.
        ASSERT_NE(text, nullptr) << key;
        EXPECT_NE(std::string(text), "") << key;
        // Any percent sign fails, even an escaped %%, so a text that gains a placeholder or a
        // literal percent has to move out of this list.
        EXPECT_EQ(std::string(text).find('%'), std::string::npos) << key;
    }
}

}  // namespace
