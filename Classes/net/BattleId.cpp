/*
 * Accepts an id by length first, then byte by byte: "a-1_B" passes, while "", "a/b" and 65 letters
 * fail.
 */
#include "net/BattleId.h"

bool BattleId::isValid(const std::string& id) {
    if (id.empty() || id.size() > MAX_LENGTH) return false;
    for (char c : id) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_';
        if (!plain) return false;
    }
    return true;
}
