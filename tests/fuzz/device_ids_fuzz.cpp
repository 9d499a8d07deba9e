// The desktop host's device identifier file, read at start-up (new identifiers replace a bad one).
#include <string>

#include "FuzzSupport.h"
#include "platform/desktop/DeviceIdentity.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool s_ready = (fuzz_support::quietLogs(), true);
    (void)s_ready;
    const std::string path = fuzz_support::scratchDir() + "device.json";
    fuzz_support::writeFile(path, data, size);
    platform::DeviceIdentity::loadOrCreate(path);
    fuzz_support::removeScratchFiles("device.json");
    return 0;
}
