/*
 * Looks up texts by key and puts one number into them without letting the text dictate what
 * snprintf reads. Each format text is first cut by parse into literal pieces and a single
 * conversion checked against the value's type. Only that conversion reaches snprintf, and a text
 * that fails the check is returned as it stands.
 */
#include "data/LocalizedText.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "data/LocalizationManager.h"

namespace {

enum class Kind { INTEGER, DOUBLE };
constexpr std::size_t MAX_DIGITS = 2;

// A format text cut at its conversions: the literal pieces ("%%" already made "%") and the one
// conversion's own text.
struct Parsed {
    bool ok = false;
    std::string before;
    std::string conversion;
    std::string after;
};

bool isConversionOf(char c, Kind kind) {
    if (kind == Kind::INTEGER) return c == 'd' || c == 'i';
    // strchr also finds the terminating zero of its list, so a '\0' in the text must be ruled out
    // first.
    return c != '\0' && std::strchr("fFeEgG", c) != nullptr;
}

Parsed parse(const std::string& text, Kind kind) {
    Parsed parsed;
    // Literal characters go to `before` until the conversion is found, then to `after`.
    std::string* piece = &parsed.before;
    int conversions = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            *piece += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%') {
            *piece += '%';
            ++i;
            continue;
        }
        // Flags, then a width and a precision of at most two digits each (a '*' would read a
        // second argument, a long width would make a huge text).
        std::size_t j = i + 1;
        while (j < text.size() && text[j] != '\0' && std::strchr("-+ #0", text[j]))
            ++j;
        const auto digits = [&text, &j] {
            std::size_t n = 0;
            while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
                ++j;
                ++n;
            }
            return n;
        };
        if (digits() > MAX_DIGITS) return Parsed();
        if (j < text.size() && text[j] == '.') {
            ++j;
            if (digits() > MAX_DIGITS) return Parsed();
        }
        // Length modifiers fail here too: "%ld" stops at 'l', which is no conversion for a plain
        // int.
        if (j >= text.size() || !isConversionOf(text[j], kind)) return Parsed();
        if (++conversions > 1) return Parsed();
        parsed.conversion = text.substr(i, j - i + 1);
        piece = &parsed.after;
        // The loop's own increment then steps past the conversion letter.
        i = j;
    }
    parsed.ok = conversions == 1;
    return parsed;
}

template <class T>
std::string fillWith(const std::string& text, Kind kind, T value) {
    const Parsed parsed = parse(text, kind);
    // The original text comes back here, so a "%%" in it stays doubled.
    if (!parsed.ok) return text;
    // The conversion alone, checked above to take exactly one value of this type.
    std::vector<char> out(64);
    int written = std::snprintf(out.data(), out.size(), parsed.conversion.c_str(), value);
    if (written < 0) return text;
    // `written` leaves out the terminator, so a result of exactly 64 characters already needs the
    // larger buffer. A "%f" of a huge double can run to over 300 characters.
    if (static_cast<std::size_t>(written) >= out.size()) {
        out.resize(static_cast<std::size_t>(written) + 1);
        std::snprintf(out.data(), out.size(), parsed.conversion.c_str(), value);
    }
    // With 7, "Wave %02d: 100%%" is joined from "Wave ", "07" and ": 100%".
    return parsed.before + out.data() + parsed.after;
}

}  // namespace

std::string LocalizedText::get(const std::string& key) {
    const char* text = LocalizationManager::getInstance()->getLocalizedString(key);
    // A missing key yields the key itself, which `format` then treats as the text to fill.
    return text ? std::string(text) : key;
}

std::string LocalizedText::format(const std::string& key, int value) {
    return fill(get(key), value);
}

std::string LocalizedText::format(const std::string& key, double value) {
    return fill(get(key), value);
}

std::string LocalizedText::fill(const std::string& text, int value) {
    return fillWith(text, Kind::INTEGER, value);
}

std::string LocalizedText::fill(const std::string& text, double value) {
    return fillWith(text, Kind::DOUBLE, value);
}

bool LocalizedText::holdsOneInteger(const std::string& text) {
    return parse(text, Kind::INTEGER).ok;
}

bool LocalizedText::holdsOneDouble(const std::string& text) {
    return parse(text, Kind::DOUBLE).ok;
}
