/*
 * Checks the battle backgrounds: camera limits, depth at a point, placing and pulling back
 * zombies, bullet marks and fog. A test builds a scene with background(), hangs it and the zombie
 * views in the world node of the base fixture, and compares what the scene did with figures worked
 * out from its borders. The view's feet row links the two sides: foot() gives the row at which
 * getBorderMin() and getBorderMax() are read. Random draws come from a source the test sets, so
 * positions and paths can be stated exactly.
 */
#include <gtest/gtest.h>

#include "BattleTest.h"
#include "battle/BorderMap.h"
#include "battle/BulletMark.h"
#include "battle/ColorAreaMap.h"
#include "battle/scene/Fog.h"
#include "battle/scene/GameBackground.h"
#include "battle/scene/MultiPathBackground.h"
#include "engine/nodes/Sprite.h"
#include "frame/Utils.h"

namespace {

using testing_support::near;

class BackgroundTest : public BattleTest {
protected:
    // The base fixture does not reset the random source, and some sources here capture a loop
    // variable by reference. Clearing it keeps a finished test's lambda from being called later.
    void TearDown() override {
        Utils::setRandomSource(nullptr);
        BattleTest::TearDown();
    }

    // EXPECT is used because the ASSERT macros compile only in functions that return void.
    GameBackground* background(SceneType scene) {
        GameBackground* made = GameBackground::createGameBackground(scene);
        EXPECT_NE(made, nullptr);
        m_world->addChild(made);
        return made;
    }

    // A cool boy's view at a depth, not yet placed.
    ZombieView* view(float depth = 60.f, ZombieType type = ZT_NORMAL) {
        // zombie() loads the race's atlases before the view is built. The depth is applied with
        // updateZDistance() before the caller reads any size, since the edge helpers below
        // multiply by the scale.
        ZombieView* made = ZombieView::createZombieView(zombie(ZR_COOL_BOY, type), false, true);
        made->setZDistance(depth);
        made->updateZDistance();
        m_world->addChild(made);
        return made;
    }

    // The anchor splits the scaled width around the position. At x 500 with width 100, anchor 0.5
    // and scale 0.8, the left edge is 500 - 40 = 460 and the right edge 540.
    static double left(const ZombieView* v) {
        return v->getPositionX() - v->getContentSize().width * v->getAnchorPoint().x * v->getScaleX();
    }
    static double right(const ZombieView* v) {
        return v->getPositionX() + v->getContentSize().width * (1.f - v->getAnchorPoint().x) * v->getScaleX();
    }
    // The cast drops the fraction, giving the whole row that the border lookups take.
    static int foot(const ZombieView* v) {
        return static_cast<int>(v->getPositionY() -
                                v->getContentSize().height * v->getAnchorPoint().y * v->getScaleY());
    }
    // Stands the view with its feet on the row, its centre at x.
    static void stand(ZombieView* v, float x, int row) {
        // The extra half keeps float rounding from landing just under the row, where the cast in
        // foot() would give row - 1. Row 300 becomes 300.5 and is read back as 300.
        v->setPosition(x, row + v->getContentSize().height * v->getAnchorPoint().y * v->getScaleY() + 0.5f);
    }
};

// The window is 1024 x 614 at scale 1: the screen centre ranges over (512..2560, 307..973).
TEST_F(BackgroundTest, TheCameraRectangleIsTheScreenCentresRangeOverThePicture) {
    GameBackground* bg = background(ST_COUNTRY_NIGHT);
    EXPECT_EQ(bg->getContentSize().width, 3072.f);
    EXPECT_EQ(bg->getContentSize().height, 1280.f);
    // Half the window is 512 x 307, so the top limit is 1280 - 307 = 973 and the right limit 3072
    // - 512 = 2560.
    EXPECT_FLOAT_EQ(bg->getCameraTop(), 973.f);
    EXPECT_FLOAT_EQ(bg->getCameraRight(), 2560.f);
    EXPECT_FLOAT_EQ(bg->getCameraBottom(), 307.f);
    EXPECT_FLOAT_EQ(bg->getCameraLeft(), 512.f);
    EXPECT_EQ(bg->getChildrenCount(), 8u) << "eight tiles: row 2, column 3 is covered by tile 1, 3";
}

TEST_F(BackgroundTest, DepthRisesFromTheCameraSidesToTheSpawnPoint) {
    GameBackground* bg = background(ST_COUNTRY_NIGHT);
    const engine::Vec2 s = bg->getSpawnPoint();
    // The corners run clockwise from the top left. Each side forms a triangle with the spawn
    // point, and the expected depths fit t x t / 100, where t goes from 0 on the side to 100 at
    // the spawn point. A triangle's centre lies a third of the way in, so t is 33.3 and the depth
    // 11.1.
    const engine::Vec2 p0(512, 973), p1(2560, 973), p2(2560, 307), p3(512, 307);
    struct Case {
        const char* what;
        engine::Vec2 point;
        float depth;
    };
    // Half-way from a side to the spawn point t is 50, so the depth is 25; at a third, 100 / 9.
    const Case cases[] = {
        {"top-left corner", p0, 0.f},
        {"top-right corner", p1, 0.f},
        {"bottom-right corner", p2, 0.f},
        {"bottom-left corner", p3, 0.f},
        {"spawn point", s, 100.f},
        {"top triangle's centre", (p0 + p1 + s) / 3.f, 100.f / 9.f},
        {"right triangle's centre", (p1 + p2 + s) / 3.f, 100.f / 9.f},
        {"bottom triangle's centre", (p2 + p3 + s) / 3.f, 100.f / 9.f},
        {"left triangle's centre", (p3 + p0 + s) / 3.f, 100.f / 9.f},
        {"half-way up from the bottom", engine::Vec2(s.x, (307.f + s.y) / 2.f), 25.f},
        {"half-way in from the right", engine::Vec2((2560.f + s.x) / 2.f, s.y), 25.f},
        {"outside the rectangle", engine::Vec2(100, 100), 0.f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(bg->calcDist(c.point, false), c.depth, 0.01f) << c.what;
}

// In the hole scene the metal crate (2304..2544, 360..520) stands on its bottom-left corner.
TEST_F(BackgroundTest, ScenerySitsAtTheDepthOfTheGroundBelowItAndTheSkyIsFar) {
    GameBackground* bg = background(ST_HOLE);
    const engine::Vec2 crate(2400, 500);
    const engine::Vec2 ground(2304, 360);
    // The two points must differ in depth by themselves, otherwise the equality on the next line
    // would hold without any scenery lookup.
    EXPECT_NE(bg->calcDist(crate, false), bg->calcDist(ground, false));
    EXPECT_FLOAT_EQ(bg->calcDist(crate, true), bg->calcDist(ground, false));
    // A depth of 0 is also what a point outside the camera rectangle gives, so the shared depth
    // has to be a real one.
    EXPECT_GT(bg->calcDist(ground, false), 0.f);
    EXPECT_FLOAT_EQ(bg->calcDist(engine::Vec2(1000, 1000), true), 100.f) << "the far background";
    EXPECT_FLOAT_EQ(bg->calcDist(engine::Vec2(1000, 1000), false), 0.f);
}

TEST_F(BackgroundTest, APutZombieOverhangsItsBorderByFiveAtTheEndsOfItsRange) {
    GameBackground* bg = background(ST_COUNTRY_NIGHT);
    // Fraction 0 is the left end of the range and 1 the right end, so one edge of the body is
    // checked for each.
    for (float fraction : {0.f, 1.f}) {
        ZombieView* v = view();
        bg->put(v, fraction, -1.f);
        EXPECT_EQ(v->getPosition().y, bg->getSpawnPoint().y);
        // The row can be read only after put(), because it depends on the height and scale at
        // which the view was placed.
        const int row = foot(v);
        if (fraction == 0.f)
            EXPECT_NEAR(left(v), bg->getBorderMin(row) - 5, 1.0) << "a whole-number range";
        else
            EXPECT_NEAR(right(v), bg->getBorderMax(row) + 5, 1.0);
        EXPECT_FLOAT_EQ(v->getPlacementFraction(), fraction);
    }
}

TEST_F(BackgroundTest, ARandomPutDrawsWithinTheRangeAndKeepsItsShare) {
    GameBackground* bg = background(ST_COUNTRY_NIGHT);
    ZombieView* v = view();
    Utils::setRandomSource([] { return 7L; });
    bg->put(v, -1.f, -1.f);
    const int row = foot(v);
    // Position minus left edge is the body's reach to the left, wherever it stands. With a border
    // at 1000 and a reach of 40, the range starts at 1035 and the draw of 7 puts the view at 1042.
    const int lo = static_cast<int>(bg->getBorderMin(row) + (v->getPositionX() - left(v)) - 5);
    EXPECT_FLOAT_EQ(v->getPositionX(), static_cast<float>(lo + 7));
    EXPECT_GT(v->getPlacementFraction(), 0.f);
    EXPECT_LT(v->getPlacementFraction(), 1.f);
}

TEST_F(BackgroundTest, ABodyWiderThanItsRangeStandsInTheMiddle) {
    GameBackground* bg = background(ST_COUNTRY_NIGHT);
    ZombieView* v = view();
    // The width is changed before put() so that the two ends of the range cross over.
    v->setContentSize(engine::Size(2000.f, v->getContentSize().height));
    // A negative fraction normally asks for a draw. This source fails the test if one is made,
    // since there is no range to draw from.
    Utils::setRandomSource([]() -> long {
        ADD_FAILURE() << "no draw over an empty range";
        return 0;
    });
    bg->put(v, -1.f, -1.f);
    const int row = foot(v);
    const double half = v->getContentSize().width * 0.5 * v->getScaleX();
    // With borders 1000 and 1500 and a half width of 800, lo is 1795 and hi is 705. The view then
    // stands at their middle, 1250, which is also the middle of the road.
    const int lo = static_cast<int>(bg->getBorderMin(row) + half - 5);
    const int hi = static_cast<int>(bg->getBorderMax(row) - half + 5);
    // This makes sure the case is really the empty range; otherwise the checks below would test an
    // ordinary put.
    ASSERT_LE(hi, lo);
    EXPECT_FLOAT_EQ(v->getPositionX(), (lo + hi) / 2.f);
    EXPECT_FLOAT_EQ(v->getPlacementFraction(), 0.5f);
}

TEST_F(BackgroundTest, TheTwoRoadSceneKeepsBossesOnTheFirstRoad) {
    GameBackground* bg = background(ST_COUNTRY);
    auto* multi = dynamic_cast<MultiPathBackground*>(bg);
    ASSERT_NE(multi, nullptr);
    ASSERT_EQ(multi->getPathCount(), 2);
    ASSERT_NE(multi->getPath(1), nullptr);

    // A negative path fraction leaves the choice to the draw, while any other value decides it and
    // the draw is ignored. The boss rows carry a fraction or a draw that would send a normal
    // zombie to path 1, so landing on 0 shows the type decides.
    struct Case {
        ZombieType type;
        float pathFraction;
        long draw;
        int path;
    };
    const Case cases[] = {
        {ZT_NORMAL, -1.f, 1, 1},                                  // drawn
        {ZT_NORMAL, -1.f, 0, 0},     {ZT_NORMAL, 0.0005f, 0, 1},  // 2 x 1000 x 0.0005 = 1
        {ZT_NORMAL, 0.00075f, 0, 0},                              // 1.5 rounds to 2, modulo 2
        {ZT_BOSS, 0.0005f, 1, 0},    {ZT_BOSS, -1.f, 1, 0},
    };
    for (const Case& c : cases) {
        // The source holds a reference to the case of this pass and is replaced at the start of
        // the next one.
        Utils::setRandomSource([&c] { return c.draw; });
        ZombieView* v = view(60.f, c.type);
        multi->put(v, 0.5f, c.pathFraction);
        // The tag carries the index of the path the view was put on.
        EXPECT_EQ(v->getTag(), c.path) << c.type << " " << c.pathFraction;
        const int row = foot(v);
        const BorderMap* road = multi->getPath(c.path);
        EXPECT_TRUE(road->contains(engine::Vec2(v->getPositionX(), static_cast<float>(row))));
    }
}

TEST_F(BackgroundTest, AWalkerIsPulledBackAtMostTwoAndOnlyOnARowWithARoad) {
    GameBackground* bg = background(ST_COUNTRY_NIGHT);
    ZombieView* v = view(20.f);
    const int row = 300;
    const int max = bg->getBorderMax(row);
    const int min = bg->getBorderMin(row);
    ASSERT_LE(min, max);
    // Half the scaled width turns a border into the position at which the body just touches it,
    // with the position taken as the body's centre.
    const double halfWidth = v->getContentSize().width * 0.5 * v->getScaleX();

    // The body is 50 over the right border, but one call moves it back by 2 only.
    stand(v, static_cast<float>(max - halfWidth + 50.0), row);
    float x = v->getPositionX();
    EXPECT_TRUE(bg->fix(v));
    EXPECT_FLOAT_EQ(v->getPositionX(), x - 2.f);

    // An overhang of 1 is smaller than the step, so the view moves by 1 and ends on the border
    // instead of passing it.
    stand(v, static_cast<float>(max - halfWidth + 1.0), row);
    x = v->getPositionX();
    EXPECT_TRUE(bg->fix(v));
    EXPECT_NEAR(v->getPositionX(), x - 1.f, 1e-3);

    stand(v, static_cast<float>(min + halfWidth - 30.0), row);
    x = v->getPositionX();
    EXPECT_TRUE(bg->fix(v));
    EXPECT_FLOAT_EQ(v->getPositionX(), x + 2.f);

    stand(v, static_cast<float>((min + max) / 2), row);
    x = v->getPositionX();
    EXPECT_FALSE(bg->fix(v)) << "inside";
    EXPECT_EQ(v->getPositionX(), x);

    // The rows above the road admit nothing; feet at or below the picture's bottom neither.
    const int sky = SCENE_SPAWN_Y[ST_COUNTRY_NIGHT] + 50;
    // A row without a road is reported with its maximum below its minimum.
    ASSERT_LT(bg->getBorderMax(sky), bg->getBorderMin(sky));
    for (int noRoad : {sky, 0, -40}) {
        // At 5000 the view is far outside the 3072 wide picture, so any correction would show in
        // its position.
        stand(v, 5000.f, noRoad);
        EXPECT_FALSE(bg->fix(v)) << noRoad;
        EXPECT_EQ(v->getPositionX(), 5000.f);
    }
}

TEST_F(BackgroundTest, AMissedShotTakesTheMaterialItStruckAndLeavesAMarkSizedByDepth) {
    GameBackground* bg = background(ST_HOLE);
    struct Case {
        const char* what;
        engine::Vec2 point;
        HIT_AREA area;
    };
    const Case cases[] = {
        {"sky", engine::Vec2(1000, 1200), HA_NULL},
        {"wooden crate", engine::Vec2(250, 300), HA_WOOD},
        {"metal crate", engine::Vec2(2400, 500), HA_METAL},
        {"ground", engine::Vec2(1500, 450), HA_GROUND},
    };
    for (const Case& c : cases) {
        engine::RefPtr<ShotBullet> shot(ShotBullet::create());
        shot->setPoint(c.point);
        // The count taken before the shot is also the index of the first child the shot adds: the
        // mark sits at `before` and its impact at `before` + 1.
        const std::size_t before = bg->getChildrenCount();
        bg->onBullet(shot.get());
        EXPECT_EQ(shot->getHitArea(), c.area) << c.what;
        if (c.area == HA_NULL) {
            EXPECT_EQ(bg->getChildrenCount(), before) << "no mark on the sky";
            continue;
        }
        // The marks are pooled by material, and each material is struck once in this test, so its
        // pool holds exactly one.
        ASSERT_EQ(BulletMark::poolSize(c.area), 1u) << c.what;
        // The mark and its impact.
        EXPECT_EQ(bg->getChildrenCount(), before + 2) << c.what;
        const float depth = bg->calcDist(c.point, true);
        auto* mark = dynamic_cast<BulletMark*>(bg->getChildren()[before]);
        ASSERT_NE(mark, nullptr);
        EXPECT_FLOAT_EQ(mark->getScale(), View3D::calcScaleRate(depth)) << c.what;
        EXPECT_TRUE(near(mark->getPosition(), c.point)) << c.what;
        // The cap comes before the cast because a float above 255 does not fit a uint8_t. Scale
        // 0.5 gives 127, while scale 1.2 would give 306 and is held at 255.
        EXPECT_EQ(mark->getStartOpacity(), static_cast<uint8_t>(std::min(mark->getScale() * 255.f, 255.f)));
        EXPECT_FLOAT_EQ(bg->getChildren()[before + 1]->getScale(),
                        View3D::calcScaleRate(depth) * BulletMark::PICTURE_SCALE);
    }
}

TEST_F(BackgroundTest, FogDriftsInFourStripsAtItsBaseScale) {
    Fog* fog = Fog::createFog();
    ASSERT_NE(fog, nullptr);
    EXPECT_EQ(fog->getBaseScale(), Fog::BASE_SCALE);
    EXPECT_EQ(fog->getContentSize().width, 550.f);
    for (int i = 0; i < Fog::SPRITE_COUNT; ++i) {
        ASSERT_NE(fog->getSprite(i), nullptr) << i;
        // The strips are a quarter of the width apart, 137.5, so strip 1 starts at 137.5 and strip
        // 3 at 412.5.
        EXPECT_EQ(fog->getSprite(i)->getPositionX(), i * 550.f / 4.f);
        EXPECT_EQ(fog->getSprite(i)->numberOfRunningActions(), 1u);
    }
}

}  // namespace
