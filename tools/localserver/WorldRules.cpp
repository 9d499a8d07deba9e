/*
 * Accepts or refuses a player name by its form and an optional list.
 */
#include "tools/localserver/WorldRules.h"

#include <algorithm>

#include "tools/localserver/Utf8.h"

namespace localserver {

bool WorldRules::isNameAcceptable(const std::string& name, const std::vector<std::string>* forbidden) {
    // Validity comes before length, because Utf8::length counts characters correctly only in valid
    // text.
    if (name.empty() || !Utf8::isValid(name) || Utf8::length(name) > NAME_LENGTH) return false;
    return !forbidden || std::find(forbidden->begin(), forbidden->end(), name) == forbidden->end();
}

}  // namespace localserver
