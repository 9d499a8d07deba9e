#include "menu/MenuText.h"

#include "data/LocalizationManager.h"
#include "data/LocalizedText.h"

std::string MenuText::get(const std::string& key) {
    const char* text = LocalizationManager::getInstance()->getLocalizedString(key);
    return text ? std::string(text) : std::string();
}

std::string MenuText::format(const std::string& key, int value) {
    return formatText(get(key), value);
}

std::string MenuText::formatText(const std::string& text, int value) {
    return LocalizedText::fill(text, value);
}
