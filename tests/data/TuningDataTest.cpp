/*
 * Checks how tuning data gets from files and updates into the game's static gun, zombie, mission
 * and lottery tables. The fixture writes a signed game.dat and a plain battle.dat into a temporary
 * pack laid over the resources. GameData::initCopy copies the packaged game.dat to the private
 * path, and useJsonInit then verifies, checks and applies it; an update goes through checkUpdate
 * and onUpdateDone on top of a loaded version. Tables, log and the director's end request outlive
 * a single load, so the loops that expect a refusal reset them before each case. Refusals are
 * recognised by log lines, by the end request and by tables left as they were.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "DataTest.h"
#include "battle/BaseMission.h"
#include "battle/BaseZombie.h"
#include "data/Buffer.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/GunProperty.h"
#include "data/LotteryManager.h"
#include "data/TuningDataSigner.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "frame/Settings.h"

namespace {

// Sixteen guns that pass the basic check; gun n has n + 10 bullets a magazine at every level.
JsonNode weapons() {
    JsonNode all = JsonNode::object();
    for (int id = 1; id <= 16; ++id) {
        // The four-element arrays are indexed by gun level from 0. In "cash" element 0 is the
        // price of unlocking the gun, so gun 16 costs 16000.
        all[std::to_string(id)] = {
            {"unlock_level", id},
            {"unlock_coin", 10 * id},
            {"cash", {1000 * id, 100, 200, 300}},
            {"magazine_size", {id + 10, id + 10, id + 10, id + 10}},
            {"magazine_price", 50},
            {"fatal_rate", {0.1, 0.1, 0.1, 0.1}},
            {"dmg", {10, 11, 12, 13}},
            {"f.rate", {300, 300, 300, 300}},
            {"reload", {2, 2, 2, 2}},
            {"cool_down_cash", 400},
        };
    }
    return all;
}

JsonNode tuning(int version) {
    JsonNode root = {{"weapon", weapons()}};
    // A negative version leaves the key out, which is how tests build data without a
    // "data_version".
    if (version >= 0) root["data_version"] = version;
    return root;
}

// A file that cannot be opened gives an empty string, so a comparison with expected bytes fails
// instead of throwing.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the caller goes on to load it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Base for the loading tests. It starts with a valid battle.dat and no game.dat of its own in the
// pack; a test writes the packaged or the private copy it needs before it calls useJsonInit.
class TuningDataTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        overlayResources(m_pack.path());
        writeBattleData(JsonNode{{"weapon", weapons()}}.dump());  // in place of the pack's own
    }

    std::string salt() const { return Settings::getInstance()->getString(Settings::GAME_DATA_SALT); }
    // Dumping the same tree twice gives the same text, so a test can sign a root again and compare
    // the result with a file byte for byte.
    std::string sign(const JsonNode& root) const { return TuningDataSigner::sign(root.dump(), salt()); }
    void writePackaged(const std::string& bytes) { writeFile(m_pack.file(GameData::GAME_DATA_FILE), bytes); }
    // Takes plain text without a digest: battle.dat is not signed, unlike game.dat.
    void writeBattleData(const std::string& text) {
        writeFile(m_pack.file(GameData::BATTLE_DATA_FILE), text);
    }
    std::string privatePath() const { return GameData::s_WriteablePath + GameData::PRIVATE_COPY; }
    void writePrivate(const std::string& bytes) { writeFile(privatePath(), bytes); }
    // A refused game.dat shows up as a purge request on the director. The request stays set until
    // reset(), so a loop over several cases has to clear it.
    bool endRequested() const { return engine::Director::getInstance()->isPurgeRequested(); }

    testing_support::TempDir m_pack;
};

TEST_F(TuningDataTest, TheCheckedCopyFillsEveryTable) {
    JsonNode root = tuning(15);
    root["battle_lose_reward_scale"] = 0.5;
    root["zombie_hp_base"] = {{"nurse", 40}, {"male_gun", 120.5}};
    root["zombie_hp_grow"] = {{"nurse", 3}};
    // The outermost braces make an array holding one object. With one pair fewer the list would
    // turn into a single object instead of a row of the table.
    root["zombie_hp_factor"] = {{{"start", 1}, {"end", 5}, {"factor", 0.7}}};
    root["boss_hp_factor"] = {{{"start", 2}, {"factor", 0.8}}};
    root["num_per_min_base"] = 12;
    root["num_per_min_scale"] = {0.8, 0.9};
    root["num_alert_factor"] = {{{"start", 1}, {"end", 10}, {"factor", 0.8}}};
    root["lottery"] = {1, 2, 3};
    writePackaged(sign(root));

    GameData::initCopy();
    EXPECT_EQ(readFile(privatePath()), sign(root));
    GameData::useJsonInit();

    EXPECT_FALSE(endRequested());
    EXPECT_EQ(GameData::getDataVersion(), 15);
    EXPECT_FLOAT_EQ(GameData::s_fBattleWinScale, 1.0f) << "an absent scale keeps its value";
    EXPECT_FLOAT_EQ(GameData::s_fBattleLoseScale, 0.5f);
    // Gun 7 has 7 + 10 = 17 bullets, read here at level 3, the last of the four.
    EXPECT_FLOAT_EQ(GUN_PROPERTY[7][GPI_MAGAZINE_SIZE][3], 17.f);
    EXPECT_FLOAT_EQ(GUN_PROPERTY[16][GPI_CASH][0], 16000.f);
    // The false argument picks the table filled from game.dat; true picks the VS table filled from
    // battle.dat.
    const auto& hp = BaseZombie::getHpTuning(false);
    EXPECT_FLOAT_EQ(hp.base[ZR_NURSE], 40.f);
    EXPECT_FLOAT_EQ(hp.base[ZR_MALE_GUN], 120.5f);
    EXPECT_FLOAT_EQ(hp.base[ZR_CROW], 0.f) << "a race the file does not name gets 0";
    EXPECT_FLOAT_EQ(hp.grow[ZR_NURSE], 3.f);
    ASSERT_EQ(hp.factors.size(), 1u);
    EXPECT_FLOAT_EQ(hp.factors[0].factor, 0.7f);
    ASSERT_EQ(hp.bossFactors.size(), 1u);
    EXPECT_FLOAT_EQ(hp.bossFactors[0].end, 0.f) << "a missing field reads as 0";
    EXPECT_FLOAT_EQ(BaseMission::s_fPerMinBase, 12.f);
    EXPECT_FLOAT_EQ(BaseMission::s_fPerMinScale[1], 0.9f);
    EXPECT_FLOAT_EQ(BaseMission::s_fPerMinScale[2], 0.f) << "cells without an element keep their value";
    ASSERT_EQ(BaseMission::s_fAlertNumFactor.size(), 1u);
    // The file's three lottery numbers land at indexes 0 to 2, so index 2 holds 3. Index 3 has no
    // element in the file and keeps its 200.
    EXPECT_EQ(LotteryManager::getLotteryProbabilitiy(2), 3);
    EXPECT_EQ(LotteryManager::getLotteryProbabilitiy(3), 200);
    EXPECT_TRUE(logged("copying game.dat to " + privatePath()));
    EXPECT_TRUE(logged("reading game.dat from " + privatePath()));
}

TEST_F(TuningDataTest, SegmentTablesAccumulateWhileTheyAreRead) {
    JsonNode root = tuning(15);
    root["num_per_min_grow"] = {
        {{"start", 1}, {"rate", 2}}, {{"start", 11}, {"rate", 3}}, {{"start", 21}, {"rate", 1}}};
    // This table names its slope "rate_scale" where the pacing table says "rate"; both are read
    // into the same GrowSegment type.
    root["zombie_hp_grow_scale"] = {{{"start", 1}, {"rate_scale", 2}},
                                    {{"start", 11}, {"rate_scale", 3}},
                                    {{"start", 21}, {"rate_scale", 1}}};
    writePackaged(sign(root));
    GameData::initCopy();
    GameData::useJsonInit();

    // Columns are start, accumulated and rate. Accumulated is the total grown before the segment
    // starts: 2 * (11 - 1) = 20 for the second, then 20 + 3 * (21 - 11) = 50 for the third. It
    // depends on the rows before it, so the order of rows in the file matters.
    const float expected[3][3] = {{1, 0, 2}, {11, 20, 3}, {21, 50, 1}};
    const auto& pacing = BaseMission::s_pPerMinGrow;
    const auto& growth = BaseZombie::getHpTuning(false).growScale;
    ASSERT_EQ(pacing.size(), 3u);
    ASSERT_EQ(growth.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        for (const GrowSegment& segment : {pacing[k], growth[k]}) {
            EXPECT_FLOAT_EQ(segment.start, expected[k][0]) << k;
            EXPECT_FLOAT_EQ(segment.accumulated, expected[k][1]) << k;
            EXPECT_FLOAT_EQ(segment.rate, expected[k][2]) << k;
        }
    }
}

TEST_F(TuningDataTest, ACopyFailingItsDigestEndsTheProgramAndIsRestored) {
    const std::string good = sign(tuning(15));
    std::string upper = good;
    for (std::size_t i = upper.size() - 32; i < upper.size(); ++i)
        upper[i] = static_cast<char>(std::toupper(upper[i]));
    std::string changedText = good;
    // Byte 1 is the opening quote of the first key. The digest at the end still belongs to the
    // unchanged text.
    changedText[1] = ' ';
    std::string changedSeparator = good;
    // The separator sits 33 bytes from the end, just before the 32 digits, and is not covered by
    // the digest.
    changedSeparator[good.size() - 33] = '#';
    // The 32-byte case is one byte short of the smallest signed file. The 33-byte case carries a
    // correct digest and is still refused, because an empty text is no JSON object.
    const struct {
        const char* name;
        std::string bytes;
        bool accepted;
    } cases[] = {
        {"upper-case digest", upper, false},
        {"a changed byte of the text", changedText, false},
        {"an empty file", "", false},
        {"32 bytes", good.substr(good.size() - 32), false},
        {"33 bytes of an empty text", TuningDataSigner::sign("", salt()), false},
        {"another salt", TuningDataSigner::sign(tuning(15).dump(), salt() + "x"), false},
        {"a changed separator", changedSeparator, true},
    };
    // The packaged file stays good in every case, so there is something to restore the private
    // copy from.
    writePackaged(good);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Director::getInstance()->reset();
        // Without this the version and guns loaded by an earlier case could satisfy or spoil the
        // checks for zero below.
        resetTuningData();
        m_log.clear();
        writePrivate(c.bytes);
        GameData::useJsonInit();
        EXPECT_EQ(endRequested(), !c.accepted);
        EXPECT_EQ(logged("==================Invalid game data, exiting!!=================="), !c.accepted);
        if (c.accepted) {
            EXPECT_EQ(GameData::getDataVersion(), 15);
            continue;
        }
        EXPECT_EQ(GameData::getDataVersion(), 0) << "nothing of the file is applied";
        EXPECT_FLOAT_EQ(GUN_PROPERTY[1][GPI_MAGAZINE_SIZE][0], 0.f);
        EXPECT_EQ(readFile(privatePath()), good) << "the packaged file is restored for the next start";
        // The digest lines are expected when there is text in front of the separator. In the log,
        // record_md5 is the digest computed from salt and text, while saved_md5 is the one stored
        // in the file's last 32 bytes.
        if (c.bytes.size() > 33) {
            EXPECT_TRUE(logged("record_md5:" +
                               TuningDataSigner::md5(salt() + c.bytes.substr(0, c.bytes.size() - 33))));
            EXPECT_TRUE(logged("saved_md5:" + c.bytes.substr(c.bytes.size() - 32)));
        }
    }
}

TEST_F(TuningDataTest, StaleDataIsReplacedByThePackagedFileOnce) {
    writePackaged(sign(tuning(15)));
    writePrivate(sign(tuning(14)));
    GameData::useJsonInit();
    EXPECT_EQ(GameData::getDataVersion(), 15);
    // The first read finds version 14 in the private copy, the packaged file then takes its place,
    // and the second read finds 15. A third read would mean that 15 also counts as stale.
    EXPECT_EQ(loggedCount("reading game.dat from"), 2);
    EXPECT_FALSE(endRequested());
}

// Here the packaged file is itself stale, so replacing the private copy cannot help. The load has
// to stop after its second read and keep the old data, or it would go round for ever.
TEST_F(TuningDataTest, AStalePackagedFileIsReadTwiceAtMostAndStaysInForce) {
    for (int version : {14, -1}) {  // -1: no "data_version" at all
        SCOPED_TRACE(version);
        resetTuningData();
        m_log.clear();
        writePackaged(sign(tuning(version)));
        GameData::initCopy();
        GameData::useJsonInit();
        EXPECT_EQ(loggedCount("reading game.dat from"), 2);
        // Data without a version loads like any other but reports 0, hence max(-1, 0) = 0.
        EXPECT_EQ(GameData::getDataVersion(), std::max(version, 0));
        EXPECT_FLOAT_EQ(GUN_PROPERTY[1][GPI_MAGAZINE_SIZE][0], 11.f);
        EXPECT_FALSE(endRequested());
    }
}

TEST_F(TuningDataTest, DataFailingTheBasicCheckIsRefusedLikeABadDigest) {
    // Each case spoils one field of one gun: a zero at level 2, a negative at level 1, and a field
    // taken out. A null `values` marks the last kind, and a missing field reads as 0.
    const struct {
        int gun;
        const char* key;
        JsonNode values;
        std::string line;
    } cases[] = {
        {3, "magazine_size", {30, 30, 0, 30}, "game.dat refused: gun 3 has a \"magazine_size\" of 0"},
        {9, "reload", {2, -1}, "game.dat refused: gun 9 has a \"reload\" of -1"},
        {16, "f.rate", JsonNode(), "game.dat refused: gun 16 has a \"f.rate\" of 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        engine::Director::getInstance()->reset();
        resetTuningData();
        m_log.clear();
        JsonNode root = tuning(15);
        if (c.values.is_null())
            root["weapon"][std::to_string(c.gun)].erase(c.key);
        else
            root["weapon"][std::to_string(c.gun)][c.key] = c.values;
        // The spoiled data is signed correctly, so the digest passes and the refusal comes from
        // the check of the contents.
        writePackaged(sign(root));
        GameData::initCopy();
        GameData::useJsonInit();
        EXPECT_TRUE(logged(c.line));
        EXPECT_TRUE(endRequested());
        EXPECT_EQ(GameData::getDataVersion(), 0);
        // Gun 1 is valid in every case and still stays 0: the whole weapon table is checked before
        // any of it is applied.
        EXPECT_FLOAT_EQ(GUN_PROPERTY[1][GPI_MAGAZINE_SIZE][0], 0.f);
    }
}

TEST_F(TuningDataTest, ACopyThatIsNotJsonIsRefused) {
    // The object is cut off after its first member but signed as it stands, which takes the load
    // past the digest and on to the parser.
    writePackaged(TuningDataSigner::sign("{\"data_version\": 15,", salt()));
    GameData::initCopy();
    GameData::useJsonInit();
    EXPECT_TRUE(logged("not a JSON object"));
    EXPECT_TRUE(endRequested());
    EXPECT_EQ(GameData::getDataVersion(), 0);
}

TEST_F(TuningDataTest, WithoutAnyGameDatNothingIsLoadedAndTheGameRunsOn) {
    engine::FileUtils::getInstance()->setSearchPaths({m_pack.path()});  // a pack without game.dat
    GameData::initCopy();
    GameData::useJsonInit();
    // A missing file is treated differently from a bad one: an empty private copy asks for the end
    // of the program, while no copy at all leaves the starting values in place.
    EXPECT_FALSE(endRequested());
    EXPECT_EQ(GameData::getDataVersion(), 0);
    EXPECT_FLOAT_EQ(GameData::s_fBattleWinScale, 1.0f);
    EXPECT_FLOAT_EQ(GameData::s_fBattleLoseScale, 0.4f);
    EXPECT_FALSE(logged("reading game.dat"));
}

TEST_F(TuningDataTest, BattleDatIsReadOnceAProcess) {
    JsonNode battle = {{"weapon", weapons()},
                       {"zombie_hp_base", {{"crow", 33}}},
                       {"zombie_hp_grow_scale", {{{"start", 1}, {"rate_scale", 1}}}},
                       {"zombie_hp_factor", {{{"start", 1}, {"end", 9}, {"factor", 2}}}},
                       {"num_per_min_base", 99}};
    battle["weapon"]["5"]["dmg"] = {50, 60, 70, 80};
    // Text that does not parse must not count as the one read of the process, or the valid file
    // written further down would never be picked up.
    writeBattleData("not json");
    writePackaged(sign(tuning(15)));
    GameData::initCopy();
    GameData::useJsonInit();
    EXPECT_FLOAT_EQ(BaseZombie::getHpTuning(true).base[ZR_CROW], 0.f) << "an invalid battle.dat is skipped";

    writeBattleData(battle.dump());
    GameData::useJsonInit();  // tried again, and read
    // A reference, not a copy: the checks after the last load look at the live table through it.
    const auto& vs = BaseZombie::getHpTuning(true);
    EXPECT_FLOAT_EQ(vs.base[ZR_CROW], 33.f);
    EXPECT_EQ(vs.growScale.size(), 1u);
    EXPECT_FLOAT_EQ(BATTLE_GUN_PROPERTY[5][GPI_DAMAGE][2], 70.f);
    EXPECT_FLOAT_EQ(GUN_PROPERTY[5][GPI_DAMAGE][2], 12.f) << "VS guns are a table of their own";
    // battle.dat sets 99 here, and game.dat, which lacks the key, puts the value back to 0. The
    // pacing is one set shared by both files, unlike guns and zombie hit points.
    EXPECT_FLOAT_EQ(BaseMission::s_fPerMinBase, 0.f) << "game.dat's pacing replaces battle.dat's";

    // A different number from the 33 already loaded, so that a second read would show.
    battle["zombie_hp_base"]["crow"] = 44;
    writeBattleData(battle.dump());
    GameData::useJsonInit();  // a second load in the same process
    EXPECT_FLOAT_EQ(vs.base[ZR_CROW], 33.f) << "not read again";
    EXPECT_TRUE(vs.growScale.empty()) << "the VS rows are cleared by each load";
    EXPECT_TRUE(vs.factors.empty());
    EXPECT_FLOAT_EQ(BATTLE_GUN_PROPERTY[5][GPI_DAMAGE][2], 70.f);
}

TEST_F(TuningDataTest, ABattleDatFailingTheBasicCheckIsSkippedWithALogLine) {
    JsonNode battle = {{"weapon", weapons()}};
    // One element is enough to fail: level 0 of gun 2 gets a magazine of 0.
    battle["weapon"]["2"]["magazine_size"] = {0};
    writeBattleData(battle.dump());
    writePackaged(sign(tuning(15)));
    GameData::initCopy();
    GameData::useJsonInit();
    EXPECT_TRUE(logged("battle.dat refused: gun 2 has a \"magazine_size\" of 0"));
    EXPECT_FALSE(endRequested());
    // The flag stays false after a refusal, so the next load in this process tries battle.dat
    // again.
    EXPECT_FALSE(GameData::s_battleDataRead);
    EXPECT_EQ(GameData::getDataVersion(), 15);
}

// Starts each test with a signed version 15 loaded and checkUpdate already called, the state in
// which onUpdateDone receives its text. The log is cleared last, so the lines a test finds come
// from the update.
class TuningUpdateTest : public TuningDataTest {
protected:
    void SetUp() override {
        TuningDataTest::SetUp();
        writePackaged(sign(tuning(15)));
        GameData::initCopy();
        GameData::useJsonInit();
        GameData::checkUpdate();
        m_log.clear();
    }
};

TEST_F(TuningUpdateTest, ANewerVersionIsAppliedAndWrittenSigned) {
    JsonNode update = tuning(16);  // names no package: it is for this one
    update["weapon"]["4"]["dmg"] = {40, 41, 42, 43};
    GameData::onUpdateDone(update.dump());
    EXPECT_TRUE(logged("updating game.dat (15->16)"));
    EXPECT_EQ(GameData::getDataVersion(), 16);
    EXPECT_FLOAT_EQ(GUN_PROPERTY[4][GPI_DAMAGE][1], 41.f);
    EXPECT_FALSE(GameData::isPkgNameChanged());
    // The update arrives as plain JSON and is signed when it is stored. Without a valid digest the
    // load below would refuse the private copy and ask for the end of the program.
    EXPECT_TRUE(TuningDataSigner::verify(readFile(privatePath()), salt()).ok);

    GameData::useJsonInit();  // what the caller runs next
    EXPECT_FALSE(endRequested());
    EXPECT_EQ(GameData::getDataVersion(), 16);
}

TEST_F(TuningUpdateTest, UpdatesThatDoNotApply) {
    // Carries a newer version and an expiry as well as a foreign package name, so the test can
    // tell which of the three decides.
    JsonNode otherPackage = tuning(20);
    otherPackage["package_name"] = "com.example.other";
    otherPackage["apk_expire"] = 1;
    JsonNode samePackage = tuning(15);
    samePackage["package_name"] = "com.varnholde.brindlecaskorn";
    JsonNode expired = tuning(20);
    expired["apk_expire"] = 1;
    JsonNode broken = tuning(17);
    broken["weapon"]["1"]["reload"] = {0, 0, 0, 0};
    // The cases are text that does not parse, an equal version, no version (logged as -1), a newer
    // version with a gun that fails the basic check, and a newer version marked as expired. None
    // may touch the tables or the private file.
    const struct {
        std::string text;
        const char* line;
    } cases[] = {
        {"{\"data_version\": 16", "updating game.dat error: json no valid"},
        {samePackage.dump(), "quit updating game.dat (15->15)"},
        {JsonNode{{"weapon", weapons()}}.dump(), "quit updating game.dat (15->-1)"},
        {broken.dump(), "updating game.dat refused: gun 1 has a \"reload\" of 0"},
        {expired.dump(), "need update apk!"},
    };
    const std::string before = readFile(privatePath());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        m_log.clear();
        GameData::onUpdateDone(c.text);
        EXPECT_TRUE(logged(c.line));
        EXPECT_EQ(GameData::getDataVersion(), 15);
        // Gun 1 is the gun that the refused version 17 changes to a reload of 0, so a 2 here shows
        // that nothing of it was applied.
        EXPECT_FLOAT_EQ(GUN_PROPERTY[1][GPI_RELOAD][0], 2.f);
        EXPECT_EQ(readFile(privatePath()), before);
    }
    EXPECT_TRUE(GameData::isApkExpired());
    EXPECT_FALSE(GameData::isPkgNameChanged());

    // Runs after the loop because it sets the changed-package flag, which has to be still false in
    // the check above.
    GameData::onUpdateDone(otherPackage.dump());
    EXPECT_TRUE(GameData::isPkgNameChanged()) << "another package wins over the expiry and the version";
    EXPECT_EQ(GameData::getNewPkgName(), "com.example.other");
    EXPECT_EQ(GameData::getDataVersion(), 15);
}

// The same text reaches the tuning tables from three places: the private copy of game.dat,
// battle.dat beside it, and an update from the game server over a loaded version 15.
enum class Source { GAME_DAT, BATTLE_DAT, UPDATE };

// The result becomes the last part of the test's name, where GoogleTest accepts letters, digits
// and underscores, and it must differ for each source.
std::string nameOf(Source source) {
    return source == Source::GAME_DAT ? "GameDat" : source == Source::BATTLE_DAT ? "BattleDat" : "Update";
}

class TuningSourceTest : public TuningDataTest, public ::testing::WithParamInterface<Source> {
protected:
    // Brings `text` in through the given source with everything else valid, so a refusal can be
    // put down to that text. Game.dat text is signed first, battle.dat text is written as it is,
    // and an update needs version 15 loaded beforehand.
    void load(Source source, const std::string& text) {
        switch (source) {
            case Source::GAME_DAT:
                writePackaged(TuningDataSigner::sign(text, salt()));
                GameData::initCopy();
                GameData::useJsonInit();
                break;
            case Source::BATTLE_DAT:
                // Has to be in place before useJsonInit, which reads battle.dat in the same call
                // as game.dat.
                writeBattleData(text);
                writePackaged(sign(tuning(15)));
                GameData::initCopy();
                GameData::useJsonInit();
                break;
            case Source::UPDATE:
                writePackaged(sign(tuning(15)));
                GameData::initCopy();
                GameData::useJsonInit();
                GameData::checkUpdate();
                // Taken after version 15 is loaded and before the update arrives, so a test can
                // show that a refused update leaves the private file alone.
                m_privateBefore = readFile(privatePath());
                GameData::onUpdateDone(text);
                break;
        }
    }

    std::string m_privateBefore;
};

// 20,000 nested objects: copying such a tree (the ordered object copies its members when it
// grows) overflows the stack, so the text is refused while it is read.
TEST_P(TuningSourceTest, TuningDataNestedDeeperThanTheLimitIsRefusedWhileItIsRead) {
    // The text is put together by hand, since building it as a JsonNode would create the very tree
    // that must not exist. Version 16 is newer than 15 and the weapons are valid, which leaves the
    // nesting as the reason for refusal.
    std::string deep = R"({"data_version": 16, "deep": )";
    for (int i = 0; i < 20000; ++i)
        deep += R"({"a": )";
    deep += "1";
    deep += std::string(20000, '}');
    deep += R"(, "weapon": )" + weapons().dump() + "}";

    const Source source = GetParam();
    load(source, deep);
    // Exactly one line: the refused text is not read a second time, whichever source it came from.
    EXPECT_EQ(loggedCount("nested deeper than 64 levels; it is refused"), 1);
    switch (source) {
        case Source::GAME_DAT:
            EXPECT_TRUE(logged("game.dat is nested deeper"));
            EXPECT_TRUE(endRequested()) << "refused like a copy that is not JSON";
            EXPECT_EQ(GameData::getDataVersion(), 0);
            break;
        case Source::BATTLE_DAT:
            EXPECT_TRUE(logged("battle.dat is nested deeper"));
            EXPECT_FALSE(GameData::s_battleDataRead);
            EXPECT_FALSE(endRequested());
            EXPECT_EQ(GameData::getDataVersion(), 15);
            break;
        case Source::UPDATE:
            EXPECT_TRUE(logged("the game.dat update is nested deeper"));
            EXPECT_TRUE(logged("updating game.dat error: json no valid"));
            EXPECT_EQ(GameData::getDataVersion(), 15);
            EXPECT_EQ(readFile(privatePath()), m_privateBefore);
            break;
    }
}

// A number far outside what a gun field can be becomes an int when a gun is made: it is clamped
// to the field's range while the table is filled, with a log line, never cast as it is.
TEST_P(TuningSourceTest, GunNumbersOutOfTheirRangeAreClampedWithALogLine) {
    JsonNode root = tuning(16);
    // A reference into `root`, so the edits below end up in the text that is loaded.
    JsonNode& famas = root["weapon"]["3"];
    famas["unlock_level"] = 1e20;
    famas["magazine_size"] = {1e20, 12, 12, 12};
    famas["reload"] = {1e300, 2, 2, 2};
    famas["fatal_rate"] = {5, 0.1, 0.1, 0.1};
    famas["cash"] = {-1e12, 100, 200, 300};

    const Source source = GetParam();
    // battle.dat gets the weapon table alone; the other two sources need the version too, and 16
    // lets the update replace 15.
    load(source, source == Source::BATTLE_DAT ? JsonNode{{"weapon", root["weapon"]}}.dump() : root.dump());
    EXPECT_FALSE(endRequested());
    EXPECT_TRUE(
        logged("gun 3: \"magazine_size\" of 1e+20 is out of its range (-10000 to 10000); 10000 is used"));
    EXPECT_TRUE(logged("gun 3: \"unlock_level\" of 1e+20 is out of its range"));
    EXPECT_TRUE(logged("gun 3: \"reload\" of 1e+300 is out of its range (-3600 to 3600); 3600 is used"));
    EXPECT_TRUE(logged("gun 3: \"fatal_rate\" of 5 is out of its range (-1 to 1); 1 is used"));
    EXPECT_TRUE(logged("gun 3: \"cash\" of -1e+12 is out of its range (-1e+08 to 1e+08); -1e+08 is used"));

    engine::RefPtr<GunData> gun(GunData::create(GUN_FAMAS));
    ASSERT_TRUE(gun);
    // The second argument chooses the table: true reads the VS guns from battle.dat. Level 0
    // selects the first element of each array, where the extreme values were placed.
    gun->setLevel(0, source == Source::BATTLE_DAT);
    EXPECT_EQ(gun->getMagazineSize(), 10000);
    EXPECT_FLOAT_EQ(gun->getReloadTime(), 3600.f);
    EXPECT_FLOAT_EQ(gun->getFatalRate(), 1.f);
    EXPECT_GE(GunData::reloadSoundCount(gun->getReloadTime()), 1);
    // Unlock level and unlock price are compared for the two sources that fill the main gun table;
    // -100000000 is the lower limit for "cash", reached from -1e12.
    if (source != Source::BATTLE_DAT) {
        EXPECT_EQ(gun->getUnlockLevel(), 10000);
        EXPECT_EQ(gun->getUnlockCash(), -100000000);
        EXPECT_EQ(GameData::getDataVersion(), 16);
    }
}

// Runs every TEST_P above once per source, with names that end in /GameDat, /BattleDat or /Update.
INSTANTIATE_TEST_SUITE_P(EverySource, TuningSourceTest,
                         ::testing::Values(Source::GAME_DAT, Source::BATTLE_DAT, Source::UPDATE),
                         [](const ::testing::TestParamInfo<Source>& info) { return nameOf(info.param); });

// Uses the plain DataTest fixture, without the generated pack, so this start-up runs on the data
// the game ships with.
TEST_F(DataTest, StartUpLoadsThePackagedDataAndTheLoadout) {
    // Equipped before init() to show that a start clears the equipped buffs.
    GameData::enableBuffer(BUF_CASH);
    GameData::init();
    EXPECT_FALSE(GameData::isBufferEquiped(BUF_CASH));
    EXPECT_FALSE(engine::Director::getInstance()->isPurgeRequested());
    EXPECT_GE(GameData::getDataVersion(), 15);
    // One read means that the packaged data is not stale; stale data would be read twice.
    EXPECT_EQ(loggedCount("reading game.dat from"), 1);
    EXPECT_TRUE(GameData::s_battleDataRead);
    EXPECT_EQ(GameData::s_pkgName, "com.varnholde.brindlecaskorn");
    EXPECT_EQ(GameData::s_apkVersion, "7");
    ASSERT_NE(GameData::getSelectedGunOne(), nullptr);
    // With no stored loadout the first box falls back to the M9 and the second stays empty.
    EXPECT_EQ(GameData::getSelectedGunOne()->getGunID(), GUN_M9);
    EXPECT_GT(GameData::getSelectedGunOne()->getMagazineSize(), 0);
    EXPECT_EQ(GameData::getSelectedGunTwo(), nullptr);

    // Stored values are gun numbers: 5 is the M4 and 9 the M16. They are placed directly in the
    // fake Java side, as an earlier run would have left them.
    m_java->values["prefs_key_selected_gun_index_0"] = platform::JavaValue(5);
    m_java->values["prefs_key_selected_gun_index_1"] = platform::JavaValue(9);
    GameData::init();  // a later start keeps the stored loadout
    EXPECT_EQ(GameData::getSelectedGunOne()->getGunID(), GUN_M4);
    EXPECT_EQ(GameData::getSelectedGunTwo()->getGunID(), GUN_M16);
    EXPECT_EQ(m_java->intAt("prefs_key_selected_gun_index_1"), 9);
}

}  // namespace
