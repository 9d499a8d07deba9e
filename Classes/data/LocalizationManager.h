#pragma once

#include <string>

#include "data/XmlStringTable.h"

// The UI string table and the forbidden-names list, each read on first use from an XML file of
// the resource pack. Every text the player sees is looked up here by key.
class LocalizationManager {
public:
    static constexpr int LANGUAGE_COUNT = 3;
    // One strings file per language index; every language reads the English one for now.
    static const char* const LOCALE_DIRS[LANGUAGE_COUNT];
    static constexpr const char* FORBIDDEN_NAMES_FILE = "Resources.zh/ForbiddenNames.xml";
    static constexpr const char* FORBIDDEN_NAMES_KEY = "forbidden_names";

    static LocalizationManager* getInstance() {
        static LocalizationManager s_instance;
        return &s_instance;
    }

    // The text of the key, or null when the table has none; valid for the life of the process.
    const char* getLocalizedString(const std::string& key);
    // The comma-separated forbidden names, or null.
    const char* getForbiddenNamesStr();
    // 0, 1 or 2: which entry of LOCALE_DIRS is read.
    int getLocalizationType() const { return m_languageIndex; }

    // The language index of a device locale ("zh_TW" 2, other "zh" 1, anything else 0).
    static int languageIndexOf(const std::string& locale);

private:
    LocalizationManager();
    void loadLocalizationMap();
    void loadForbiddenNamesMap();

    int m_languageIndex = 0;
    XmlStringTable m_strings;
    XmlStringTable m_forbidden;
};
