#pragma once

#include <string>

// The UI string table.
class LocalizationManager {
public:
    static LocalizationManager* getInstance() {
        static LocalizationManager s_instance;
        return &s_instance;
    }

    // The text of the key, or null when the table has no such key.
    const char* getLocalizedString(const std::string& key) const;
};
