// What the benchmarks that put zombies on a stage of their own share: a quiet mission, the races
// that walk, the pack's atlases and an even hit-point table.
#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "battle/BaseMission.h"
#include "battle/ZombieAssembly.h"
#include "engine/textures/SpriteFrameCache.h"

namespace bench {

const ZombieRace WALKERS[] = {ZR_NURSE,      ZR_PUMPKIN_GIRL, ZR_PIT_DOG,  ZR_COOL_BOY, ZR_COWBOY,
                              ZR_HAMMER_MAN, ZR_SHIELD,       ZR_MALE_GUN, ZR_CROW};

// A mission that asks for nothing: the zombies are put in by hand.
class QuietMission : public BaseMission {
public:
    int getMissionTypeLevel() const override { return 1; }
    int getProcessTotal() override { return 0; }
    int getProcessComplete() override { return 0; }
    void onTick() override {}
};

// The given atlases, then every race's.
inline void loadZombieAtlases(std::initializer_list<const char*> atlases) {
    auto* frames = engine::SpriteFrameCache::getInstance();
    for (const char* atlas : atlases)
        frames->addSpriteFramesWithFile(atlas);
    for (int race = 0; race < ZR_COUNT; ++race)
        for (int k = 1; k <= ZOMBIE_PLIST_NUMBER[race]; ++k)
            frames->addSpriteFramesWithFile(std::string("Images/zombies/") + ZOMBIE_NAMES[race] + "/" +
                                            std::to_string(k) + ".plist");
}

// 100 hit points for every race at every level.
inline void setEvenZombieHp() {
    nlohmann::json tuning;
    for (const char* name : ZOMBIE_NAMES)
        tuning["zombie_hp_base"][name] = 100;
    tuning["zombie_hp_grow_scale"] = nlohmann::json::array({{{"start", 1}, {"rate_scale", 0}}});
    BaseZombie::initHp(tuning, false);
}

}  // namespace bench
