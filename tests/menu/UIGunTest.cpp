/*
 * Checks gun showcases in two ways: their still layout against a table of the sixteen models, and
 * their behaviour when upgraded, dimmed, rebuilt, released or left without an atlas. A test first
 * writes the level, and the cash where it matters, into the profile, because a showcase is laid
 * out for the level it finds when it is made. It then looks up the base and its parts by frame
 * name and measures part positions from the base's centre. Tests that play moves put the gun in
 * the scene and step frames by hand; the others hold it in a RefPtr.
 */
#include <gtest/gtest.h>

#include <string>

#include "UIGunFixture.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "frame/ResourceManager.h"
#include "gun/ACR.h"
#include "gun/ACR2.h"
#include "gun/AK47.h"
#include "gun/FN_FNC.h"
#include "gun/Famas.h"
#include "gun/G36C.h"
#include "gun/HK_UMP.h"
#include "gun/M16.h"
#include "gun/M249.h"
#include "gun/M4.h"
#include "gun/M4A1.h"
#include "gun/M9.h"
#include "gun/Pistol.h"
#include "gun/SPAS12.h"
#include "gun/ScarLight.h"
#include "gun/TAR21.h"
#include "gun/UIGun.h"

using engine::RefPtr;
using engine::Sprite;
using engine::Vec2;
using testing_support::near;

namespace {

// Gives each table row a plain function pointer for its class, so one loop can check sixteen
// different types. A null gun yields false rather than a crash.
template <class Model>
bool is(UIGun* gun) {
    return dynamic_cast<Model*>(gun) != nullptr;
}

struct PartCase {
    // The middle of the frame name, between the model's prefix and ".png"; it is also the word
    // looked up in the model's list of parts behind the base.
    const char* name;
    // Measured from the base's centre, in the base's own unscaled space, with y pointing up.
    Vec2 offset;
};

struct CompactCase {
    // The scale is set on the base, so the parts, being its children, shrink or grow with it.
    float scale;
    Vec2 base;
};

// The armoury's layout of every model: base place, the part of each level with its offset from
// the base's centre, the parts drawn behind the base, the stock base that a gunstock replaces and
// the compact view of each level.
struct ModelCase {
    int id;
    // Points at an instance of the is template above.
    bool (*isModel)(UIGun*);
    const char* prefix;
    Vec2 base;
    // The order matters: the part at index i appears at level i + 1, so the M9's gunsight, at
    // index 1, shows from level 2.
    PartCase parts[3];
    // Part names separated by single spaces; empty when no part is drawn behind the base.
    std::string behind;
    // The first level at which the stock base is hidden, which is the level that brings the
    // gunstock; 0 means the model has no stock base.
    int stockLevel;
    // Read only when stockLevel is above 0, so the other rows leave it empty.
    Vec2 stock;
    // Indexed by the level itself, from 0 to 3, unlike parts, which starts at level 1.
    CompactCase compact[4];
};

const ModelCase MODELS[] = {
    {1,
     is<M9>,
     "m9",
     {150, -20},
     {{"silencer", {-241, 63}}, {"gunsight", {-15, 110}}, {"infrared", {-10, -10}}},
     "silencer",
     0,
     {},
     {{1.2f, {-3, 8}}, {1.2f, {100, 8}}, {1.1f, {90, -9}}, {1.1f, {90, -9}}}},
    {2,
     is<Pistol>,
     "pistol",
     {150, -10},
     {{"silencer", {-228, 53}}, {"gunsight", {-26, 106}}, {"infrared", {9, -20}}},
     "silencer gunsight",
     0,
     {},
     {{1.2f, {-30, 20}}, {1.1f, {60, 20}}, {1.0f, {60, -10}}, {1.0f, {60, -10}}}},
    {3,
     is<Famas>,
     "famas",
     {0, 0},
     {{"gunsight", {108, 119}}, {"gunholder", {-53, -58}}, {"gunstock", {280, -33}}},
     "",
     0,
     {},
     {{1.1f, {-30, 8}}, {1.0f, {-30, -8}}, {1.0f, {-30, 0}}, {0.82f, {-120, 6}}}},
    {4,
     is<HK_UMP>,
     "hk_ump",
     {150, -30},
     {{"gunholder", {-203, 0}}, {"gunsight", {-59, 138}}, {"silencer", {-317, 61}}},
     "",
     0,
     {},
     {{0.9f, {-20, 14}}, {0.9f, {-20, 14}}, {0.85f, {-20, -10}}, {0.85f, {10, -10}}}},
    {5,
     is<M4>,
     "m4",
     {100, 0},
     {{"gunsight", {56, 75}}, {"gunholder", {-70, -20}}, {"silencer", {-258, 42}}},
     "",
     0,
     {},
     {{1.3f, {-30, -10}}, {1.3f, {-30, -30}}, {1.3f, {-30, -30}}, {1.1f, {30, -30}}}},
    {6,
     is<G36C>,
     "g36c",
     {140, 0},
     {{"gunsight", {-29, 93}}, {"light", {-157, -7}}, {"silencer", {-253, 34}}},
     "",
     0,
     {},
     {{1.2f, {-20, 0}}, {1.2f, {-20, -10}}, {1.2f, {-20, -10}}, {1.1f, {20, -10}}}},
    {7,
     is<M4A1>,
     "m4a1",
     {80, -20},
     {{"gunsight", {30, 81}}, {"target", {-101, 52}}, {"howitzer", {-81, 27}}},
     "",
     0,
     {},
     {{1.3f, {-25, -20}}, {1.3f, {-25, -20}}, {1.3f, {-25, -20}}, {1.3f, {-25, -20}}}},
    {8,
     is<ACR>,
     "acr",
     {50, 0},
     {{"gunsight", {87, 85}}, {"gunstock", {277, 11}}, {"light", {-44, 50}}},
     "",
     2,
     {260, 17},
     {{1.0f, {-100, -10}}, {1.0f, {-100, -10}}, {1.0f, {-115, -10}}, {1.0f, {-115, -10}}}},
    {9,
     is<M16>,
     "m16",
     {0, -30},
     {{"gunsight", {87, 105}}, {"gunstock", {237, 21}}, {"howitzer", {-95, 10}}},
     "",
     0,
     {},
     {{1.1f, {-30, -10}}, {1.0f, {-40, -10}}, {1.0f, {-90, -10}}, {1.0f, {-90, -10}}}},
    {10,
     is<FN_FNC>,
     "fn_fnc",
     {80, -30},
     {{"gunstock", {220, 8}}, {"gunsight", {18, 78}}, {"silencer", {-245, 48}}},
     "",
     0,
     {},
     {{1.2f, {-30, 10}}, {1.2f, {-40, 10}}, {1.2f, {-40, -10}}, {1.1f, {0, -10}}}},
    {11,
     is<M249>,
     "m249",
     {0, 0},
     {{"gunsight", {110, 81}}, {"gunstock", {294, 0}}, {"howitzer", {-68, -10}}},
     "gunstock howitzer",
     0,
     {},
     {{1.2f, {-40, 0}}, {1.2f, {-40, 0}}, {1.0f, {-145, -10}}, {1.0f, {-145, -10}}}},
    {12,
     is<ScarLight>,
     "scarlight",
     {140, -10},
     {{"gunsight", {-15, 92}}, {"gunholder", {-82, -35}}, {"silencer", {-268, 28}}},
     "",
     0,
     {},
     {{1.15f, {-30, 10}}, {1.0f, {-30, -6}}, {1.0f, {-30, -6}}, {1.0f, {46, -6}}}},
    {13,
     is<SPAS12>,
     "spas12",
     {0, 0},
     {{"gunsight", {122, 71}}, {"infrared", {-109, 5}}, {"gunstock", {264, 10}}},
     "",
     0,
     {},
     {{1.2f, {-25, 0}}, {1.2f, {-35, 0}}, {1.2f, {-35, 0}}, {1.0f, {-106, 0}}}},
    {14,
     is<ACR2>,
     "acr2",
     {140, -40},
     {{"gunsight", {-52, 97}}, {"silencer", {-285, 32}}, {"howitzer", {-180, -17}}},
     "",
     0,
     {},
     {{1.2f, {-20, 10}}, {1.0f, {-20, -16}}, {1.0f, {56, -16}}, {1.0f, {56, -16}}}},
    {15,
     is<AK47>,
     "ak47",
     {0, -20},
     {{"gunstock", {280, 8}}, {"gunsight", {127, 95}}, {"howitzer", {-51, 9}}},
     "",
     1,
     {280, 13},
     {{1.0f, {-115, 0}}, {1.0f, {-115, 0}}, {1.0f, {-115, -15}}, {1.0f, {-115, -15}}}},
    {16,
     is<TAR21>,
     "tar21",
     {120, -20},
     {{"gunsight", {70, 97}}, {"howitzer", {-220, -8}}, {"dualclip", {89, -43}}},
     "howitzer dualclip",
     0,
     {},
     {{1.1f, {-40, -10}}, {1.1f, {-40, -25}}, {1.0f, {45, -20}}, {1.0f, {45, -20}}}},
};

// Both the list and the name are padded with spaces so that only whole words match. For the M249,
// " howitzer " is found in " gunstock howitzer "; an empty list becomes two spaces and matches no
// part.
bool isBehind(const ModelCase& model, const std::string& part) {
    const std::string words = " " + model.behind + " ";
    return words.find(" " + part + " ") != std::string::npos;
}

// For the M9 and "silencer" this gives "m9_silencer.png".
std::string frameOf(const ModelCase& model, const std::string& part) {
    return std::string(model.prefix) + "_" + part + ".png";
}

using UIGunTest = UIGunFixture;

TEST_F(UIGunTest, EveryModelShowsTheBaseAndThePartsOfItsLevel) {
    for (const ModelCase& model : MODELS) {
        for (int level = 0; level <= 3; ++level) {
            SCOPED_TRACE(testing::Message() << model.prefix << " at level " << level);
            // Must come before the gun is made, since the showcase and its record take their level
            // from the profile at that point.
            storeLevel(model.id, level);
            // The gun is not added to a scene here, so this reference keeps it alive for the
            // checks.
            RefPtr<UIGun> gun(UIGun::createUIGun(model.id));
            ASSERT_TRUE(gun);
            EXPECT_TRUE(model.isModel(gun.get()));
            EXPECT_EQ(gun->getGunData()->getGunID(), model.id);
            EXPECT_EQ(gun->getGunData()->getLevel(), level);
            EXPECT_EQ(gun->getContentSize().width, 0.f) << "a showcase has no size of its own";

            Sprite* base = baseOf(gun.get());
            ASSERT_NE(base, nullptr);
            // baseOf goes by the showcase's only child and childShowing by the picture, so
            // agreement proves that the single child is the right one.
            EXPECT_EQ(base, childShowing(gun.get(), frameOf(model, "base")));
            EXPECT_TRUE(near(base->getPosition(), model.base));
            EXPECT_TRUE(base->isVisible());
            const Vec2 centre = centreOf(base);

            for (int i = 0; i < 3; ++i) {
                const PartCase& part = model.parts[i];
                SCOPED_TRACE(part.name);
                Sprite* sprite = childShowing(base, frameOf(model, part.name));
                ASSERT_NE(sprite, nullptr);
                // At level 2 the parts at index 0 and 1 are visible and the one at index 2 is
                // present but hidden.
                EXPECT_EQ(sprite->isVisible(), level >= i + 1);
                EXPECT_TRUE(near(sprite->getPosition(), centre + part.offset));
                // A child with a negative z order is drawn before its parent, which puts it behind
                // the base; 0 draws it in front.
                EXPECT_EQ(sprite->getZOrder(), isBehind(model, part.name) ? -1 : 0);
            }
            // Hidden parts count too, so the expected number is the same at every level: three, or
            // four for the ACR and the AK47 with their stock base.
            std::size_t parts = 3;
            if (model.stockLevel > 0) {
                Sprite* stock = childShowing(base, frameOf(model, "gunstock_base"));
                ASSERT_NE(stock, nullptr);
                // The ACR has stockLevel 2, so its stock base shows at levels 0 and 1 and is
                // hidden at 2 and 3.
                EXPECT_EQ(stock->isVisible(), level < model.stockLevel);
                EXPECT_TRUE(near(stock->getPosition(), centre + model.stock));
                EXPECT_EQ(stock->getZOrder(), 0);
                ++parts;
            }
            EXPECT_EQ(base->getChildrenCount(), parts) << "no part beyond the model's";

            // Called last because it moves and scales the base, which would upset the check of the
            // normal base place above.
            gun->showMaxLevel();
            EXPECT_FLOAT_EQ(base->getScale(), model.compact[level].scale);
            EXPECT_TRUE(near(base->getPosition(), model.compact[level].base));
        }
    }
}

TEST_F(UIGunTest, OnlyGunIdsOneToSixteenMakeAShowcase) {
    // 0 and 17 are the nearest ids on either side of the valid range.
    for (int id : {0, -1, 17, 100})
        EXPECT_EQ(UIGun::createUIGun(id), nullptr) << id;
}

TEST_F(UIGunTest, UpgradingAnM9SlidesTheSilencerInFromTheLeft) {
    storeLevel(1, 0);
    setCash(100000);
    UIGun* gun = UIGun::createUIGun(1);
    m_scene->addChild(gun);
    Sprite* base = baseOf(gun);
    Sprite* silencer = childShowing(base, "m9_silencer.png");
    // Read before the upgrade, while the record still gives the price of leaving level 0.
    const int price = gun->getGunData()->getUpgradeCash();
    ASSERT_GT(price, 0);

    ASSERT_TRUE(gun->upgradeLevel());
    EXPECT_EQ(Player::getCoins(), 100000 - price);
    // A fresh record is made from the profile, so this checks what was saved and not just what the
    // showcase's own record holds.
    EXPECT_EQ(RefPtr<GunData>(GunData::create(GUN_M9))->getLevel(), 1) << "the level is stored";
    EXPECT_TRUE(silencer->isVisible());
    // The part is shown at once but starts 1024 units left of its place: -241 - 1024 = -1265.
    EXPECT_TRUE(near(silencer->getPosition() - centreOf(base), Vec2(-1265, 63)));
    EXPECT_FALSE(childShowing(base, "m9_gunsight.png")->isVisible());

    frame();  // a move's first frame starts its clock
    EXPECT_TRUE(near(silencer->getPosition() - centreOf(base), Vec2(-1265, 63)));
    // Half of the 0.4 second move. The silencer should be near -1265 + 362 = -903, well short of
    // the -753 that an even speed would give.
    frame(0.2f);
    // Eased in at rate 1.5: half the time covers 0.5^1.5 of the way.
    EXPECT_TRUE(near(silencer->getPosition() - centreOf(base), Vec2(-1265 + 1024 * 0.353553f, 63), 0.5f));
    // Completes the 0.4 seconds, so the part must stand exactly on its place with no move left
    // running.
    frame(0.2f);
    EXPECT_TRUE(near(silencer->getPosition() - centreOf(base), Vec2(-241, 63)));
    EXPECT_EQ(silencer->numberOfRunningActions(), 0u);
}

TEST_F(UIGunTest, EachLevelPartEntersFromItsSide) {
    const struct {
        int level;  // reached by the upgrade
        const char* part;
        // Sideways entries start 1024 units away and vertical ones 614: the gunsight comes from
        // above at 110 + 614 = 724, the infrared from below at -10 - 614 = -624.
        Vec2 start;  // from the base's centre
        Vec2 place;
    } cases[] = {{2, "m9_gunsight.png", {-15, 110 + 614}, {-15, 110}},
                 {3, "m9_infrared.png", {-10, -10 - 614}, {-10, -10}},
                 {1, "m9_silencer.png", {-241 - 1024, 63}, {-241, 63}}};
    setCash(1000000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        // One level below the target, so that a single upgrade brings in exactly the part under
        // test.
        storeLevel(1, c.level - 1);
        UIGun* gun = UIGun::createUIGun(1);
        m_scene->addChild(gun);
        Sprite* base = baseOf(gun);
        Sprite* part = childShowing(base, c.part);
        ASSERT_TRUE(gun->upgradeLevel());
        EXPECT_TRUE(near(part->getPosition() - centreOf(base), c.start));
        frame();
        frame(0.4f);
        EXPECT_TRUE(near(part->getPosition() - centreOf(base), c.place));
        // Takes the gun out of the scene before the next case adds its own.
        gun->removeFromParent();
    }
}

TEST_F(UIGunTest, TheGunstockOfAK47AndACRTakesThePlaceOfTheStockBase) {
    const struct {
        int id;
        // The level just before the gunstock's: the AK47 gets it at level 1, the ACR at level 2.
        int from;
        const char* prefix;
        Vec2 gunstock;
        Vec2 stock;
    } cases[] = {{15, 0, "ak47", {280, 8}, {280, 13}}, {8, 1, "acr", {277, 11}, {260, 17}}};
    setCash(1000000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        storeLevel(c.id, c.from);
        UIGun* gun = UIGun::createUIGun(c.id);
        m_scene->addChild(gun);
        Sprite* base = baseOf(gun);
        const std::string prefix = c.prefix;
        Sprite* stock = childShowing(base, prefix + "_gunstock_base.png");
        Sprite* gunstock = childShowing(base, prefix + "_gunstock.png");
        ASSERT_TRUE(stock->isVisible());
        ASSERT_FALSE(gunstock->isVisible());

        ASSERT_TRUE(gun->upgradeLevel());
        EXPECT_TRUE(gunstock->isVisible());
        EXPECT_TRUE(near(gunstock->getPosition() - centreOf(base), c.gunstock + Vec2(1024, 0)))
            << "the gunstock enters from the right";
        frame();
        // Half of the stock base's 0.3 second exit. 0.5 to the power 2.5 is 0.176777, so it has
        // moved about 181 of 1024 units; the AK47's stands near 280 + 181 = 461.
        frame(0.15f);
        // Eased in at rate 2.5.
        EXPECT_TRUE(near(stock->getPosition() - centreOf(base), c.stock + Vec2(1024 * 0.176777f, 0), 0.5f));
        EXPECT_TRUE(stock->isVisible());
        frame(0.15f);
        EXPECT_TRUE(near(stock->getPosition() - centreOf(base), c.stock + Vec2(1024, 0)));
        // Hiding waits for the end of the move; hidden earlier, the stock base would vanish
        // instead of sliding out.
        EXPECT_FALSE(stock->isVisible()) << "hidden once it is out";
        // The gunstock's move lasts 0.4 seconds, 0.1 longer than the stock base's exit, so it
        // needs this last step to arrive.
        frame(0.1f);
        EXPECT_TRUE(near(gunstock->getPosition() - centreOf(base), c.gunstock));
        EXPECT_TRUE(gunstock->isVisible());

        // A second showcase made from the stored level must start in the finished layout, without
        // playing the exchange.
        RefPtr<UIGun> later(UIGun::createUIGun(c.id));
        EXPECT_TRUE(childShowing(baseOf(later.get()), prefix + "_gunstock.png")->isVisible());
        EXPECT_FALSE(childShowing(baseOf(later.get()), prefix + "_gunstock_base.png")->isVisible());
        gun->removeFromParent();
    }
}

TEST_F(UIGunTest, ARefusedUpgradeChangesNothing) {
    const struct {
        const char* why;
        int level;
        int cash;
    } cases[] = {{"top level", 3, 1000000}, {"cash short", 0, 0}, {"cash one short", 1, 2999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        storeLevel(1, c.level);
        setCash(c.cash);
        UIGun* gun = UIGun::createUIGun(1);
        m_scene->addChild(gun);
        Sprite* base = baseOf(gun);
        // Places and visibility are noted by child index before the attempt and compared by the
        // same index afterwards.
        std::vector<Vec2> places;
        std::vector<bool> shown;
        for (engine::Node* part : base->getChildren()) {
            places.push_back(part->getPosition());
            shown.push_back(part->isVisible());
        }

        EXPECT_FALSE(gun->upgradeLevel());
        EXPECT_EQ(Player::getCoins(), c.cash);
        EXPECT_EQ(gun->getGunData()->getLevel(), c.level);
        EXPECT_EQ(RefPtr<GunData>(GunData::create(GUN_M9))->getLevel(), c.level);
        for (std::size_t i = 0; i < base->getChildrenCount(); ++i) {
            engine::Node* part = base->getChildren()[i];
            EXPECT_TRUE(near(part->getPosition(), places[i]));
            EXPECT_EQ(part->isVisible(), shown[i]);
            // No frame runs after the refusal, so a move that was started but has not yet shifted
            // its part would be caught only here.
            EXPECT_EQ(part->numberOfRunningActions(), 0u);
        }
        gun->removeFromParent();
    }
}

TEST_F(UIGunTest, TheCompactViewScalesTheBaseAndThePartsFollow) {
    storeLevel(3, 3);
    RefPtr<UIGun> gun(UIGun::createUIGun(3));
    Sprite* base = baseOf(gun.get());
    Sprite* gunstock = childShowing(base, "famas_gunstock.png");
    gun->showMaxLevel();
    EXPECT_FLOAT_EQ(base->getScale(), 0.82f);
    EXPECT_TRUE(near(base->getPosition(), Vec2(-120, 6)));
    // The gunstock's centre, in the showcase, lies 0.82 of its offset from the base's centre.
    const Vec2 inShowcase = gun->convertToNodeSpace(gunstock->convertToWorldSpace(centreOf(gunstock)));
    // With the base at (-120, 6) and an offset of (280, -33), the expected point is (-120 + 229.6,
    // 6 - 27.06) = (109.6, -21.06).
    EXPECT_TRUE(near(inShowcase, Vec2(-120 + 0.82f * 280, 6 - 0.82f * 33), 1e-2f));
}

TEST_F(UIGunTest, SetAllOpacityDimsEveryPartButNotTheShowcase) {
    // Level 1 leaves the silencer visible and the other two parts hidden, so both states are
    // covered.
    storeLevel(1, 1);
    RefPtr<UIGun> gun(UIGun::createUIGun(1));
    Sprite* base = baseOf(gun.get());
    UIGun::setAllOpacity(gun.get(), 127);
    // The static call takes the showcase as its root but changes only what lies below it.
    EXPECT_EQ(gun->getOpacity(), 255);
    EXPECT_EQ(base->getOpacity(), 127);
    for (const char* part : {"m9_silencer.png", "m9_gunsight.png", "m9_infrared.png"}) {
        SCOPED_TRACE(part);
        EXPECT_EQ(childShowing(base, part)->getOpacity(), 127) << "shown or hidden alike";
    }
}

TEST_F(UIGunTest, ReinitGunRebuildsForTheRecordsLevel) {
    storeLevel(8, 0);
    RefPtr<UIGun> gun(UIGun::createUIGun(8));
    Sprite* oldBase = baseOf(gun.get());
    // Changes the record alone; the showcase does not follow it until reinitGun is called.
    gun->getGunData()->setLevel(3, false);
    EXPECT_FALSE(childShowing(oldBase, "acr_light.png")->isVisible()) << "pictures stay until rebuilt";

    gun->reinitGun();
    // The base has to be looked up again, because the rebuild replaces it; the old pointer is used
    // below only to compare addresses.
    Sprite* base = baseOf(gun.get());
    ASSERT_NE(base, nullptr) << "one base, the old one gone";
    EXPECT_NE(base, oldBase);
    // The three level parts plus the stock base, which is built even though level 3 hides it.
    EXPECT_EQ(base->getChildrenCount(), 4u);
    for (const char* part : {"acr_gunsight.png", "acr_gunstock.png", "acr_light.png"})
        EXPECT_TRUE(childShowing(base, part)->isVisible()) << part;
    EXPECT_FALSE(childShowing(base, "acr_gunstock_base.png")->isVisible());
    gun->showMaxLevel();
    // The compact place for level 3, which shows that this view also follows the new level after
    // the rebuild.
    EXPECT_TRUE(near(base->getPosition(), Vec2(-115, -10)));
}

TEST_F(UIGunTest, TheShowcaseReleasesItsPicturesWhenItGoes) {
    ResourceManager* resources = ResourceManager::getInstance();
    RefPtr<UIGun> gun(UIGun::createUIGun(16));
    EXPECT_TRUE(resources->hasHolder(gun.get()));
    EXPECT_EQ(resources->textureCount("tar21_base.png"), 1);
    EXPECT_EQ(resources->textureCount("tar21_dualclip.png"), 1);
    // Kept only as a key to ask the resource manager about; it must not be dereferenced once the
    // gun is gone.
    const UIGun* gone = gun.get();
    // Drops the test's own reference. The gun lives on until the auto-release pool is emptied by
    // the next frame, so the counts are checked after that.
    gun.reset();
    frame();  // the auto-release pool lets go of it
    EXPECT_FALSE(resources->hasHolder(gone));
    EXPECT_EQ(resources->textureCount("tar21_base.png"), 0);
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->spriteFrameByName("tar21_base.png"), nullptr)
        << "the atlas stays with the screen that loaded it";
}

TEST_F(UIGunTest, AGunWhoseAtlasIsNotLoadedShowsNothingButItsRecordWorks) {
    // Releases what was loaded in the scene's name, so the gun sheets are gone before the showcase
    // asks for its pictures.
    ResourceManager::getInstance()->releaseResources(m_scene);
    storeLevel(5, 0);
    setCash(100000);
    UIGun* gun = UIGun::createUIGun(5);
    ASSERT_NE(gun, nullptr);
    m_scene->addChild(gun);
    EXPECT_EQ(gun->getChildrenCount(), 0u);
    EXPECT_TRUE(logged("missing resource: m4_base.png"));
    // With no base to scale, this call has to pass without effect.
    gun->showMaxLevel();
    EXPECT_TRUE(gun->upgradeLevel()) << "the armoury still upgrades the gun";
    EXPECT_EQ(RefPtr<GunData>(GunData::create(GUN_M4))->getLevel(), 1);
    // The atlas is still not loaded, so rebuilding must cope with the same lack and again add no
    // children.
    gun->reinitGun();
    frame();
    EXPECT_EQ(gun->getChildrenCount(), 0u);
}

}  // namespace
