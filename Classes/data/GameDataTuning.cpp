// The tuning data of GameData: the private copy of game.dat with its digest test, battle.dat, and
// updates from the game server.
#include <fstream>

#include "battle/BaseMission.h"
#include "battle/BaseZombie.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/LotteryManager.h"
#include "data/TuningDataSigner.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/BoundedJson.h"
#include "engine/files/FileUtils.h"
#include "frame/Settings.h"
#include "net/platform/JniUtils.h"
#include "vs/ReportManager.h"

namespace {
constexpr const char* TAG = "GameData";

bool writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so the test below also sees a write that fails only at
    // the end, such as on a full disk.
    out.close();
    if (!out) engine::log(TAG, "cannot write %s", path.c_str());
    return static_cast<bool>(out);
}

// The tuning data as an object, or a null node. Nesting deeper than any real file is refused
// while it is read (`origin` names the text in that log line): a deep tree overflows the stack
// when it is copied.
JsonNode parseObject(const std::string& text, const char* origin) {
    bool tooDeep = false;
    JsonNode root = engine::parseBoundedJson<JsonNode>(text, &tooDeep);
    if (tooDeep)
        engine::log(TAG, "%s is nested deeper than %d levels; it is refused", origin, engine::JSON_MAX_DEPTH);
    // Text that does not parse and JSON that is no object, such as an array, both become a null
    // node, so callers need just the one is_null test.
    if (root.is_discarded() || !root.is_object()) return JsonNode();
    return root;
}
}  // namespace

std::string GameData::s_WriteablePath;
int GameData::s_iDataVersion = 0;
float GameData::s_fBattleWinScale = 1.0f;
// The scales keep these values until a loaded game.dat names others.
float GameData::s_fBattleLoseScale = 0.4f;
std::string GameData::s_pkgName;
std::string GameData::s_apkVersion;
bool GameData::s_isPkgNameChanged = false;
std::string GameData::s_newPkgName;
bool GameData::s_isApkExpired = false;
bool GameData::s_battleDataRead = false;

// The order matters. The copy must exist before it is read, and the tables must be filled before
// loadSelectedGun creates guns, because a gun takes its stats and prices from them when it is
// created. checkUpdate supplies the package name that onUpdateDone compares.
void GameData::init() {
    s_WriteablePath = engine::FileUtils::getInstance()->getWritablePath();
    initCopy();
    useJsonInit();
    checkUpdate();
    clearBuffer();
    loadSelectedGun();  // replaces whatever the slots held
    GunData::refreshOverheatPercent();
    ReportManager::init();
}

std::string GameData::privateCopyPath() {
    // The path is filled in on first use, so this also works before init has run.
    if (s_WriteablePath.empty()) s_WriteablePath = engine::FileUtils::getInstance()->getWritablePath();
    return s_WriteablePath + PRIVATE_COPY;
}

std::string GameData::salt() {
    const std::string value = Settings::getInstance()->getString(Settings::GAME_DATA_SALT);
    if (value.empty())
        engine::log(TAG, "no \"%s\" among the settings; game.dat cannot pass", Settings::GAME_DATA_SALT);
    return value;
}

void GameData::initCopy() {
    copyDataFromApp(privateCopyPath());
}

void GameData::copyDataFromApp(const std::string& path) {
    engine::log(TAG, "copying game.dat to %s", path.c_str());
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::vector<uint8_t> data;
    // Leaving before writeFile matters: it truncates its target on opening, so a failed or empty
    // read would otherwise wipe the existing copy.
    if (!files->getFileData(files->fullPathForFilename(GAME_DATA_FILE), data) || data.empty()) return;
    writeFile(path, std::string(data.begin(), data.end()));
}

std::string GameData::md5(const std::string& text) {
    return TuningDataSigner::md5(text);
}

void GameData::checkUpdate() {
    s_pkgName = JniUtils::getGamePackageName();
    s_apkVersion = JniUtils::getAppVersionCode();
}

void GameData::useJsonInit() {
    // True means that data was loaded and is stale. A refused or unreadable copy gives false and
    // ends here without a second pass.
    if (!loadPrivateCopy()) return;
    // Stale data: the packaged file takes its place, once. Should the packaged file be stale too,
    // what it holds stays in force rather than reloading without end.
    engine::log(TAG, "game.dat data version %d is stale; loading the packaged data", s_iDataVersion);
    copyDataFromApp(privateCopyPath());
    if (loadPrivateCopy())
        engine::log(TAG, "the packaged game.dat is stale too (version %d); it stays in force",
                    s_iDataVersion);
}

void GameData::readBattleData() {
    if (s_battleDataRead) return;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const JsonNode root =
        parseObject(files->getStringFromFile(files->fullPathForFilename(BATTLE_DATA_FILE)), BATTLE_DATA_FILE);
    if (root.is_null()) return;  // tried again at the next load
    std::string reason;
    // The weapons node is a reference used together with root, so root has to stay alive until the
    // tables are filled.
    const JsonNode& weapons = JsonHelper::optNode(root, "weapon");
    if (!GunData::checkJson(weapons, true, reason)) {
        engine::log(TAG, "battle.dat refused: %s", reason.c_str());
        return;
    }
    // The flag is set only once the data has passed its check, so refused data is tried again at
    // the next load too. After that the VS tables are left as they are for the rest of the
    // process.
    s_battleDataRead = true;
    BaseZombie::initHp(root, true);
    BaseMission::initConfig(root, true);
    GunData::initFromJson(weapons, true);
}

// Fills the normal tables, not the VS ones that readBattleData fills. There is no way back from
// here, so both callers run GunData::checkJson on the weapons first.
void GameData::applyTables(const JsonNode& root) {
    BaseZombie::initHp(root, false);
    BaseMission::initConfig(root, false);
    GunData::initFromJson(JsonHelper::optNode(root, "weapon"), false);
    LotteryManager::initProbabilities(root);
}

void GameData::refuse(const std::string& path) {
    // The packaged file is put back before the program is told to end, so that the next start
    // finds it. The callers return at once afterwards and apply nothing of the refused data.
    copyDataFromApp(path);
    engine::log(TAG, "==================Invalid game data, exiting!!==================");
    engine::Director::getInstance()->end();
}

// Tests the copy in stages: readable, digest, JSON object, weapon values. The version, the scales
// and the tables are touched only after the last stage, so refused data never ends up half
// applied.
bool GameData::loadPrivateCopy() {
    BaseZombie::clean();
    readBattleData();

    const std::string path = privateCopyPath();
    std::vector<uint8_t> bytes;
    // An unreadable copy is not refused: the program goes on with the values the tables already
    // hold.
    if (!engine::FileUtils::getInstance()->getFileData(path, bytes)) return false;
    engine::log(TAG, "reading game.dat from %s", path.c_str());

    const TuningDataSigner::Check check =
        TuningDataSigner::verify(std::string(bytes.begin(), bytes.end()), salt());
    if (!check.ok) {
        engine::log(TAG, "record_md5:%s", check.computed.c_str());
        engine::log(TAG, "saved_md5:%s", check.stored.c_str());
        refuse(path);
        return false;
    }
    const JsonNode root = parseObject(check.json, GAME_DATA_FILE);
    if (root.is_null()) {
        engine::log(TAG, "game.dat passed its digest test but is not a JSON object");
        refuse(path);
        return false;
    }
    std::string reason;
    if (!GunData::checkJson(JsonHelper::optNode(root, "weapon"), false, reason)) {
        engine::log(TAG, "game.dat refused: %s", reason.c_str());
        refuse(path);
        return false;
    }

    // A missing version reads as 0 and so counts as stale.
    s_iDataVersion = JsonHelper::optInt(root, "data_version", 0);
    // The present value is the default, so a file without a scale leaves the one in force.
    s_fBattleWinScale = JsonHelper::optFloat(root, "battle_win_reward_scale", s_fBattleWinScale);
    s_fBattleLoseScale = JsonHelper::optFloat(root, "battle_lose_reward_scale", s_fBattleLoseScale);
    applyTables(root);
    // Stale data has been applied by now as well, which is what lets it stay in force when the
    // packaged file is no newer. Version 14 is stale, 15 is not.
    return s_iDataVersion <= STALE_DATA_VERSION;
}

// Each test returns before anything is applied, so a rejected update leaves the tables, the
// version and the private copy alone; at most it sets the package or expiry flag for others to
// read. The reward scales are not taken here but when useJsonInit reads the written copy.
void GameData::onUpdateDone(const std::string& text) {
    engine::log(TAG, "updating game.dat get:%s", text.c_str());
    const JsonNode root = parseObject(text, "the game.dat update");
    if (root.is_null()) {
        engine::log(TAG, "updating game.dat error: json no valid");
        return;
    }
    // An update that names no package, or a build that does not know its own, is for this one.
    const std::string package = JsonHelper::optString(root, "package_name");
    if (!package.empty() && !s_pkgName.empty() && package != s_pkgName) {
        s_isPkgNameChanged = true;
        s_newPkgName = package;
        return;
    }
    if (JsonHelper::optInt(root, "apk_expire", 0) == 1) {
        s_isApkExpired = true;
        engine::log(TAG, "need update apk!");
        return;
    }
    const int version = JsonHelper::optInt(root, "data_version", -1);
    // An equal version is skipped as well. A missing one reads as -1, which is below the starting
    // version of 0.
    if (version <= s_iDataVersion) {
        engine::log(TAG, "quit updating game.dat (%d->%d)", s_iDataVersion, version);
        return;
    }
    std::string reason;
    if (!GunData::checkJson(JsonHelper::optNode(root, "weapon"), false, reason)) {
        engine::log(TAG, "updating game.dat refused: %s", reason.c_str());
        return;
    }
    engine::log(TAG, "updating game.dat (%d->%d)", s_iDataVersion, version);
    applyTables(root);
    s_iDataVersion = version;
    // The copy is signed with the same salt that loadPrivateCopy verifies with; unsigned text
    // would fail the digest test there and end the program.
    writeFile(privateCopyPath(), TuningDataSigner::sign(text, salt()));
}
