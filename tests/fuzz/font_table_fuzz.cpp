// The pack's font list (Font/fonts.json), which turns TrueType font names into files.
#include <string>

#include "FuzzSupport.h"
#include "engine/labels/FontTable.h"
#include "frame/engine/FontTableLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool s_ready = (fuzz_support::quietLogs(), true);
    (void)s_ready;
    FontTableLoader::loadText(std::string(reinterpret_cast<const char*>(data), size));
    engine::FontTable::getInstance()->pathForName("Arial");
    engine::FontTable::getInstance()->reset();
    return 0;
}
