// The atlases and outline files a battle loads for its zombies.
#include <string>

#include "battle/AreaMapCache.h"
#include "battle/BaseMission.h"
#include "battle/view/ZombieView.h"
#include "data/GameData.h"

// Only appends the names, Images/effect/1.plist to 3.plist; nothing is loaded here.
void ZombieView::preloadExtResource(std::vector<std::string>& names) {
    for (int k = 1; k <= 3; ++k)
        names.push_back("Images/effect/" + std::to_string(k) + ".plist");
}

void ZombieView::preloadMap(int race) {
    // The race indexes the name table, so a value outside it is ignored.
    if (race < 0 || race >= ZR_COUNT) return;
    AreaMapCache::loadFile(std::string("Images/zombies/") + ZOMBIE_NAMES[race] + "/" + ZOMBIE_NAMES[race] +
                           ".map");
}

// Appends the atlases of each stage's image race, which may be another race than the one asked
// for. Stages sharing an image repeat its names: two atlases used by four stages give eight
// entries.
void ZombieView::preloadResource(int race, std::vector<std::string>& names) {
    if (race < 0 || race >= ZR_COUNT) return;
    for (int stage = 0; stage < ZBAS_COUNT; ++stage) {
        const int image = ASSEMBLE_IMAGE_TABLE[race][stage];
        const std::string pattern = std::string("Images/zombies/") + ZOMBIE_NAMES[image] + "/";
        for (int k = 1; k <= ZOMBIE_PLIST_NUMBER[image]; ++k)
            names.push_back(pattern + std::to_string(k) + ".plist");
        // Unlike the atlases, the outlines are loaded at once, for the image race, whose frames
        // they describe.
        if (stage == ZBAS_MOVE || stage == ZBAS_ATTACK) preloadMap(image);
    }
}

void ZombieView::preloadResourceList(std::vector<std::string>& names) {
    preloadExtResource(names);
    const BaseMission* mission = GameData::getCurrentMission();
    // Without a current mission the list still holds the effects, the grenade and the box.
    if (mission) {
        for (ZombieRace race : mission->getZombieRaces()) {
            preloadResource(race, names);
            // A thrower's brick or bomb.
            if (race == ZR_COOL_BOY_BRICK) preloadResource(ZR_OBJECT_BRICK, names);
            if (race == ZR_COOL_BOY_BOMB) preloadResource(ZR_OBJECT_BOMB, names);
        }
        // A boss mission's boss, or the VS battle's.
        if (mission->getBossRace() >= 0) preloadResource(mission->getBossRace(), names);
    }
    // Added whatever the mission lists, so neither depends on its races.
    preloadResource(ZR_OBJECT_GRENADE, names);
    preloadResource(ZR_OBJECT_BOX, names);
}
