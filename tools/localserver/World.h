#pragma once

#include <memory>
#include <string>

#include "tools/localserver/Database.h"

namespace localserver {

class Clock;
class WorldSeed;

// The stored world: one SQLite file in the store folder, its schema made on first open, and a
// fresh store filled from the seed. WAL journal with full syncs: a batch that was answered is on
// disk, and a process killed at any moment leaves the world as before or after each batch.
class World {
public:
    static constexpr const char* FILE_NAME = "world.sqlite";

    // Opens `<storeDir>/world.sqlite`, making the folder and the file when missing; a store that
    // was never seeded is seeded (a null seed leaves it empty). Throws DatabaseError.
    World(const std::string& storeDir, const WorldSeed* seed, const Clock& clock);

    Database& db() { return m_db; }
    // A setting kept with the world (weekly rewards, greeting players), "" when absent.
    std::string meta(const std::string& key);

private:
    void createSchema();

    Database m_db;
};

}  // namespace localserver
