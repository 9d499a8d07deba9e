// The zombie pictures and outlines of the generated pack against the game's own tables.
#include <gtest/gtest.h>

#include <string>

#include "PackTest.h"
#include "battle/AreaDataBits.h"
#include "battle/AreaMapCache.h"
#include "battle/ZombieAssembly.h"
#include "engine/textures/SpriteFrameCache.h"
#include "tools/respack/SourceReader.h"
#include "tools/respack/ZombieCatalogue.h"

namespace {

using ZombiePackTest = PackTest;

std::string zombieFolder(int race) {
    return std::string("Images/zombies/") + ZOMBIE_NAMES[race] + "/";
}

// Atlases are numbered from 1, so a race with two of them loads 1.plist and 2.plist. The ASSERT
// returns from this helper alone: a plist that does not load marks the test as failed, but the
// calling loop goes on to its next check.
void loadAtlases(int race) {
    for (int k = 1; k <= ZOMBIE_PLIST_NUMBER[race]; ++k)
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            zombieFolder(race) + std::to_string(k) + ".plist"))
            << ZOMBIE_NAMES[race] << " " << k;
}

// Joins race, stage and number into the key under which a picture is looked up. The number counts
// from 1, as the loops over the frame tables do.
std::string frameName(int race, int stage, int i) {
    return std::string(ZOMBIE_NAMES[race]) + "_" + ZBAS_NAMES[stage] + "_" + std::to_string(i) + ".png";
}

TEST_F(ZombiePackTest, EveryFrameTheTablesNameIsInTheRaceAtlases) {
    for (int race = 0; race < ZR_COUNT; ++race) {
        for (int stage = 0; stage < ZBAS_COUNT; ++stage) {
            // A race may wear another race's pictures for a stage. From here on the folder, the
            // frame count and the frame name must all use this index, and race serves only the
            // failure message.
            const int image = ASSEMBLE_IMAGE_TABLE[race][stage];
            loadAtlases(image);
            const int count = ZOMBIE_ANIMATION_FRAMES[image][stage];
            for (int i = 1; i <= count; ++i)
                EXPECT_NE(
                    engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName(image, stage, i)),
                    nullptr)
                    << frameName(image, stage, i) << " for " << ZOMBIE_NAMES[race];
            // The frame after the last must be absent, which catches a table that counts too few.
            // With a count of 8, frames 1 to 8 must exist and frame 9 must not.
            EXPECT_EQ(engine::SpriteFrameCache::getInstance()->spriteFrameByName(
                          frameName(image, stage, count + 1)),
                      nullptr);
        }
    }
}

TEST_F(ZombiePackTest, EveryHitMapFrameHasItsOutlinesAndEachCentreLiesOnItsPart) {
    const auto folders = respack::ZombieCatalogue::parse(
        respack::SourceReader::read(std::string(BC_SOURCE_DIR) + "/resources/zombies.txt"));
    // Without a fixed count, a catalogue that parsed to nothing would skip the loop and let the
    // test pass.
    ASSERT_EQ(folders.size(), 16u);
    for (const respack::ZombieFolderDef& folder : folders) {
        SCOPED_TRACE(folder.name);
        ASSERT_TRUE(AreaMapCache::loadFile(zombieFolder(folder.race) + folder.name + ".map"));
        loadAtlases(folder.race);
        for (int stage : {ZBAS_MOVE, ZBAS_ATTACK}) {
            for (int i = 1; i <= ZOMBIE_ANIMATION_FRAMES[folder.race][stage]; ++i) {
                engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(
                    frameName(folder.race, stage, i));
                ASSERT_NE(frame, nullptr);
                engine::Image page;
                const auto& pixels = frame->getTexture()->getPixels();
                // The image is the whole atlas page and not the single frame, which is why the
                // pixel position below adds the origin of the frame's rectangle.
                page.initWithRawData(pixels, frame->getTexture()->getPixelsWide(),
                                     frame->getTexture()->getPixelsHigh(), true);
                // Ties together three views of one part: its index in the catalogue, its word in
                // the outline's name and the data value its outline must carry.
                const struct {
                    int part;
                    const char* name;
                    uint8_t data;
                } parts[] = {{respack::PART_WEAPON, "weapon", AREA_DATA_WEAPON},
                             {respack::PART_HEAD, "head", AREA_DATA_HEAD},
                             {respack::PART_BODY, "body", AREA_DATA_BODY}};
                for (const auto& part : parts) {
                    const std::string name = std::string(folder.name) + "_" + ZBAS_NAMES[stage] + "_" +
                                             part.name + "_" + std::to_string(i);
                    const AreaInfo* outline = AreaMapCache::getByName(name);
                    const bool drawn = folder.outlines && folder.parts[part.part].present;
                    // Compares in both directions: an outline that is missing fails, and so does
                    // one for a part that the catalogue leaves out.
                    ASSERT_EQ(outline != nullptr, drawn) << name;
                    if (!outline) continue;
                    EXPECT_EQ(outline->getData(), part.data) << name;
                    EXPECT_FLOAT_EQ(outline->getReferenceWidth(), frame->getOriginalSize().width) << name;
                    EXPECT_FLOAT_EQ(outline->getReferenceHeight(), frame->getOriginalSize().height) << name;
                    // The centre is the plain mean of the corners. Each corner is divided as it is
                    // added, so corners at x 10, 20 and 30 give about 20.
                    float cx = 0.f, cy = 0.f;
                    for (const engine::Vec2& v : outline->getVertices()) {
                        cx += v.x / outline->getVertices().size();
                        cy += v.y / outline->getVertices().size();
                    }
                    // The mean of a concave outline's corners can lie outside it. The colour there
                    // would prove nothing about the part, so the test stops before reading the
                    // pixel.
                    ASSERT_TRUE(outline->contains(engine::Vec2(cx, cy))) << name;
                    // Outlines count from the frame's bottom, pictures from its top.
                    const int x = static_cast<int>(frame->getRect().origin.x + cx);
                    // Turns the height above the frame's bottom into a row of the page. With an
                    // origin of 100, a height of 200 and a centre at 150, the row is 100 + 200 -
                    // 150 = 150.
                    const int y = static_cast<int>(frame->getRect().origin.y + folder.height - cy);
                    const respack::Colour seen = pixelOf(page, x, y);
                    EXPECT_EQ(seen, folder.parts[part.part].colour) << name << " at " << x << ", " << y;
                }
            }
        }
    }
    // Comes after the loop so that every listed map has been loaded by the time the name is looked
    // up.
    EXPECT_EQ(AreaMapCache::getByName("object_grenade_move_body_1"), nullptr) << "the grenade is never shot";
}

TEST_F(ZombiePackTest, HoldsTheBattleEffectFramesAndTheBattleAtlas) {
    auto* frames = engine::SpriteFrameCache::getInstance();
    for (int k = 1; k <= 3; ++k)
        ASSERT_TRUE(frames->addSpriteFramesWithFile("Images/effect/" + std::to_string(k) + ".plist")) << k;
    ASSERT_TRUE(frames->addSpriteFramesWithFile("Images/plist/game.plist"));
    char name[64];
    // The patterns differ in padding: number 3 gives blood_8_0003.png but hit_ground_3.png. Each
    // count is the last number looked up, starting from 1.
    const struct {
        const char* pattern;
        int count;
    } sequences[] = {
        {"blood_8_%04d.png", 7}, {"hit_metal_%04d.png", 5}, {"hit_ground_%d.png", 8}, {"hit_wood_%d.png", 5}};
    for (const auto& sequence : sequences) {
        for (int i = 1; i <= sequence.count; ++i) {
            std::snprintf(name, sizeof name, sequence.pattern, i);
            EXPECT_NE(frames->spriteFrameByName(name), nullptr) << name;
        }
    }
    for (const char* single : {"zombie_shadow.png", "metal_1_1.png", "ground_1_1.png", "wood_1_1.png",
                               "game_headshot.png", "game_fatal.png", "cash_01.png"})
        EXPECT_NE(frames->spriteFrameByName(single), nullptr) << single;
}

}  // namespace
