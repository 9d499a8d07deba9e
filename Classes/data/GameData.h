#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "data/GameState.h"
#include "engine/base/Types.h"
#include "frame/JsonHelper.h"

class BackgroundLayer;
class BaseMission;
class BattleMission;
class GunData;
class Shooter;
class ZombieDriver;

// All static, for the whole process: the tuning data (loaded at start-up from the signed game.dat
// and the plain battle.dat of the resource pack) and the state that the battle and the hub share
// (the battle's actors, the game state, the equipped buffs, the two loadout guns, the VS flag).
class GameData {
public:
    static constexpr const char* GAME_DATA_FILE = "game.dat";
    static constexpr const char* BATTLE_DATA_FILE = "battle.dat";
    // The private copy in the writable directory that the game actually reads.
    static constexpr const char* PRIVATE_COPY = "qv.game.dat";
    // Data of this version or older counts as stale.
    static constexpr int STALE_DATA_VERSION = 14;
    static constexpr int LOADOUT_SLOTS = 2;

    // ---- Start-up and the tuning data ----
    // Run once at launch after Player::init: copies and loads the tuning data, reads the package
    // name and version, clears the buffs, loads the loadout and cools the guns.
    static void init();
    static void initCopy();
    // Copies the packaged game.dat over the file at the path; nothing when it cannot be read.
    static void copyDataFromApp(const std::string& path);
    static std::string md5(const std::string& text);
    // Loads the tuning data from the private copy. A copy that fails its digest or its basic
    // check ends the program (the packaged file is restored first, so the next start works);
    // stale data is replaced by the packaged file and loaded once more, at most once.
    static void useJsonInit();
    static void checkUpdate();
    // Applies tuning data sent by the game server; the caller runs useJsonInit afterwards.
    static void onUpdateDone(const std::string& text);

    static int getDataVersion() { return s_iDataVersion; }
    static bool isPkgNameChanged() { return s_isPkgNameChanged; }
    static bool isApkExpired() { return s_isApkExpired; }
    static const std::string& getNewPkgName() { return s_newPkgName; }

    // ---- Battle lifetime ----
    // When the battle scene is built: reset(), then one of each equipped consumable buff is used.
    static void notifyStart();
    static void reset();
    // When the battle scene is left: a reload of a loadout gun still under way is cancelled, the
    // battle's actors go.
    static void clean();
    // Makes the mission current and registers it as the mission terminal.
    static void setCurrentMission(BaseMission* mission);
    static BaseMission* getCurrentMission() { return s_currentMission; }
    static Shooter* getShooter() { return s_Shooter; }
    static ZombieDriver* getZombieDriver() { return s_ZombieDriver; }
    static void setGameState(GameState state) { s_GameState = state; }
    static GameState getGameState() { return s_GameState; }

    // ---- Buff bitmask ----
    static void enableBuffer(int buff);
    static void disableBuffer(int buff);
    static bool isBufferEquiped(int buff);
    static void clearBuffer() { s_iBuffer = 0; }

    // ---- Loadout guns ----
    static void loadSelectedGun();
    // Slots 0 and 1 only; the gun may be null (the slot is emptied).
    static void setSelectedGun(GunData* gun, int slot);
    static void setSelectedGunOne(GunData* gun) { setSelectedGun(gun, 0); }
    static void setSelectedGunTwo(GunData* gun) { setSelectedGun(gun, 1); }
    static GunData* getSelectedGun(int slot);
    static GunData* getSelectedGunOne() { return getSelectedGun(0); }
    static GunData* getSelectedGunTwo() { return getSelectedGun(1); }
    static void resetGunMissionBullet();
    static void saveGunMissionBullet();
    static int getLastGunIndex();
    // Stores the other slot (at each gun switch in battle).
    static void setLastGunIndex();
    // At application exit: the loadout guns and the tuning tables.
    static void releaseGuns();

    // ---- VS battle ----
    static bool isVSGame() { return s_isBattleGame; }
    static void setBattleGame(bool vs) { s_isBattleGame = vs; }
    static void initBattleMission();
    static void deleteBattleMission();
    static BattleMission* getBattleMission() { return s_battleMission; }

    // ---- Result flags ----
    static bool isFullHP() { return s_isFullHP; }
    static void setFullHP(bool full) { s_isFullHP = full; }
    static bool isExit() { return s_isExit; }
    static void setExit(bool exit) { s_isExit = exit; }
    static void setBgPosition(const engine::Vec2& position) { s_bgPosition = position; }
    static const engine::Vec2& getBgPosition() { return s_bgPosition; }

    // ---- Random rolls ----
    // Whether a killed zombie drops a gift box (never in a VS battle).
    static bool giftBoxRoll();
    static int giftTypeRoll();

    static std::string s_WriteablePath;
    static int s_iDataVersion;
    static float s_fBattleWinScale;
    static float s_fBattleLoseScale;
    static std::string s_pkgName;
    static std::string s_apkVersion;
    static bool s_isPkgNameChanged;
    static std::string s_newPkgName;
    static bool s_isApkExpired;

    static ZombieDriver* s_ZombieDriver;
    static Shooter* s_Shooter;
    static BaseMission* s_currentMission;
    static GameState s_GameState;
    static uint32_t s_iBuffer;
    static bool s_isBattleGame;
    static BattleMission* s_battleMission;
    static bool s_isFullHP;
    static bool s_isExit;
    static engine::Vec2 s_bgPosition;
    static BackgroundLayer* s_backgroundLayer;
    static bool s_isInUI;
    // Written by the Java side's callback when an advertisement is ready.
    static std::atomic<bool> s_isAdLoaded;

    // Whether battle.dat has been read in this process (tests start a process anew with false).
    static bool s_battleDataRead;

private:
    GameData() = delete;

    // One pass of useJsonInit; true when the data version it loaded is stale.
    static bool loadPrivateCopy();
    static void readBattleData();
    static void applyTables(const JsonNode& root);
    // Refuses the data (ends the program after restoring the packaged file).
    static void refuse(const std::string& path);
    static std::string privateCopyPath();
    static std::string salt();

    static GunData* s_selectedGuns[LOADOUT_SLOTS];
};
