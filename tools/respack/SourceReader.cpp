/*
 * Splits catalogue text into lines of fields and converts fields to numbers within a range. read
 * loads a file and passes its text to parse, which goes through each line character by character,
 * tracking whether it is in a field and in quotes. Each SourceLine keeps its file name and number,
 * so whoever finds a mistake later can report its place through fail.
 */
#include "tools/respack/SourceReader.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace respack {

std::string SourceLine::where() const {
    return file + ":" + std::to_string(number);
}

void SourceLine::fail(const std::string& message) const {
    throw SourceError(where() + ": " + message);
}

int SourceLine::parseInt(const std::string& text, const char* what, int min, int max) const {
    // strtol sets errno on overflow but never clears it, so an old value would look like an error.
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    // Empty text needs its own test, since strtol stops right at its end and returns 0. For "12x"
    // end points at the x and the text is refused.
    if (text.empty() || *end != '\0' || errno != 0 || value < min || value > max) {
        fail(std::string(what) + " must be a whole number from " + std::to_string(min) + " to " +
             std::to_string(max) + ", not '" + text + "'");
    }
    return static_cast<int>(value);
}

double SourceLine::parseNumber(const std::string& text, const char* what, double min, double max) const {
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // strtod accepts "inf" and "nan", and a NaN would pass both range comparisons, hence isfinite.
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value < min || value > max) {
        // A stream prints 0.001 where std::to_string would give 0.001000.
        std::ostringstream range;
        range << min << " to " << max;
        fail(std::string(what) + " must be a number from " + range.str() + ", not '" + text + "'");
    }
    return value;
}

int SourceLine::intField(std::size_t index, const char* what, int min, int max) const {
    // at throws std::out_of_range for a missing field, without file and line, so check the number
    // of fields first.
    return parseInt(fields.at(index), what, min, max);
}

double SourceLine::numberField(std::size_t index, const char* what, double min, double max) const {
    return parseNumber(fields.at(index), what, min, max);
}

namespace {

// '\r' counts as blank because read opens files in binary mode, which keeps Windows line ends.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

std::vector<SourceLine> SourceReader::parse(const std::string& text, const std::string& fileName) {
    std::vector<SourceLine> lines;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counts skipped lines too, so the number matches the file.
        ++number;
        SourceLine line{fileName, number, {}};
        std::string field;
        bool inField = false;
        bool quoted = false;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            const char c = raw[i];
            if (quoted) {
                if (c == '"') {
                    quoted = false;
                } else {
                    field += c;
                }
            } else if (c == '"') {
                quoted = true;
                // Set by the quote itself, so "" gives an empty field. Quotes may also sit inside
                // a word: ab"c d"e becomes the one field abc de.
                inField = true;
            } else if (c == '#' && !inField && (i + 1 == raw.size() || isBlank(raw[i + 1]))) {
                break;
            } else if (isBlank(c)) {
                if (inField) line.fields.push_back(field);
                field.clear();
                inField = false;
            } else {
                field += c;
                inField = true;
            }
        }
        if (quoted) line.fail("unterminated quote");
        // The last field has no blank after it to end it.
        if (inField) line.fields.push_back(field);
        if (!line.fields.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<SourceLine> SourceReader::read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Tells a missing file, which is allowed, from one that exists but cannot be opened.
        if (!std::filesystem::exists(path)) return {};
        throw SourceError(path.string() + ": cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), path.string());
}

}  // namespace respack
