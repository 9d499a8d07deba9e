// battle.dat: the tuning data of VS battles, read beside the pack's own game.dat, then every gun
// made from the VS tables.
#include <string>

#include "FuzzSupport.h"
#include "TuningFuzzSupport.h"
#include "data/GameData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool s_ready = (fuzz_support::setUpTuning(), GameData::initCopy(), true);
    (void)s_ready;

    fuzz_support::resetTuning(true);
    fuzz_support::writeFile(fuzz_support::tuningPackDir() + GameData::BATTLE_DATA_FILE, data, size);
    GameData::useJsonInit();
    fuzz_support::exerciseGuns();
    return 0;
}
