/*
 * Follows bullet marks through their pools: creation from a shot's hit area, the hold and fade on
 * the scene, and reuse once a material has thirty. A mark stays in its pool after leaving the
 * scene, so the tests compare pointers to tell a reused mark from a new one.
 */
#include <gtest/gtest.h>

#include "BattleTest.h"
#include "battle/BulletMark.h"

namespace {

using BulletMarkTest = BattleTest;

// Only the hit area is set, since it is what selects the pool and the picture.
ShotBullet* missed(HIT_AREA area) {
    ShotBullet* shot = ShotBullet::create();
    shot->setHitArea(area);
    return shot;
}

TEST_F(BulletMarkTest, ThirtyMarksPerMaterialThenTheOldestIsTakenAgain) {
    std::vector<BulletMark*> marks;
    for (int i = 0; i < 30; ++i) {
        BulletMark* mark = BulletMark::createBulletMark(missed(HA_GROUND));
        ASSERT_NE(mark, nullptr);
        // The marks are put on the scene and started, so the thirty-first request has to take back
        // one that is still showing.
        m_world->addChild(mark);
        mark->startAction();
        marks.push_back(mark);
    }
    EXPECT_EQ(BulletMark::poolSize(HA_GROUND), 30u);
    BulletMark* wood = BulletMark::createBulletMark(missed(HA_WOOD));
    ASSERT_NE(wood, nullptr);
    EXPECT_NE(wood, marks[0]) << "each material has its own pool";
    BulletMark* thirtyFirst = BulletMark::createBulletMark(missed(HA_GROUND));
    EXPECT_EQ(thirtyFirst, marks[0]);
    EXPECT_EQ(thirtyFirst->getParent(), nullptr) << "taken off the scene, wherever it was in its fade";
    EXPECT_EQ(BulletMark::poolSize(HA_GROUND), 30u);
    EXPECT_EQ(BulletMark::createBulletMark(missed(HA_GROUND)), marks[1]);
    // The mark is 0.6 times as wide as its picture: a picture 50 wide would give a mark of 30.
    EXPECT_FLOAT_EQ(marks[2]->getContentSize().width, marks[2]->getPicture()->getContentSize().width * 0.6f);
}

TEST_F(BulletMarkTest, AMarkFadesAfterFifteenSecondsAndComesBackWhole) {
    BulletMark* mark = BulletMark::createBulletMark(missed(HA_METAL));
    ASSERT_NE(mark, nullptr);
    m_world->addChild(mark);
    mark->setStartOpacity(200);
    mark->startAction();
    EXPECT_EQ(mark->getPicture()->getOpacity(), 200);
    // About 870 frames, just short of the hold; the 360 or so after them reach 20.5 s, by when the
    // fade must be over.
    frames(static_cast<int>(14.5f / DT));
    EXPECT_EQ(mark->getPicture()->getOpacity(), 200) << "it holds for 15 s";
    EXPECT_EQ(mark->getParent(), m_world);
    frames(static_cast<int>(6.f / DT));
    EXPECT_EQ(mark->getPicture()->getOpacity(), 0);
    EXPECT_EQ(mark->getParent(), nullptr) << "faded out, it left the scene and waits in its pool";

    // The faded mark already fills one place, so 29 more bring the pool to thirty and the next
    // request returns the oldest, which is that mark.
    for (int i = 1; i < 30; ++i)
        BulletMark::createBulletMark(missed(HA_METAL));
    BulletMark* again = BulletMark::createBulletMark(missed(HA_METAL));
    ASSERT_EQ(again, mark);
    m_world->addChild(again);
    again->setStartOpacity(255);
    again->startAction();
    EXPECT_EQ(again->getPicture()->getOpacity(), 255) << "fully opaque again";
    // One more frame would show a leftover fade still pulling the opacity down.
    frame();
    EXPECT_EQ(again->getPicture()->getOpacity(), 255);
}

TEST_F(BulletMarkTest, NoMarkWithoutAMaterialPicture) {
    EXPECT_EQ(BulletMark::createBulletMark(missed(HA_NULL)), nullptr);
    EXPECT_EQ(BulletMark::createBulletMark(missed(HA_BODY)), nullptr);
    EXPECT_EQ(BulletMark::createBulletMark(missed(HA_HEAD)), nullptr);
    EXPECT_EQ(BulletMark::createBulletMark(nullptr), nullptr);
    // A refused request leaves no entry behind in a pool.
    EXPECT_EQ(BulletMark::poolSize(HA_BODY), 0u);
    BulletMark::clean();
    EXPECT_EQ(BulletMark::poolSize(HA_GROUND), 0u);
}

}  // namespace
