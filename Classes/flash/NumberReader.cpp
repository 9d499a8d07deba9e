/*
 * Parses numbers with std::from_chars, which ignores the locale but rejects the leading blanks and
 * '+' that atoi takes, so numberStart strips those first. Text after the number is ignored.
 */
#include "flash/NumberReader.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

namespace {

// The text from the number's first character: blanks and a '+' skipped. False when a second sign
// follows the '+', which atoi does not read either.
bool numberStart(std::string_view text, const char*& begin, const char*& end) {
    begin = text.data();
    end = text.data() + text.size();
    while (begin != end && (*begin == ' ' || (*begin >= '\t' && *begin <= '\r')))
        ++begin;
    if (begin != end && *begin == '+') {
        ++begin;
        if (begin != end && (*begin == '+' || *begin == '-')) return false;
    }
    return true;
}

}  // namespace

int NumberReader::toInt(std::string_view text) {
    const char* begin = nullptr;
    const char* end = nullptr;
    if (!numberStart(text, begin, end)) return 0;
    int value = 0;
    const auto result = std::from_chars(begin, end, value);
    // On overflow from_chars leaves value untouched, so the sign picks the limit: -9999999999
    // gives INT_MIN.
    if (result.ec == std::errc::result_out_of_range) return *begin == '-' ? INT_MIN : INT_MAX;
    return result.ec == std::errc() ? value : 0;
}

double NumberReader::toDouble(std::string_view text) {
    const char* begin = nullptr;
    const char* end = nullptr;
    if (!numberStart(text, begin, end)) return 0.0;
    double value = 0.0;
    // The general format reads decimals and exponents but no hexadecimal: 0x10 stops after the
    // first 0.
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    return result.ec == std::errc() ? value : 0.0;
}

float NumberReader::toFloat(std::string_view text) {
    return narrow(toDouble(text));
}

float NumberReader::narrow(double value) {
    // The cast is undefined for a finite double outside float's range, so 1e39 becomes 0; infinity
    // and NaN pass through.
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return 0.f;
    return static_cast<float>(value);
}
