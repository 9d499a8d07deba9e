// The mission's zombie prototypes: which variants its battles bring, in what shares, and which
// of them the loading screen presents as new.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "battle/BaseMission.h"
#include "frame/Preferences.h"
#include "frame/RandomManager.h"
#include "frame/Utils.h"
#include "vs/BattleMission.h"

namespace {
// The bomb body's rows give attack type 2, which names no attack of its own: only a thrower
// differs, so it fights as a melee zombie (and no value outside the enumeration is made).
constexpr ZombieAttackType ZAT_BOMB_BODY = ZAT_MELEE;
}  // namespace

// {race, attack type, ability, movement type, tier, unlock level, group}
const BaseMission::ZombieOrder BaseMission::s_zombieOrder[ZOMBIE_ORDER_COUNT] = {
    {ZR_COOL_BOY, ZAT_MELEE, ZA_NONE, ZT_NORMAL, 1, 1, 0},
    {ZR_COOL_BOY, ZAT_MELEE, ZA_YELLOW, ZT_NORMAL, 1, 6, 2},
    {ZR_COOL_BOY, ZAT_MELEE, ZA_GREEN, ZT_NORMAL, 1, 31, 1},
    {ZR_COOL_BOY, ZAT_MELEE, ZA_GREEN, ZT_ZIGZAG, 2, 31, 3},
    {ZR_COOL_BOY, ZAT_MELEE, ZA_PURPLE, ZT_NORMAL, 1, 41, 3},
    {ZR_COOL_BOY, ZAT_MELEE, ZA_RED, ZT_NORMAL, 1, 55, 1},
    {ZR_COOL_BOY, ZAT_MELEE, ZA_NONE, ZT_ZIGZAG, 1, 11, 1},
    {ZR_COOL_BOY, ZAT_MELEE, ZA_NONE, ZT_JUMP, 2, 51, 3},
    {ZR_NURSE, ZAT_MELEE, ZA_NONE, ZT_NORMAL, 1, 1, 0},
    {ZR_NURSE, ZAT_MELEE, ZA_YELLOW, ZT_NORMAL, 1, 11, 2},
    {ZR_NURSE, ZAT_MELEE, ZA_GREEN, ZT_NORMAL, 1, 31, 3},
    {ZR_NURSE, ZAT_MELEE, ZA_PURPLE, ZT_NORMAL, 1, 41, 3},
    {ZR_NURSE, ZAT_MELEE, ZA_RED, ZT_NORMAL, 1, 55, 1},
    {ZR_NURSE, ZAT_MELEE, ZA_NONE, ZT_ZIGZAG, 1, 15, 1},
    {ZR_NURSE, ZAT_MELEE, ZA_NONE, ZT_JUMP, 2, 20, 3},
    {ZR_PUMPKIN_GIRL, ZAT_MELEE, ZA_NONE, ZT_NORMAL, 1, 5, 0},
    {ZR_PUMPKIN_GIRL, ZAT_MELEE, ZA_YELLOW, ZT_NORMAL, 1, 11, 2},
    {ZR_PUMPKIN_GIRL, ZAT_MELEE, ZA_GREEN, ZT_NORMAL, 1, 31, 1},
    {ZR_PUMPKIN_GIRL, ZAT_MELEE, ZA_PURPLE, ZT_NORMAL, 1, 41, 3},
    {ZR_PUMPKIN_GIRL, ZAT_MELEE, ZA_RED, ZT_NORMAL, 1, 55, 1},
    {ZR_PUMPKIN_GIRL, ZAT_MELEE, ZA_YELLOW, ZT_ZIGZAG, 2, 15, 2},
    {ZR_PUMPKIN_GIRL, ZAT_MELEE, ZA_NONE, ZT_JUMP, 2, 51, 3},
    {ZR_COOL_BOY_BRICK, ZAT_THROW, ZA_NONE, ZT_NORMAL, 3, 22, 3},
    {ZR_CROW, ZAT_MELEE, ZA_NONE, ZT_NORMAL, 1, 26, 3},
    {ZR_CROW, ZAT_MELEE, ZA_GREEN, ZT_NORMAL, 2, 31, 3},
    {ZR_CROW, ZAT_MELEE, ZA_RED, ZT_NORMAL, 2, 55, 3},
    {ZR_CROW, ZAT_MELEE, ZA_NONE, ZT_ZIGZAG, 2, 26, 3},
    {ZR_SHIELD, ZAT_MELEE, ZA_NONE, ZT_NORMAL, 3, 36, 2},
    {ZR_SHIELD, ZAT_MELEE, ZA_YELLOW, ZT_NORMAL, 3, 46, 2},
    {ZR_SHIELD, ZAT_MELEE, ZA_NONE, ZT_ZIGZAG, 3, 56, 2},
    {ZR_BOMB_BODY, ZAT_BOMB_BODY, ZA_NONE, ZT_NORMAL, 3, 66, 2},
    {ZR_BOMB_BODY, ZAT_BOMB_BODY, ZA_RED, ZT_NORMAL, 4, 76, 2},
    {ZR_PIT_DOG, ZAT_MELEE, ZA_NONE, ZT_NORMAL, 2, 26, 3},
    {ZR_PIT_DOG, ZAT_MELEE, ZA_YELLOW, ZT_NORMAL, 3, 40, 3},
    {ZR_PIT_DOG, ZAT_MELEE, ZA_GREEN, ZT_NORMAL, 3, 50, 3},
    {ZR_PIT_DOG, ZAT_MELEE, ZA_RED, ZT_NORMAL, 3, 55, 3},
    {ZR_COWBOY, ZAT_MELEE, ZA_NONE, ZT_NORMAL, 1, 66, 0},
    {ZR_COWBOY, ZAT_MELEE, ZA_YELLOW, ZT_NORMAL, 1, 66, 2},
    {ZR_COWBOY, ZAT_MELEE, ZA_GREEN, ZT_NORMAL, 1, 66, 1},
    {ZR_COWBOY, ZAT_MELEE, ZA_RED, ZT_NORMAL, 1, 66, 1},
    {ZR_COWBOY, ZAT_MELEE, ZA_NONE, ZT_ZIGZAG, 1, 66, 1},
    {ZR_COWBOY, ZAT_MELEE, ZA_RED, ZT_JUMP, 3, 66, 3},
    {ZR_COOL_BOY_BOMB, ZAT_THROW, ZA_NONE, ZT_NORMAL, 4, 55, 3},
};

// The tables are read as [group][difficulty]: a row is one group, its five columns are
// difficulties 0 to 4. A weight is the number of prototypes the group's rows share before the tier
// divides it further. A weight of 0 keeps the group out of the pool, as for group 3 at difficulty
// 0.
const BaseMission::GroupWeight BaseMission::PropertyGroupWeight = {
    {100, 100, 100, 100, 100}, {20, 60, 80, 100, 40}, {20, 30, 50, 60, 0}, {0, 40, 60, 60, 0}};
const BaseMission::GroupWeight BaseMission::PropertyGroupWeight2 = {
    {100, 100, 100, 100, 100}, {20, 60, 80, 100, 40}, {20, 50, 70, 60, 10}, {0, 60, 80, 60, 0}};
const BaseMission::GroupWeight BaseMission::PropertyGroupWeight3 = {
    {100, 100, 100, 100, 100}, {20, 70, 90, 100, 40}, {20, 80, 90, 60, 20}, {0, 80, 100, 60, 10}};

namespace {
// Up to this level the first weight table, up to the next the second, above it the third.
constexpr int WEIGHT_LEVEL_1 = 70;
constexpr int WEIGHT_LEVEL_2 = 100;
// Applied only while groups are topped up. chooseOrderRows needs no check, since it gives a group
// at most one row and so at most one race.
constexpr std::size_t RACE_LIMIT = 4;

// Takes one candidate, drawn uniformly.
int drawCandidate(std::vector<int>& candidates) {
    // The list must not be empty, which both callers test first. Erasing the row keeps it from
    // being drawn a second time.
    const int at = Utils::random(0, static_cast<int>(candidates.size()) - 1);
    const int row = candidates[static_cast<std::size_t>(at)];
    candidates.erase(candidates.begin() + at);
    return row;
}

// Marks a first sighting; true when the key had not been set before.
bool firstSighting(int race, int ability, int type) {
    char key[64];
    std::snprintf(key, sizeof key, BaseMission::KEY_ZOMBIE_SHOWED, race, ability, type);
    Preferences* store = Preferences::getInstance();
    // Asking is also marking: the flag is kept in the preferences, so a second call with the same
    // numbers returns false, even in a later mission.
    if (store->getIntForKey(key, 0) != 0) return false;
    store->setIntForKey(key, 1);
    return true;
}
}  // namespace

void BaseMission::setZombieRaces() {
    setZombiePrototype();
    setCurrentMissionZombie();
}

// Fills m_prototypes in three steps: one row per group where possible, extra rows up to a drawn
// target, then copies by weight and tier. At level 1 only the first table row qualifies, so the
// pool is 100 plain cool boys: group 0 weighs 100 and one row of tier 1 takes it whole.
void BaseMission::setZombiePrototype() {
    m_missionZombie.reset();
    // A mission restored at start-up chooses afresh.
    m_prototypes.clear();
    m_zombieRaces.clear();

    const int level = m_missionLevel;
    const int difficulty = std::clamp(m_difficulty, 0, DIFFICULTY_COUNT - 1);
    const GroupWeight& weights = level <= WEIGHT_LEVEL_1   ? PropertyGroupWeight
                                 : level <= WEIGHT_LEVEL_2 ? PropertyGroupWeight2
                                                           : PropertyGroupWeight3;

    OrderRows chosen, candidates;
    std::set<int> races;
    chooseOrderRows(level, chosen, candidates, races, drawCandidate);
    for (int group = GROUP_COUNT - 1; group >= 0; --group) {
        const int target = group == 0   ? Utils::random(1, 2)
                           : level > 90 ? Utils::random(1, 3)
                                        : Utils::random(0, 2);
        // The target counts rows beyond the first, so a target of 2 means up to three rows. A pass
        // uses up a candidate even when its race would be a fifth one and the row is dropped, so
        // the loop ends at the latest when the candidates run out.
        while (static_cast<int>(chosen[group].size()) < target + 1 && !candidates[group].empty()) {
            const int row = drawCandidate(candidates[group]);
            const int race = s_zombieOrder[row].race;
            if (races.count(race) != 0) {
                chosen[group].push_back(row);
            } else if (races.size() < RACE_LIMIT) {
                chosen[group].push_back(row);
                races.insert(race);
            }
        }
    }
    placeOrderRows(
        chosen, [&](int group) { return weights[group][difficulty]; }, races);
}

void BaseMission::chooseOrderRows(int level, OrderRows& chosen, OrderRows& candidates, std::set<int>& races,
                                  const DrawRow& draw) {
    bool unlockedHere = false;
    for (int row = 0; row < ZOMBIE_ORDER_COUNT; ++row) {
        const ZombieOrder& order = s_zombieOrder[row];
        // Of the rows that unlock at exactly this level only the first in table order is taken,
        // without a draw. At level 31 that is the green cool boy of group 1; the other level 31
        // rows become candidates at level 32.
        if (order.unlockLevel == level && !unlockedHere) {
            unlockedHere = true;
            chosen[order.group].push_back(row);
            races.insert(order.race);
        } else if (order.unlockLevel < level) {
            candidates[order.group].push_back(row);
        }
    }
    for (int group = 0; group < GROUP_COUNT; ++group) {
        if (candidates[group].empty() || !chosen[group].empty()) continue;
        const int row = draw(candidates[group]);
        chosen[group].push_back(row);
        races.insert(s_zombieOrder[row].race);
    }
}

void BaseMission::placeOrderRows(const OrderRows& chosen, const std::function<int(int group)>& weightOf,
                                 const std::set<int>& races) {
    // The order matters for _setPrototype, which presents the first unseen row it meets: a novelty
    // in a high group wins over one in a low group.
    for (int group = GROUP_COUNT - 1; group >= 0; --group) {
        const int weight = weightOf(group);
        if (chosen[group].empty() || weight <= 0) continue;
        // The weight is split evenly over the group's rows, then divided by the tier, so a higher
        // tier is rarer. With weight 60 and two rows of tier 1 and 3, the share is 30 and they get
        // 30 and 10 copies. Rounding up leaves a placed row at least one copy.
        const float share = static_cast<float>(weight) / static_cast<float>(chosen[group].size());
        for (int row : chosen[group])
            _setPrototype(row,
                          static_cast<int>(std::ceil(share / static_cast<float>(s_zombieOrder[row].tier))));
    }
    for (int race : races)
        m_zombieRaces.push_back(static_cast<ZombieRace>(race));
}

void BaseMission::_setPrototype(int row, int count) {
    if (row < 0 || row >= ZOMBIE_ORDER_COUNT) return;
    const ZombieOrder& order = s_zombieOrder[row];
    auto zombie = engine::RefPtr<BaseZombie>::adopt(
        new BaseZombie(order.race, order.ability, order.type, order.attackType));
    // Replaces the seed the constructor drew. It is set before the pushes and the copy below so
    // that both carry it.
    zombie->setRandomSeed(RandomManager::getMissionZombieNextInt(2048));
    _repeatPushPrototype(count, zombie.get());

    // Only one novelty is presented per mission. Later rows return here with their flags
    // untouched, so they can still count as new another time. The tests below stop at the first
    // hit too: an unseen nurse with the yellow ability marks the race alone and leaves yellow
    // unmarked.
    if (m_missionZombie) return;
    int newType = -1;
    if (firstSighting(order.race, 0, 0))
        newType = 0;
    else if (order.ability != ZA_NONE && firstSighting(0, order.ability, 0))
        newType = 1;
    else if (order.type != ZT_NORMAL && firstSighting(0, 0, order.type))
        newType = 2;
    if (newType < 0) return;
    m_newType = newType;
    // A separate copy, taken after _repeatPushPrototype has set the hit points, so it has the
    // mission's strength and later changes to it do not reach the pool.
    m_missionZombie = engine::RefPtr<BaseZombie>::adopt(new BaseZombie(*zombie));
}

void BaseMission::_repeatPushPrototype(int count, BaseZombie* zombie) {
    // The constructor worked out the hit points for difficulty 2 and the normal tuning; this
    // redoes them for the mission. The same object is then pushed count times, not a new copy for
    // each place.
    zombie->reinitData(m_missionLevel, m_difficulty, dynamic_cast<BattleMission*>(this) != nullptr);
    for (int i = 0; i < count; ++i)
        m_prototypes.emplace_back(zombie);
}
