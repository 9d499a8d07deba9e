/*
 * Looks up menu texts and puts a number into them; format() is get() followed by formatText().
 */
#include "menu/MenuText.h"

#include "data/LocalizationManager.h"
#include "frame/Utils.h"

std::string MenuText::get(const std::string& key) {
    const char* text = LocalizationManager::getInstance()->getLocalizedString(key);
    return text ? std::string(text) : std::string();
}

std::string MenuText::format(const std::string& key, int value) {
    return formatText(get(key), value);
}

std::string MenuText::formatText(const std::string& text, int value) {
    std::string out;
    bool replaced = false;
    // One pass, copying whatever is not a known pair. With 5, "%d/%d 100%%" gives "5/%d 100%": the
    // second "%d" stays, and so would a lone "%" at the end.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size()) {
            if (text[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
            if (text[i + 1] == 'd' && !replaced) {
                out += Utils::itoa(value);
                replaced = true;
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}
