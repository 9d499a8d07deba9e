// The tuning data the game server sends as an update: applied, stored as the signed private copy,
// and loaded again from it as the caller does next.
#include <string>

#include "FuzzSupport.h"
#include "TuningFuzzSupport.h"
#include "data/GameData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool s_ready = (fuzz_support::setUpTuning(), true);
    (void)s_ready;
    const std::string text(reinterpret_cast<const char*>(data), size);

    fuzz_support::resetTuning(false);
    GameData::initCopy();  // the pack's game.dat as the private copy
    GameData::s_pkgName = "com.varnholde.brindlecaskorn";
    GameData::onUpdateDone(text);
    GameData::useJsonInit();
    fuzz_support::exerciseGuns();
    return 0;
}
