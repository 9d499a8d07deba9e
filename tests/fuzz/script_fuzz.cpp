// Runner scripts (desktop/Script).
#include <string>

#include "FuzzSupport.h"
#include "desktop/Script.h"

// Parses each input into a fresh Script; the script is not run and the outcome is ignored.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Script script;
    std::string error;
    Script::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt", script, error);
    return 0;
}
