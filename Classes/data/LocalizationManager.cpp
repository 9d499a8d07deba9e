#include "data/LocalizationManager.h"

const char* LocalizationManager::getLocalizedString(const std::string&) const {
    return nullptr;
}
