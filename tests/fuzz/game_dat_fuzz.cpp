// game.dat: the tuning data as the game reads its private copy (the input is signed here with the
// pack's salt, so the digest test lets it through), then every gun made from the tables.
#include <string>

#include "FuzzSupport.h"
#include "TuningFuzzSupport.h"
#include "data/GameData.h"
#include "data/TuningDataSigner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool s_ready = (fuzz_support::setUpTuning(), true);
    (void)s_ready;
    const std::string text(reinterpret_cast<const char*>(data), size);

    TuningDataSigner::verify(text, fuzz_support::tuningSalt());  // the raw bytes as a signed file
    fuzz_support::resetTuning(false);
    fuzz_support::writeFile(fuzz_support::tuningPackDir() + GameData::GAME_DATA_FILE,
                            TuningDataSigner::sign(text, fuzz_support::tuningSalt()));
    GameData::initCopy();
    GameData::useJsonInit();
    fuzz_support::exerciseGuns();
    return 0;
}
