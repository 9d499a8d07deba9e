#include "flash/Position.h"

#include "flash/NumberReader.h"

namespace {

// The first two comma-separated parts as reals; false when there are fewer than two (the first is
// still read then).
bool readPair(std::string_view text, float& first, float& second) {
    const std::size_t comma = text.find(',');
    first = NumberReader::toFloat(text.substr(0, comma));
    if (comma == std::string_view::npos) return false;
    const std::string_view rest = text.substr(comma + 1);
    second = NumberReader::toFloat(rest.substr(0, rest.find(',')));
    return true;
}

}  // namespace

void Position::initAttr(std::string_view name, std::string_view value) {
    if (name == "x") {
        x = NumberReader::toFloat(value);
    } else if (name == "y") {
        y = NumberReader::toFloat(value);
    } else if (name == "scale") {
        if (!readPair(value, scaleX, scaleY)) m_shortPair = "scale";
    } else if (name == "center") {
        if (!readPair(value, centerX, centerY)) m_shortPair = "center";
    } else if (name == "rotation") {
        rotation = NumberReader::narrow(NumberReader::toDouble(value) / 3.141592653589793 * 180.0);
    }
}
