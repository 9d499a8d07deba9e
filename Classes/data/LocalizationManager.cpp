/*
 * Picks a language index once, at construction, from the device locale, then serves lookups from
 * two tables that are loaded separately, each when first asked for.
 */
#include "data/LocalizationManager.h"

#include "frame/Utils.h"

const char* const LocalizationManager::LOCALE_DIRS[LANGUAGE_COUNT] = {
    "Resources.en/strings.xml",
    "Resources.en/strings.xml",
    "Resources.en/strings.xml",
};

LocalizationManager::LocalizationManager() : m_languageIndex(languageIndexOf(Utils::getLocale())) {}

int LocalizationManager::languageIndexOf(const std::string& locale) {
    // A locale shorter than two characters, even an empty one, simply compares unequal and gives
    // 0.
    if (locale.compare(0, 2, "zh") != 0) return 0;
    // Region or script decides: "zh_TW" and "zh-Hant" give 2, "zh_CN" gives 1.
    return locale.find("TW") != std::string::npos || locale.find("Hant") != std::string::npos ? 2 : 1;
}

void LocalizationManager::loadLocalizationMap() {
    m_strings.loadFile(LOCALE_DIRS[m_languageIndex]);
}

void LocalizationManager::loadForbiddenNamesMap() {
    m_forbidden.loadFile(FORBIDDEN_NAMES_FILE);
}

const char* LocalizationManager::getLocalizedString(const std::string& key) {
    if (!m_strings.isLoaded()) loadLocalizationMap();
    return m_strings.find(key);
}

const char* LocalizationManager::getForbiddenNamesStr() {
    if (!m_forbidden.isLoaded()) loadForbiddenNamesMap();
    return m_forbidden.find(FORBIDDEN_NAMES_KEY);
}
