#pragma once

#include <string>

// The tuning data's setting for the fuzz targets of game.dat, battle.dat and the server's updates:
// the generated pack on the search path behind a scratch pack folder that a target writes its
// game.dat or battle.dat into, a scratch writable folder, and the tables emptied as in a new
// process.
namespace fuzz_support {

// The scratch pack folder (in front of the generated pack on the search path).
const std::string& tuningPackDir();
// Once per process: folders, settings, quiet logs.
void setUpTuning();
// Empties every tuning table and the load flags; battle.dat counts as read unless `rereadBattle`.
void resetTuning(bool rereadBattle);
// The salt game.dat is signed with.
const std::string& tuningSalt();
// Makes every gun of the loaded tables and reads each of its numbers, as the shop and the battle do.
void exerciseGuns();

}  // namespace fuzz_support
