// The desktop host's preference file, read at start-up; a file that cannot be used is moved aside.
#include <string>

#include "FuzzSupport.h"
#include "platform/desktop/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool s_ready = (fuzz_support::quietLogs(), true);
    (void)s_ready;
    const std::string path = fuzz_support::scratchDir() + "preferences.json";
    fuzz_support::writeFile(path, data, size);
    {
        platform::PreferenceStore store(path);
        store.getBool("prefs_key_music", false);
        store.getInt("prefs_key_coin", 0);
        store.getFloat("prefs_key_gun_overheat_1", 0.f);
        store.getString("prefs_key_player_name", "");
        store.getSecureString("prefs_key_password", "");
    }
    fuzz_support::removeScratchFiles("preferences.json");
    return 0;
}
