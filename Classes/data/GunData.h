#pragma once

#include <string>

#include "data/GunProperty.h"
#include "engine/base/Ref.h"
#include "frame/JsonHelper.h"
#include "frame/SecureInt.h"

// One gun: its values from the gun tables at its upgrade level joined with the player's stored
// state of it (level, reserve and magazine, ownership, overheat), and the rules of buying,
// upgrading, reloading, firing and cooling. Records are short-lived views made with `create`;
// every change the rules make is stored at once unless an operation says otherwise.
class GunData : public engine::Ref {
public:
    static constexpr float MAX_OVERHEAT_VALUE = 100.f;
    static constexpr int MAX_RESERVE = 999;
    static constexpr int GUN1_RESERVE_DEFAULT = 60;

    // An empty record.
    static GunData* create();
    // The gun as the player has it; null for an id outside 1-16.
    static GunData* create(GUN_ID id);
    // A copy of every field; the name is looked up again.
    static GunData* create(GunData* other);

    // Fills GUN_PROPERTY (or BATTLE_GUN_PROPERTY for `vs`) from the tuning data's "weapon" object.
    // A number beyond its property's bound either way (e.g. 10000 bullets a magazine, 1 for the
    // fatal-hit chance, 3600 s to reload) is clamped to it with a log line.
    static void initFromJson(const JsonNode& weapons, bool vs);
    // False, with the reason, when the object would leave a gun with a magazine size, reload time
    // or firing rate of 0 or less at some level once filled into the table.
    static bool checkJson(const JsonNode& weapons, bool vs, std::string& reason);
    // The stored owned flag (gun 1 is always owned).
    static bool hasGunBuyed(GUN_ID id);
    // Cools every gun for the time since its overheat was last brought up to date.
    static void refreshOverheatPercent();
    // The plays of the reload sound that fill a reload of this many seconds.
    static int reloadSoundCount(float reloadTime);

    ~GunData() override;

    // ---- Level and stats ----
    virtual bool upgradeLevel();
    virtual void initData();
    virtual void initData(GunData* other);
    virtual bool init();
    virtual void loadData();
    virtual int getBaseAccur() { return 0; }
    virtual float getBaseDamage();
    virtual float getBaseFatalRate();
    virtual float getBaseFiringRate();
    virtual float getBaseReloadTime();
    virtual int getCooldownFullPrice();

    // Reloads the stats of a level from the VS table or the normal one; stores nothing.
    void setLevel(int level, bool vs);

    GUN_ID getGunID() const { return m_id; }
    int getLevel() const { return m_level; }
    float getFatalRate() const { return m_fatalRate; }
    float getDamage() const { return m_damage; }
    float getFiringRate() const { return m_firingRate; }
    float getReloadTime() const { return m_reloadTime; }
    int getMagazineSize() const { return m_magazineSize.get(); }
    int getMagazinePrice() const { return m_magazinePrice.get(); }
    int getUpgradeCash() const { return m_upgradeCash.get(); }
    int getUnlockLevel() const { return m_unlockLevel.get(); }
    int getUnlockCoin() const { return m_unlockCoin.get(); }
    int getUnlockCash() const { return m_unlockCash.get(); }
    float getPower() const { return m_power; }
    void setPower(float power) { m_power = power; }
    const std::string& getGunName() const { return m_name; }
    bool isUnlocked() const { return m_owned; }
    bool isReloading() const { return m_reloading; }

    // 0 for a gun not owned, else the level above (at most 3).
    int getNextLevel() const;
    float getNextDamage() const;
    float getNextFatalRate() const;
    float getNextFiringRate() const;
    float getNextReloadTime() const;
    int getNextAccur() const { return 0; }

    // Stars of the armoury's bars: current level, level 0 and the next level.
    int getDamageStarCount() const { return damageStars(m_damage); }
    int getFatalRateStarCount() const { return fatalRateStars(m_fatalRate); }
    int getFiringRateStarCount() const { return firingRateStars(m_firingRate); }
    int getReloadTimeStarCount() const { return reloadTimeStars(m_reloadTime); }
    int getAccurStarCount() const { return 0; }
    int getBaseDamageStarCount() { return damageStars(getBaseDamage()); }
    int getBaseFatalRateStarCount() { return fatalRateStars(getBaseFatalRate()); }
    int getBaseFiringRateStarCount() { return firingRateStars(getBaseFiringRate()); }
    int getBaseReloadTimeStarCount() { return reloadTimeStars(getBaseReloadTime()); }
    int getBaseAccurStarCount() const { return 0; }
    int getNextDamageStarCount() const { return damageStars(getNextDamage()); }
    int getNextFatalRateStarCount() const { return fatalRateStars(getNextFatalRate()); }
    int getNextFiringRateStarCount() const { return firingRateStars(getNextFiringRate()); }
    int getNextReloadTimeStarCount() const { return reloadTimeStars(getNextReloadTime()); }
    int getNextAccurStarCount() const { return 0; }

    // ---- Buying ----
    bool isNeedUnlockWithDiamond() const;
    // Pays diamonds below the unlock level, else cash; a refused payment changes nothing.
    bool unlockGun();

    // ---- Ammunition ----
    bool buyMagazine(bool save, bool free);
    void setBulletCount(int count, bool save);
    void setBulletInMagazineCount(int count) { m_magazine = count; }  // not stored
    int getBulletCount() const { return m_reserve.get(); }
    int getBulletInMagazineCount() const { return m_magazine.get(); }
    // Fills the magazine: from nothing when `unlimited`, else from the reserve.
    void doRefillAmmo(bool unlimited);

    // ---- Battle ----
    bool reload();
    void reloadDone(float dt);
    void cancelReload();
    // One shot; true when it counted.
    bool fireBullet();
    void resetMissionBulletUsedCount() { m_shots = 0; }
    int getMissionBulletUsedCount() const { return m_shots; }

    // ---- Overheat and cooling ----
    bool calcOverHeatPercent();
    void refreshGunOverheat();
    void setOverheatPercent(float percent);
    float getOverheatPercent() const { return m_overheat; }
    void saveOverheatPercent();
    int getCooldownPrice() const;
    void cooldown();
    // Stores reserve, magazine, level, overheat and the cash balance (the battle's save point).
    void save();

    // ---- Single stored values ----
    int loadLevel() const;
    void saveLevel() const;
    int loadBullet() const;
    void saveBullet() const;
    int loadBulletInMagazine() const;
    void saveBulletInMagazine() const;
    bool loadUnlocked() const;
    float loadOverHeatPercent() const;
    std::string loadGunName() const;

protected:
    GunData() = default;

private:
    static int damageStars(float damage);
    static int fatalRateStars(float fatalRate);
    static int firingRateStars(float firingRate);
    static int reloadTimeStars(float reloadTime);
    float table(int property, int level) const;
    std::string key(const char* format) const;

    GUN_ID m_id = GUN_NONE;
    int m_level = 0;
    int m_accuracyStars = 0;
    float m_fatalRate = 0.f;
    float m_damage = 0.f;
    float m_firingRate = 0.f;
    float m_reloadTime = 0.f;
    SecureInt m_magazineSize;
    SecureInt m_magazinePrice;
    SecureInt m_reserve;
    SecureInt m_magazine;
    float m_power = 0.f;
    bool m_reloading = false;
    SecureInt m_upgradeCash;
    SecureInt m_unlockLevel;
    SecureInt m_unlockCoin;
    SecureInt m_unlockCash;
    bool m_owned = false;
    std::string m_name;
    float m_overheat = 0.f;
    float m_overheatAtStart = 0.f;
    int m_shots = 0;
};
