// The XML string tables: the UI strings and the forbidden names.
#include <string>

#include "FuzzSupport.h"
#include "data/LocalizationManager.h"
#include "data/XmlStringTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool s_ready = (fuzz_support::quietLogs(), true);
    (void)s_ready;
    XmlStringTable table;
    if (table.loadText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.xml")) {
        table.find(LocalizationManager::FORBIDDEN_NAMES_KEY);
        table.find("gun_name_01");
        table.find("");
    }
    return 0;
}
