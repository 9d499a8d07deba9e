/*
 * Holds the tuning tables of the guns and the state of a single gun: its level, ammunition, reload
 * and heat. The tables are filled from JSON first, and a gun made from an id then combines its row
 * with the values saved under that id. In battle fireBullet spends the magazine and starts reload,
 * which ends in reloadDone either at once or through the scheduler. Shots are only counted while
 * firing; calcOverHeatPercent turns the count into heat, and saveOverheatPercent stores it with
 * the time from which cooling is reckoned.
 */
#include "data/GunData.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "data/GameData.h"
#include "data/LocalizationManager.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "data/SaveStore.h"
#include "data/WallClock.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "frame/Preferences.h"
#include "frame/SignalDispatcher.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"

// The order is that of the GPI_ indexes, which pick both the key here and the column of the
// tables. A new property needs its entry at the same place here and in PROPERTY_MAX.
const char* const GPI_KEY[GUN_PROPERTY_COUNT] = {
    "unlock_level", "unlock_coin", "cash",   "magazine_size", "magazine_price",
    "fatal_rate",   "dmg",         "f.rate", "reload",        "cool_down_cash",
};

// Rows are indexed by gun id. Row 0 is the fallback that table and setLevel read for a gun without
// a valid id. The second table serves VS battles.
float GUN_PROPERTY[GUN_SLOT_COUNT][GUN_PROPERTY_COUNT][GUN_LEVEL_COUNT] = {};
float BATTLE_GUN_PROPERTY[GUN_SLOT_COUNT][GUN_PROPERTY_COUNT][GUN_LEVEL_COUNT] = {};

namespace {

using GunTable = float[GUN_SLOT_COUNT][GUN_PROPERTY_COUNT][GUN_LEVEL_COUNT];

Preferences* prefs() {
    return Preferences::getInstance();
}

// Properties given once for all levels.
bool isSingleValue(int property) {
    // fillTable copies these values to each level, so reading them at level 0 is enough.
    return property == GPI_UNLOCK_LEVEL || property == GPI_UNLOCK_COIN || property == GPI_MAGAZINE_PRICE ||
           property == GPI_COOL_DOWN_CASH;
}

// How large each property may be, in the order of GPI_KEY. Counts and prices become ints, and the
// star counts and reload sounds are ints made from the others, so every bound keeps them far
// inside the int range. (What is not positive where it must be is checkJson's to refuse.)
constexpr double PROPERTY_MAX[GUN_PROPERTY_COUNT] = {
    10000,  // unlock level
    1.0e8,  // diamonds
    1.0e8,  // cash
    10000,  // bullets a magazine
    1.0e8,  // cash a magazine
    1,      // fatal-hit chance
    1.0e6,  // damage
    1.0e6,  // rounds a minute
    3600,   // reload seconds
    1.0e8,  // cash to cool down
};

// A number of the tuning data inside the property's range [-max, max]; one outside is clamped to
// it with a log line when `report` is set.
float inRange(double value, int id, int property, bool report) {
    const double max = PROPERTY_MAX[property];
    // The lower bound is -max rather than 0, so a negative number passes through unchanged. A
    // magazine size of -5 thus reaches checkJson and is refused there, while a fatal rate of 1.5
    // is cut to 1.
    const double clamped = std::clamp(value, -max, max);
    if (clamped != value && report)
        engine::log("GunData", "gun %d: \"%s\" of %g is out of its range (-%g to %g); %g is used", id,
                    GPI_KEY[property], value, max, max, clamped);
    return static_cast<float>(clamped);
}

// Writes over the table in place. Missing data is treated in two ways: a single value falls back
// to 0, while a list entry that is absent or no number leaves the earlier value standing.
void fillTable(GunTable& table, const JsonNode& weapons, bool report) {
    for (int id = GUN_FIRST; id <= GUN_LAST; ++id) {
        const JsonNode& gun = JsonHelper::optNode(weapons, std::to_string(id));
        for (int property = 0; property < GUN_PROPERTY_COUNT; ++property) {
            if (isSingleValue(property)) {
                auto single = gun.find(GPI_KEY[property]);
                // The fraction is dropped because these values are later used as ints.
                const double value =
                    single != gun.end() && single->is_number() ? std::trunc(single->get<double>()) : 0.0;
                const float checked = inRange(value, id, property, report);
                for (int level = 0; level < GUN_LEVEL_COUNT; ++level)
                    table[id][property][level] = checked;
                continue;
            }
            const JsonNode& values = JsonHelper::optArray(gun, GPI_KEY[property]);
            // A list of three numbers changes levels 0 to 2 only, and entries beyond the last
            // level are ignored.
            for (std::size_t level = 0; level < values.size() && level < GUN_LEVEL_COUNT; ++level)
                if (values[level].is_number())
                    table[id][property][level] = inRange(values[level].get<double>(), id, property, report);
        }
    }
}

}  // namespace

// ---- Creation ----

GunData* GunData::create() {
    auto* gun = new GunData();
    gun->init();
    gun->autorelease();
    return gun;
}

// The gun is autoreleased, so a caller that keeps it must retain it. An invalid id gives null.
GunData* GunData::create(GUN_ID id) {
    if (!isGunId(id)) return nullptr;
    auto* gun = new GunData();
    // The id has to be set before initData, which builds the storage keys and picks the table row
    // from it.
    gun->m_id = id;
    gun->initData();
    gun->autorelease();
    return gun;
}

GunData* GunData::create(GunData* other) {
    if (!other) return nullptr;
    auto* gun = new GunData();
    gun->initData(other);
    gun->autorelease();
    return gun;
}

GunData::~GunData() = default;

bool GunData::init() {
    return true;
}

// Reads the saved state first and the stats last, because loadData picks its column by m_level.
void GunData::initData() {
    m_power = 0.f;
    m_reloading = false;
    m_shots = 0;
    m_overheat = loadOverHeatPercent();
    // Heat is later computed as this starting point plus the shots since, so both begin equal with
    // no shots counted.
    m_overheatAtStart = m_overheat;
    m_level = loadLevel();
    m_reserve = loadBullet();
    m_magazine = loadBulletInMagazine();
    m_owned = loadUnlocked();
    m_name = loadGunName();
    m_unlockLevel = static_cast<int>(table(GPI_UNLOCK_LEVEL, 0));
    m_unlockCoin = static_cast<int>(table(GPI_UNLOCK_COIN, 0));
    // The cash entry of level 0 is the price of the gun itself; the entries above it are the
    // upgrade prices.
    m_unlockCash = static_cast<int>(table(GPI_CASH, 0));
    m_magazinePrice = static_cast<int>(table(GPI_MAGAZINE_PRICE, 0));
    loadData();
}

void GunData::initData(GunData* other) {
    m_id = other->m_id;
    m_level = other->m_level;
    m_accuracyStars = other->m_accuracyStars;
    m_fatalRate = other->m_fatalRate;
    m_damage = other->m_damage;
    m_firingRate = other->m_firingRate;
    m_reloadTime = other->m_reloadTime;
    m_magazineSize = other->m_magazineSize;
    m_magazinePrice = other->m_magazinePrice;
    m_reserve = other->m_reserve;
    m_magazine = other->m_magazine;
    m_power = other->m_power;
    m_reloading = other->m_reloading;
    m_upgradeCash = other->m_upgradeCash;
    m_unlockLevel = other->m_unlockLevel;
    m_unlockCoin = other->m_unlockCoin;
    m_unlockCash = other->m_unlockCash;
    m_owned = other->m_owned;
    // The name is looked up again from the id copied above, not taken from the other gun.
    m_name = loadGunName();
    m_overheat = other->m_overheat;
    m_overheatAtStart = other->m_overheatAtStart;
    m_shots = other->m_shots;
}

// ---- Tables ----

void GunData::initFromJson(const JsonNode& weapons, bool vs) {
    fillTable(vs ? BATTLE_GUN_PROPERTY : GUN_PROPERTY, weapons, true);
}

// Fills a scratch copy of the present table, so the test sees exactly what initFromJson would
// leave, with old values kept where the JSON has gaps, and the live table is not touched. A gun
// left out of the first file therefore still has zeros and is refused.
bool GunData::checkJson(const JsonNode& weapons, bool vs, std::string& reason) {
    GunTable filled;
    std::memcpy(filled, vs ? BATTLE_GUN_PROPERTY : GUN_PROPERTY, sizeof filled);
    fillTable(filled, weapons, false);  // what is out of range is reported when the tables are filled
    for (int id = GUN_FIRST; id <= GUN_LAST; ++id)
        for (int property : {GPI_MAGAZINE_SIZE, GPI_RELOAD, GPI_FIRE_RATE})
            for (int level = 0; level < GUN_LEVEL_COUNT; ++level)
                if (!(filled[id][property][level] > 0.f)) {
                    reason = "gun " + std::to_string(id) + " has a \"" + GPI_KEY[property] + "\" of " +
                             std::to_string(filled[id][property][level]) + " at level " +
                             std::to_string(level);
                    return false;
                }
    return true;
}

float GunData::table(int property, int level) const {
    // An invalid id reads row 0 and a level out of range is clamped, so the index stays inside the
    // table.
    const int row = isGunId(m_id) ? m_id : 0;
    return GUN_PROPERTY[row][property][std::clamp(level, 0, GUN_MAX_LEVEL)];
}

std::string GunData::key(const char* format) const {
    return SaveStore::key(format, m_id);
}

// ---- Level and stats ----

void GunData::loadData() {
    // The upgrade price stands at the level to be reached: a gun at level 3 pays the entry of
    // level 4. At the top level there is nothing to buy and the price is 0.
    m_upgradeCash = m_level < GUN_MAX_LEVEL ? static_cast<int>(table(GPI_CASH, m_level + 1)) : 0;
    m_accuracyStars = 0;
    m_fatalRate = table(GPI_FATAL_RATE, m_level);
    m_damage = table(GPI_DAMAGE, m_level);
    m_firingRate = table(GPI_FIRE_RATE, m_level);
    m_reloadTime = table(GPI_RELOAD, m_level);
    m_magazineSize = static_cast<int>(table(GPI_MAGAZINE_SIZE, m_level));
}

// Changes the stats in memory only. Nothing is saved, the bullets in the magazine stay, and the
// upgrade price is not recomputed. With vs set the numbers come from the VS table, while the
// getNext and getBase methods go on reading the normal one.
void GunData::setLevel(int level, bool vs) {
    m_level = std::clamp(level, 0, GUN_MAX_LEVEL);
    const int row = isGunId(m_id) ? m_id : 0;
    const auto& values = (vs ? BATTLE_GUN_PROPERTY : GUN_PROPERTY)[row];
    m_fatalRate = values[GPI_FATAL_RATE][m_level];
    m_damage = values[GPI_DAMAGE][m_level];
    m_firingRate = values[GPI_FIRE_RATE][m_level];
    m_reloadTime = values[GPI_RELOAD][m_level];
    m_magazineSize = static_cast<int>(values[GPI_MAGAZINE_SIZE][m_level]);
}

bool GunData::upgradeLevel() {
    if (m_level >= GUN_MAX_LEVEL) return false;
    // Payment comes before the level goes up, because getUpgradeCash still has to give the price
    // of the step being bought. A refused payment leaves the gun as it was.
    if (!Player::changeCoin(-getUpgradeCash(), true)) return false;
    ++m_level;
    saveLevel();
    loadData();
    return true;
}

float GunData::getBaseDamage() {
    return table(GPI_DAMAGE, 0);
}

float GunData::getBaseFatalRate() {
    return table(GPI_FATAL_RATE, 0);
}

float GunData::getBaseFiringRate() {
    return table(GPI_FIRE_RATE, 0);
}

float GunData::getBaseReloadTime() {
    return table(GPI_RELOAD, 0);
}

int GunData::getCooldownFullPrice() {
    return static_cast<int>(table(GPI_COOL_DOWN_CASH, 0));
}

int GunData::getNextLevel() const {
    // A gun not yet owned previews level 0, what the purchase gives; at the top level the preview
    // equals the present stats.
    return m_owned ? std::min(m_level + 1, GUN_MAX_LEVEL) : 0;
}

float GunData::getNextDamage() const {
    return table(GPI_DAMAGE, getNextLevel());
}

float GunData::getNextFatalRate() const {
    return table(GPI_FATAL_RATE, getNextLevel());
}

float GunData::getNextFiringRate() const {
    return table(GPI_FIRE_RATE, getNextLevel());
}

float GunData::getNextReloadTime() const {
    return table(GPI_RELOAD, getNextLevel());
}

int GunData::damageStars(float damage) {
    // The cast drops the fraction: a damage of 12.7 gives 10 stars.
    return static_cast<int>(damage - 2.f);
}

int GunData::fatalRateStars(float fatalRate) {
    // A fatal rate of 0.1 gives 15 stars.
    return Utils::round(fatalRate * 150.f);
}

int GunData::firingRateStars(float firingRate) {
    // 600 rounds a minute give 30 stars.
    return Utils::round(firingRate / 20.f);
}

int GunData::reloadTimeStars(float reloadTime) {
    // Faster reloads earn more: 0.2 s gives 30 stars, 2 s gives 30 - 1.8 / 0.15 = 18, and above
    // 4.7 s the result falls below 0.
    return Utils::round(30.f - (reloadTime - 0.2f) / 0.15f);
}

// ---- Buying ----

bool GunData::isNeedUnlockWithDiamond() const {
    return Player::getLevel() < getUnlockLevel();
}

bool GunData::unlockGun() {
    // Diamonds are the way to buy a gun before the player has reached its level; from that level
    // on it costs cash.
    const bool paid = isNeedUnlockWithDiamond() ? Player::changeDiamond(-getUnlockCoin())
                                                : Player::changeCoin(-getUnlockCash(), true);
    if (!paid) return false;
    m_owned = true;
    prefs()->setBoolForKey(key(SaveKeys::GUN_UNLOCKED_N), true);
    // A bought gun starts with a full magazine, saved at once; the reserve is not changed.
    m_magazine = getMagazineSize();
    saveBulletInMagazine();
    return true;
}

bool GunData::hasGunBuyed(GUN_ID id) {
    // The M9 counts as owned without any stored flag.
    if (id == GUN_M9) return true;
    if (!isGunId(id)) return false;
    return prefs()->getBoolForKey(SaveStore::key(SaveKeys::GUN_UNLOCKED_N, id), false);
}

// ---- Ammunition ----

bool GunData::buyMagazine(bool save, bool free) {
    // Tested before the payment, so a full reserve costs nothing.
    if (m_reserve >= MAX_RESERVE) return false;
    if (!free && !Player::changeCoin(-getMagazinePrice(), save)) return false;
    // The last magazine may fit only in part; the sum is then cut to MAX_RESERVE.
    m_reserve = std::min(SaveStore::cappedAdd(m_reserve.get(), getMagazineSize()), MAX_RESERVE);
    SignalDispatcher::send(TERM_SYSTEM, TERM_GAME, SIG_AMMO_CHANGED);
    if (save) saveBullet();
    return true;
}

void GunData::setBulletCount(int count, bool save) {
    m_reserve = count;
    if (save) saveBullet();
}

void GunData::doRefillAmmo(bool unlimited) {
    if (unlimited) {
        // With unlimited ammunition the reserve is not drawn on.
        m_magazine = getMagazineSize();
    } else {
        // Moves what the magazine lacks or what the reserve has, whichever is less: with size 30,
        // 12 loaded and 10 in reserve, 10 move and the magazine holds 22. The floor of 0 stops
        // bullets from flowing back when the magazine holds more than its size, as it can after
        // setLevel.
        const int moved = std::max(0, std::min(m_reserve.get(), getMagazineSize() - m_magazine.get()));
        m_reserve -= moved;
        m_magazine += moved;
    }
    m_reloading = false;
}

// ---- Battle ----

int GunData::reloadSoundCount(float reloadTime) {
    const double gap = static_cast<double>(SoundPlayer::SOUND_LEN[SND_RELOADING]);
    // Counts how many whole sounds fit into the reload time less 50 ms, and at least one. If the
    // sound took 500 ms, a 2 s reload would give 1950 / 500, so 3.
    return std::max(1, static_cast<int>(std::floor((reloadTime * 1000.0 - 50.0) / gap)));
}

// Returns true when a reload has started or, with instant reload, is already complete. It refuses
// while one is running, when the magazine is full, and when the reserve is empty without the
// unlimited buff.
bool GunData::reload() {
    if (m_reloading || m_magazine >= getMagazineSize()) return false;
    if (m_reserve <= 0 && !GameData::isBufferEquiped(BUF_UNLIMITED_AMMO)) return false;
    m_reloading = true;
    if (GameData::isBufferEquiped(BUF_INSTANT_RELOAD)) {
        // The instant path skips the scheduler, the reloading sound and SIG_RELOAD; listeners get
        // only the signals that reloadDone sends.
        reloadDone(0.f);
        return true;
    }
    SignalDispatcher::send(TERM_SYSTEM, TERM_ALL, SIG_RELOAD);
    SoundPlayer::play(SND_RELOADING, reloadSoundCount(m_reloadTime), 0);
    // Interval 0 and repeat 0 with a delay make reloadDone run once, after m_reloadTime seconds.
    engine::Director::getInstance()->getScheduler()->schedule(schedule_selector(GunData::reloadDone), this,
                                                              0.f, 0, m_reloadTime, false);
    return true;
}

void GunData::reloadDone(float) {
    // The bullets move before the signals go out, so listeners already read the new counts.
    doRefillAmmo(GameData::isBufferEquiped(BUF_UNLIMITED_AMMO));
    SoundPlayer::play(m_id == GUN_M9 || m_id == GUN_PISTOL ? SND_RELOAD_HANDGUN : SND_RELOAD_RIFLE, 1, 0);
    SignalDispatcher::send(TERM_SYSTEM, TERM_GAME, SIG_AMMO_CHANGED);
    SignalDispatcher::send(TERM_SYSTEM, TERM_ALL, SIG_RELOAD_DONE);
}

// No bullets have to be given back, because they move only in reloadDone. Without the unschedule
// the pending call would still fill the magazine later.
void GunData::cancelReload() {
    engine::Director::getInstance()->getScheduler()->unschedule(schedule_selector(GunData::reloadDone), this);
    m_reloading = false;
    SoundPlayer::cancel(SND_RELOADING);
    SignalDispatcher::send(TERM_SYSTEM, TERM_GAME, SIG_RELOAD_CANCEL);
}

// Returns true when a bullet was spent. The last bullet starts the reload by itself, and that shot
// still counts.
bool GunData::fireBullet() {
    if (m_reloading) return false;
    bool counted = false;
    if (m_magazine > 0) {
        --m_magazine;
        counted = true;
    }
    if (m_magazine <= 0) {
        // With instant reload the magazine is full again at once, and a shot that found it empty
        // takes its bullet from the refill.
        const bool instant = GameData::isBufferEquiped(BUF_INSTANT_RELOAD);
        const bool reloading = reload();
        // Reached when the magazine was empty before the shot: with size 30 the refill gives 30
        // and the shot leaves 29. The counted test keeps a shot that used the last bullet from
        // taking a second one.
        if (reloading && instant && !counted && m_magazine > 0) {
            --m_magazine;
            counted = true;
        }
        if (!reloading) SoundPlayer::play(SND_AMMO_OUT, 1, 0);
    }
    if (counted) {
        ++m_shots;
        SignalDispatcher::send(TERM_SYSTEM, TERM_ALL, SIG_FIRE);
    }
    return counted;
}

// ---- Overheat and cooling ----

bool GunData::calcOverHeatPercent() {
    // Fifty full magazines heat a cold gun to the maximum: with size 30 that is 1500 shots. The
    // floor of 1 avoids a division by zero for a gun without stats.
    const float perShot = MAX_OVERHEAT_VALUE / (std::max(1, getMagazineSize()) * 50.f);
    // The heat is worked out afresh from the starting point and the shot count, so calling this
    // repeatedly does not add the same shots twice.
    m_overheat = std::min(MAX_OVERHEAT_VALUE, m_shots * perShot + m_overheatAtStart);
    return m_overheat >= MAX_OVERHEAT_VALUE;
}

// Takes over what the static refreshOverheatPercent has left in storage, so that one has to run
// first for the cooling to show.
void GunData::refreshGunOverheat() {
    m_overheat = loadOverHeatPercent();
    m_overheatAtStart = m_overheat;
}

// Stores the heat without its time; saveOverheatPercent writes the time itself.
void GunData::setOverheatPercent(float percent) {
    m_overheat = percent;
    prefs()->setFloatForKey(key(SaveKeys::GUN_OVERHEAT_N), percent);
}

// Works on the stored values alone. Gun objects keep their old heat until refreshGunOverheat reads
// it back.
void GunData::refreshOverheatPercent() {
    const int64_t now = WallClock::now();
    for (int id = GUN_FIRST; id <= GUN_LAST; ++id) {
        const std::string heatKey = SaveStore::key(SaveKeys::GUN_OVERHEAT_N, id);
        const float heat = prefs()->getFloatForKey(heatKey, 0.f);
        if (!(heat > 0.f)) continue;
        const std::string timeKey = SaveStore::key(SaveKeys::GUN_OVERHEAT_TIME_N, id);
        // A clock set back never heats a gun.
        const int64_t elapsed = std::max<int64_t>(0, now - SaveStore::getTime(timeKey));
        // A gun loses 1 point per 100 s: a heat of 20 is 15 after 500 s, and it never goes below
        // 0.
        prefs()->setFloatForKey(heatKey, std::max(0.f, heat - static_cast<float>(elapsed) / 100.f));
        // Moving the time forward keeps the next call from taking off the same seconds again.
        SaveStore::setTime(timeKey, now);
    }
}

void GunData::saveOverheatPercent() {
    refreshOverheatPercent();
    // The shots must be turned into heat before their count is cleared below.
    calcOverHeatPercent();
    m_shots = 0;
    // What is stored is the new starting point, so later shots add to it instead of replacing it.
    m_overheatAtStart = m_overheat;
    setOverheatPercent(m_overheat);
    SaveStore::setTime(key(SaveKeys::GUN_OVERHEAT_TIME_N), WallClock::now());
}

int GunData::getCooldownPrice() const {
    // The price follows the heat: at 40 with a full price of 500 it is 200, and a cold gun costs
    // 0.
    return Utils::round(m_overheat * table(GPI_COOL_DOWN_CASH, 0) / 100.f);
}

void GunData::cooldown() {
    setOverheatPercent(0.f);
    // The starting point and the shots are cleared as well, or the next calcOverHeatPercent would
    // bring the old heat back.
    m_overheatAtStart = 0.f;
    m_shots = 0;
}

void GunData::save() {
    saveBullet();
    saveBulletInMagazine();
    saveLevel();
    saveOverheatPercent();
    // The amount is 0, so the call is made for its second argument, the one buyMagazine fills from
    // its own save flag.
    Player::changeCoin(0, true);
}

// ---- Single stored values ----

int GunData::loadLevel() const {
    // The stored level is bounded because it indexes the tables.
    return SaveStore::getBoundedInt(key(SaveKeys::GUN_LEVEL_N), 0, 0, GUN_MAX_LEVEL);
}

void GunData::saveLevel() const {
    prefs()->setIntForKey(key(SaveKeys::GUN_LEVEL_N), m_level);
}

int GunData::loadBullet() const {
    // Only the M9 comes with bullets in reserve when nothing has been stored.
    return prefs()->getIntForKey(key(SaveKeys::GUN_BULLET_N), m_id == GUN_M9 ? GUN1_RESERVE_DEFAULT : 0);
}

void GunData::saveBullet() const {
    prefs()->setIntForKey(key(SaveKeys::GUN_BULLET_N), m_reserve.get());
}

int GunData::loadBulletInMagazine() const {
    return prefs()->getIntForKey(key(SaveKeys::GUN_BULLET_CLIP_N), 0);
}

void GunData::saveBulletInMagazine() const {
    prefs()->setIntForKey(key(SaveKeys::GUN_BULLET_CLIP_N), m_magazine.get());
}

bool GunData::loadUnlocked() const {
    return hasGunBuyed(m_id);
}

float GunData::loadOverHeatPercent() const {
    return prefs()->getFloatForKey(key(SaveKeys::GUN_OVERHEAT_N), 0.f);
}

std::string GunData::loadGunName() const {
    const char* name =
        LocalizationManager::getInstance()->getLocalizedString(SaveStore::key("gun_name_%02d", m_id));
    // A std::string must not be built from a null pointer, so a missing name becomes an empty one.
    return name ? name : "";
}
