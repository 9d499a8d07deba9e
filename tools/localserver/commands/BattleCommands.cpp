/*
 * Folds one finished battle's summary into the caller's player record, the guns it carried and the
 * current week's results. The whole summary is read and checked before the first store write, so a
 * refused one changes nothing. After that the player record is written first, then the guns, then
 * the weekly row, and the caller is refreshed last.
 */
#include "tools/localserver/commands/BattleCommands.h"

#include "tools/localserver/Clock.h"
#include "tools/localserver/CommandContext.h"
#include "tools/localserver/CommandTable.h"
#include "tools/localserver/Params.h"
#include "tools/localserver/Rows.h"

namespace localserver {

namespace {
// Highest gun id accepted in a summary. It equals ArmouryCommands::MAX_GUN but is a separate
// constant, so the two have to be changed together.
constexpr int64_t MAX_GUN = 16;

int64_t count(const Params& p, const char* key) {
    const int64_t n = p.integer(key);
    if (n < 0) throw BadParams(std::string("member \"") + key + "\" is negative");
    return n;
}

// A list of exactly two elements, checked by `check`.
template <class Check>
void pair(const Params& p, const char* key, Check check) {
    // The length is checked before any element, so `check` can use its index to write into a
    // two-element array.
    const Json& list = p.array(key);
    if (list.size() != 2) throw BadParams(std::string("member \"") + key + "\" does not hold two elements");
    for (std::size_t i = 0; i < 2; ++i)
        check(list[i], std::string("member \"") + key + "\"[" + std::to_string(i) + "]", i);
}

Json sumarise(CommandContext& ctx, const std::string& name, const Params& p) {
    int64_t guns[2] = {0, 0};
    int64_t ammo[2] = {0, 0};
    int64_t heat[2] = {0, 0};
    pair(p, "guns", [&](const Json& v, const std::string& where, std::size_t i) {
        const std::string text = v.is_string() ? v.get<std::string>() : std::string();
        // At most two digits reach stoll, so it can neither throw nor overflow. "0", "07" and "16"
        // pass, while "17", "-1" and "007" are refused.
        const bool digits =
            !text.empty() && text.size() <= 2 && text.find_first_not_of("0123456789") == std::string::npos;
        if (!digits || std::stoll(text) > MAX_GUN)
            throw BadParams(where + " is not a gun id in decimal text");
        guns[i] = std::stoll(text);
    });
    // Makes a checker for `pair` that stores each element in the given array. The pointer is
    // captured by value because the checker outlives this call.
    const auto counts = [](int64_t* into) {
        return [into](const Json& v, const std::string& where, std::size_t i) {
            into[i] = Params::integerValue(v, where);
            if (into[i] < 0) throw BadParams(where + " is negative");
        };
    };
    // Scratch space for the three lists that must be well formed but are not stored.
    int64_t ignored[2] = {0, 0};
    pair(p, "ammo", counts(ammo));
    pair(p, "heat", counts(heat));
    const int64_t armor = count(p, "armor");
    const int64_t kill = count(p, "kill");
    const int64_t bossKill = count(p, "boss_kill");
    const int64_t headShot = count(p, "head_shot");
    const int64_t criticalHit = count(p, "critical_hit");
    pair(p, "buyAmmoCount", counts(ignored));
    pair(p, "coolDownCount", counts(ignored));
    pair(p, "useItemCount", counts(ignored));
    for (const Json& gift : p.array("gift")) {
        if (!gift.is_object()) throw BadParams("member \"gift\" holds something other than objects");
        for (const auto& [key, value] : gift.items())
            if (Params::integerValue(value, "gift \"" + key + "\"") < 0)
                throw BadParams("gift \"" + key + "\" is negative");
    }
    (void)count(p, "resurrent");
    // The value is added straight to battleWin, so one summary can add one win at most.
    const int64_t win = count(p, "win");
    if (win > 1) throw BadParams("member \"win\" is neither 0 nor 1");
    for (const Json& bought : p.array("buy"))
        if (!bought.is_string()) throw BadParams("member \"buy\" holds something other than strings");
    const int64_t exp = count(p, "mission_exp");
    const int64_t gold = count(p, "mission_gold");
    const int64_t cash = count(p, "mission_cash");
    const int64_t battles = count(p, "battle");
    const int64_t level = count(p, "level");

    PlayerRecord me = ctx.me();
    me.battleCount += battles;
    me.battleWin += win;
    me.kill += kill;
    me.criticalHit += criticalHit;
    me.headShot += headShot;
    me.bossKill += bossKill;
    me.exp += exp;
    me.cash += cash;
    me.gold += gold;
    // Armor replaces the stored value while the statistics and balances above are sums. A level of
    // 0 keeps the stored level.
    me.armor = armor;
    if (level > 0) me.level = level;
    ctx.players.update(me);
    for (int i = 0; i < 2; ++i) {
        // Gun id 0 is an empty slot. For ["3","0"] only gun 3 is saved, with the first ammo and
        // heat values, and a gun without a stored row starts from a fresh one.
        if (guns[i] <= 0) continue;
        ArmouryStore::Gun gun = ctx.armoury.gun(me.id, guns[i]).value_or(ArmouryStore::Gun{guns[i]});
        gun.ammo = ammo[i];
        gun.heat = heat[i];
        gun.heatUpdateTime = ctx.now;
        ctx.armoury.saveGun(me.id, gun);
    }
    // Holds this battle's amounts, not the running totals in `me`. The level is the exception: it
    // comes from the updated record, so a summary with level 0 still carries the player's real
    // one.
    WeeklyResult week;
    week.player = me.id;
    week.week = Calendar::weekIndex(ctx.now);
    week.kill = kill;
    week.criticalHit = criticalHit;
    week.headShot = headShot;
    week.bossKill = bossKill;
    week.battleCount = battles;
    week.battleWin = win;
    week.level = me.level;
    week.lastUpdate = ctx.now;
    ctx.weekly.add(week);
    ctx.refreshCaller();
    return Rows::result(name);
}
}  // namespace

void BattleCommands::addTo(CommandTable& table) {
    table.add("sumarise", sumarise);
}

}  // namespace localserver
