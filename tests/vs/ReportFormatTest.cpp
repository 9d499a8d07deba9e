// The report format against outside tools: the fixtures Python's struct and gzip modules wrote
// (tests/fixtures/vs/reports.py), and the gzip command-line tool on the game's own files.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "VsTest.h"
#include "data/Player.h"
#include "frame/GZipStream.h"
#include "frame/Preferences.h"
#include "vs/BasicReport.h"
#include "vs/ReportManager.h"
#include "vs/ReportReader.h"
#include "vs/ReportStamp.h"
#include "vs/SingleReport.h"

namespace {

using Json = nlohmann::json;

// Parses the case list afresh at each call. An unreadable file makes parse() throw, which fails
// the calling test. The list comes back by value; a range-for over cases() keeps it alive, so
// references to its entries hold inside the loop.
Json cases() {
    std::ifstream in(BC_VS_FIXTURE_DIR "/cases.json");
    return Json::parse(in);
}

std::string fixture(const std::string& name) {
    return std::string(BC_VS_FIXTURE_DIR) + "/" + name;
}

// Turns the verdict text of a case into the reader's enum. at() throws on a text that is not in
// the map, so a misspelt verdict fails the test instead of passing as some default.
ReportReader::Result resultNamed(const std::string& name) {
    static const std::map<std::string, ReportReader::Result> names = {
        {"REPORT_OK", ReportReader::REPORT_OK},
        {"REPORT_NOT_GZIP", ReportReader::REPORT_NOT_GZIP},
        {"REPORT_TOO_LARGE", ReportReader::REPORT_TOO_LARGE},
        {"REPORT_CORRUPT", ReportReader::REPORT_CORRUPT},
        {"REPORT_TOO_SHORT", ReportReader::REPORT_TOO_SHORT},
        {"REPORT_BAD_HEADER", ReportReader::REPORT_BAD_HEADER},
    };
    return names.at(name);
}

// The header fields of a case, as the recorder would have set them.
void fill(SingleReport& header, const Json& fields) {
    // The device id and name are not set here, because genBinary() takes them from Preferences and
    // Player.
    header.version = fields["version"];
    header.level = fields["level"];
    header.battleTime = fields["battle_time"];
    header.missionZombieSeed = fields["mission_zombie_seed"];
    header.bossSeed = fields["boss_seed"];
    header.sceneType = fields["scene_type"];
    header.buffMask = fields["buff_mask"];
    header.gunSlot = fields["gun_slot"];
    // Each gun is an array of four numbers in the order id, level, bullets, total bullets.
    for (int i = 0; i < 2; ++i) {
        header.guns[i].id = fields["guns"][i][0];
        header.guns[i].level = fields["guns"][i][1];
        header.guns[i].bullets = fields["guns"][i][2];
        header.guns[i].totalBullets = fields["guns"][i][3];
    }
    header.maxArmor = fields["max_armor"];
}

void expectHeader(const SingleReport& header, const Json& fields, const std::string& name) {
    SCOPED_TRACE(name);
    SingleReport expected;
    // The expected numbers go through fill() as well, so they are narrowed to the header's field
    // types just as the recorder's are. The two texts are compared with the case directly, since
    // fill() leaves them alone.
    fill(expected, fields);
    EXPECT_EQ(header.version, expected.version);
    EXPECT_EQ(header.level, expected.level);
    EXPECT_EQ(header.battleTime, expected.battleTime);
    EXPECT_EQ(header.deviceId, fields["device_id"].get<std::string>());
    EXPECT_EQ(header.name, fields["name"].get<std::string>());
    EXPECT_EQ(header.missionZombieSeed, expected.missionZombieSeed);
    EXPECT_EQ(header.bossSeed, expected.bossSeed);
    EXPECT_EQ(header.sceneType, expected.sceneType);
    EXPECT_EQ(header.buffMask, expected.buffMask);
    EXPECT_EQ(header.gunSlot, expected.gunSlot);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(header.guns[i].id, expected.guns[i].id) << i;
        EXPECT_EQ(header.guns[i].level, expected.guns[i].level) << i;
        EXPECT_EQ(header.guns[i].bullets, expected.guns[i].bullets) << i;
        EXPECT_EQ(header.guns[i].totalBullets, expected.guns[i].totalBullets) << i;
    }
    EXPECT_EQ(header.maxArmor, expected.maxArmor);
}

class ReportFormatTest : public VsTest {
protected:
    // A recording holding the case's header and stamps, with the device id and player name the
    // case gives the writer.
    engine::RefPtr<BasicReport> recordingOf(const Json& entry) {
        Preferences::getInstance()->setStringForKey(SingleReport::KEY_DEVICE_ID,
                                                    entry["header"]["device_id"].get<std::string>());
        // player_name is the text handed to the writer, while the header's name is the text
        // expected in the bytes. They are separate so that a case can cover a name cut to fit.
        Player::setPlayerName(entry["player_name"]);
        auto report = engine::RefPtr<BasicReport>::adopt(new BasicReport());
        fill(report->getHeader(), entry["header"]);
        int64_t time = 0;
        for (const Json& s : entry["stamps"]) {
            // The full time goes to addStamp(), while the stamp holds its low 24 bits: 16777217 ms
            // is stored as 1.
            time = s[0];
            report->addStamp(ReportStamp::make(s[0], s[1], s[2], s[3], s[4]), time, isActionEvent(s[1]));
        }
        return report;
    }
};

TEST_F(ReportFormatTest, TheGameWritesThePythonBytesAsGzipThatTheToolInflates) {
    int writers = 0;
    for (const Json& entry : cases()) {
        // Cases without the flag are for the reader alone.
        if (!entry.value("writer", false)) continue;
        const std::string name = entry["name"];
        SCOPED_TRACE(name);
        ++writers;
        engine::RefPtr<BasicReport> report = recordingOf(entry);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(report->genBinary(bytes));
        // generateUploadReport() writes to this static path, so it has to be set before the call.
        ReportManager::_uploadReportPath = m_writable.file(name + ".gz");
        ASSERT_TRUE(ReportManager::generateUploadReport(bytes.data(), bytes.size()));

        // The inflated bytes are compared, not the gzip file: two compressors may pack the same
        // data differently.
        const std::optional<std::string> inflated = gzipTool(ReportManager::_uploadReportPath);
        ASSERT_TRUE(inflated) << "gzip -dc refused the game's file";
        EXPECT_EQ(*inflated, readFile(fixture(name + ".bin")));
        // genBinary() leaves in the header the name it wrote, which may be shorter than the
        // player's.
        EXPECT_EQ(report->getHeader().name, entry["header"]["name"].get<std::string>());
    }
    // Without this count the test would pass with nothing checked if the flags vanished from the
    // cases.
    EXPECT_EQ(writers, 4);
}

TEST_F(ReportFormatTest, EveryFixtureGetsTheReadersVerdictAndAcceptedOnesReadBackRight) {
    for (const Json& entry : cases()) {
        const std::string name = entry["name"];
        SCOPED_TRACE(name);
        SingleReport header;
        std::vector<uint64_t> stamps;
        const ReportReader::Result result = ReportReader::read(fixture(name + ".gz"), header, stamps);
        EXPECT_EQ(result, resultNamed(entry["verdict"])) << ReportReader::describe(result);
        // A refused fixture has no contents to compare; its verdict is the whole check.
        if (result != ReportReader::REPORT_OK) continue;
        expectHeader(header, entry["header"], name);
        EXPECT_EQ(stamps, entry["stamp_values"].get<std::vector<uint64_t>>());
    }
}

TEST_F(ReportFormatTest, StampFieldsKeepTheirLowBitsAndReadBackByField) {
    for (const Json& entry : cases()) {
        if (entry["name"] != "valid") continue;
        const auto values = entry["stamp_values"].get<std::vector<uint64_t>>();
        for (std::size_t i = 0; i < values.size(); ++i) {
            const Json& s = entry["stamps"][i];
            SCOPED_TRACE(s.dump());
            const uint64_t stamp = ReportStamp::make(s[0], s[1], s[2], s[3], s[4]);
            EXPECT_EQ(stamp, values[i]);
            // The remainders spell out the field widths: 24 bits of time, 12 of x, 11 of y and 12
            // of ext. An x of 4097 reads back as 1, and so does a y of 2049. This form suits
            // values from zero up, as % keeps a negative sign.
            EXPECT_EQ(ReportStamp::getTime(stamp), s[0].get<int64_t>() % (1 << 24));
            // The type is compared without a remainder, so the types in the case must fit their
            // field.
            EXPECT_EQ(ReportStamp::getType(stamp), s[1].get<int>());
            EXPECT_EQ(ReportStamp::getX(stamp), s[2].get<int>() % 4096);
            EXPECT_EQ(ReportStamp::getY(stamp), s[3].get<int>() % 2048);
            EXPECT_EQ(ReportStamp::getExt(stamp), s[4].get<int>() % 4096);
        }
    }
}

TEST_F(ReportFormatTest, TheInflatedLimitIsASettingOfOneMebibyte) {
    EXPECT_EQ(ReportReader::inflatedLimit(), 1024u * 1024u);
    const std::string bomb = fixture("inflates_past_limit.gz");
    SingleReport header;
    std::vector<uint64_t> stamps;
    EXPECT_EQ(ReportReader::read(bomb, header, stamps), ReportReader::REPORT_TOO_LARGE);
    // The same file is accepted under a limit of 2 MiB, which shows that the size alone caused the
    // refusal.
    EXPECT_EQ(ReportReader::read(bomb, 2u * 1024u * 1024u, header, stamps), ReportReader::REPORT_OK);
    // 1048576 / 8 = 131072 stamps fill the whole limit by themselves, and the header comes on top
    // of them.
    EXPECT_EQ(stamps.size(), 1024u * 1024u / 8u);
}

TEST_F(ReportFormatTest, WritingTheHeaderTwiceGivesTheSameBytes) {
    for (const Json& entry : cases()) {
        if (entry["name"] != "valid") continue;
        engine::RefPtr<BasicReport> report = recordingOf(entry);
        std::vector<uint8_t> first, second;
        ASSERT_TRUE(report->genBinary(first));
        ASSERT_TRUE(report->genBinary(second));
        EXPECT_EQ(first, second);
        // The texts are taken afresh each time.
        Player::setPlayerName("Ann");
        ASSERT_TRUE(report->genBinary(second));
        EXPECT_NE(first, second);
        // The name written last is also put back into the recording's header.
        EXPECT_EQ(report->getHeader().name, "Ann");
    }
}

TEST_F(ReportFormatTest, TheHeaderNeverRunsPastItsBytes) {
    // Room for the name: 256 - 49 - L1 bytes; cut between characters; none at all refuses.
    const std::string cjk = "\u50f5\u5c38\u50f5\u5c38\u50f5";  // 15 bytes
    // The length written is 49 fixed bytes plus both texts: 49 + 47 + 15 = 111 in the first row.
    // With 206 bytes of device id the name shrinks to nothing and 255 bytes are written, which
    // still counts as success; at 207 the room is 0 and the header is refused.
    const struct {
        std::size_t deviceLength;
        std::string name;
        int written;  // -1: refused
        std::string kept;
    } cases[] = {
        {47, cjk, 49 + 47 + 15, cjk},
        {192, cjk, 256, cjk},                          // exactly full
        {193, cjk, 49 + 193 + 12, cjk.substr(0, 12)},  // 14 bytes of room: four characters
        {204, "Zed", 256, "Zed"},                      // 3 of room
        {205, "Zed", 256, "Ze"},                       // plain text cut anywhere
        {206, cjk, 49 + 206, ""},                      // 1 of room: no whole character
        {207, "Zed", -1, ""},                          // no room
        {255, "Zed", -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deviceLength);
        Preferences::getInstance()->setStringForKey(SingleReport::KEY_DEVICE_ID,
                                                    std::string(c.deviceLength, 'd'));
        Player::setPlayerName(c.name);
        SingleReport header;
        // The extra 8 bytes lie behind the header, so that an overrun lands in memory the test
        // owns and can look at.
        uint8_t buffer[SingleReport::BASIC_INFO_BIN_LEN + 8];
        // A fill other than zero tells untouched bytes from the ones genBinary() cleared.
        std::memset(buffer, 0xAB, sizeof buffer);
        EXPECT_EQ(header.genBinary(buffer), c.written);
        EXPECT_EQ(buffer[SingleReport::BASIC_INFO_BIN_LEN], 0xAB) << "wrote past the header";
        if (c.written < 0) {
            // A refusal leaves the header area zeroed, not half written.
            EXPECT_TRUE(std::all_of(buffer, buffer + SingleReport::BASIC_INFO_BIN_LEN,
                                    [](uint8_t b) { return b == 0; }));
            continue;
        }
        EXPECT_EQ(header.name, c.kept);
        SingleReport read;
        // Reading must use up exactly as many bytes as writing reported.
        EXPECT_EQ(read.parseBinary(buffer), c.written);
        EXPECT_EQ(read.name, c.kept);
        // A header whose name was cut, even to nothing, is still valid.
        EXPECT_TRUE(read.isValid());
    }
}

TEST_F(ReportFormatTest, TheDeviceIdComesFromAnInstallGuidAndStaysAfterTheClockMoves) {
    // Set to a text of its own, so that an id built from the platform's would show.
    m_java->deviceId = "platform-device";
    const std::string first = SingleReport::getDeviceId();
    // The id is the GUID from Java, a dash and the wall clock's seconds.
    EXPECT_EQ(first, "guid-1-1700000000");
    EXPECT_EQ(m_java->textAt(SingleReport::KEY_DEVICE_ID), first);
    // An id made anew now would end in 1700003600.
    m_wallNow += 3600;
    EXPECT_EQ(SingleReport::getDeviceId(), first);
    EXPECT_EQ(m_java->guidCount, 1) << "one unique id per install";
    // A stored text is kept as it is.
    Preferences::getInstance()->setStringForKey(SingleReport::KEY_DEVICE_ID, "kept as is");
    EXPECT_EQ(SingleReport::getDeviceId(), "kept as is");
}

TEST_F(ReportFormatTest, WithoutAGuidFromJavaTheDeviceIdIsMadeHere) {
    m_java->guids = false;
    const std::string id = SingleReport::getDeviceId();
    // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx-<seconds>"
    ASSERT_EQ(id.size(), 36u + 1u + 10u) << id;
    // Index 14 is the version digit: eight digits, a dash, four digits and a dash come before it.
    EXPECT_EQ(id[14], '4');
    EXPECT_EQ(id.substr(36), "-1700000000");
    EXPECT_EQ(id.find("device-1"), std::string::npos);
    // Getting the same id again shows that the one made here was stored too.
    EXPECT_EQ(SingleReport::getDeviceId(), id);
}

TEST_F(ReportFormatTest, ANewHeaderHoldsTheDefaults) {
    const SingleReport header;
    EXPECT_EQ(header.version, 1);
    EXPECT_EQ(header.level, 1);
    EXPECT_EQ(header.battleTime, 15);
    EXPECT_EQ(header.missionZombieSeed, 1);
    EXPECT_EQ(header.bossSeed, 1);
    EXPECT_EQ(header.guns[0].id, 0);
    // The second slot starts with gun 1, not 0, so the slots differ by default.
    EXPECT_EQ(header.guns[1].id, 1);
    EXPECT_EQ(header.guns[0].totalBullets, 100);
    EXPECT_EQ(header.guns[1].totalBullets, 100);
    EXPECT_EQ(header.maxArmor, 0);
    EXPECT_TRUE(header.deviceId.empty() && header.name.empty());
}

}  // namespace
