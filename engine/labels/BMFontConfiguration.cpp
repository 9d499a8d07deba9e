/*
 * Turns the text of a .fnt file into lookup tables in two passes. The first reads line by line:
 * fieldsOf splits a line into key=value pairs, LineFields converts them to numbers, and parse
 * stores metrics and kerning at once but keeps pages and glyphs in local containers. The second
 * runs after the last line, when the page count is known: it builds the page list in id order and
 * then admits the glyphs whose page exists. The first error ends the work and parse returns null.
 * After that, glyph and kerning are plain lookups in maps that no other method here changes.
 */
#include "engine/labels/BMFontConfiguration.h"

#include <cerrno>
#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/base/Log.h"

namespace engine {

namespace {
const char* const LOG_TAG = "BMFont";

// Packs an ordered pair into one map key, the first character in the upper 32 bits. 'A' (0x41)
// before 'V' (0x56) gives 0x0000004100000056, while 'V' before 'A' gives a different key, so
// kerning depends on the order.
uint64_t pairKey(char32_t first, char32_t second) {
    return (static_cast<uint64_t>(first) << 32) | second;
}

// The key=value pairs of one line; values may be quoted (and then hold spaces).
std::map<std::string, std::string> fieldsOf(const std::string& line, std::size_t from) {
    std::map<std::string, std::string> fields;
    std::size_t i = from;
    const std::size_t n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        std::size_t keyStart = i;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t')
            ++i;
        std::string key = line.substr(keyStart, i - keyStart);
        if (i >= n || line[i] != '=') continue;  // a bare word: no value
        ++i;
        std::string value;
        if (i < n && line[i] == '"') {
            // A quote that is never closed takes the rest of the line as its value, and the scan
            // ends there.
            const std::size_t close = line.find('"', i + 1);
            const std::size_t end = close == std::string::npos ? n : close;
            value = line.substr(i + 1, end - i - 1);
            i = close == std::string::npos ? n : close + 1;
        } else {
            std::size_t valueStart = i;
            while (i < n && line[i] != ' ' && line[i] != '\t')
                ++i;
            value = line.substr(valueStart, i - valueStart);
        }
        // A stray '=' with no key before it is still consumed along with its value, so the loop
        // moves on, but nothing is stored.
        if (!key.empty()) fields[key] = value;
    }
    return fields;
}

// The fields of one line together with its number, so that a failed conversion can say where it
// happened.
class LineFields {
public:
    LineFields(std::map<std::string, std::string> fields, int lineNumber)
        : m_fields(std::move(fields)), m_lineNumber(lineNumber) {}

    bool has(const char* key) const { return m_fields.count(key) != 0; }
    const std::string& text(const char* key) const {
        // A static string, so the returned reference stays valid when the key is missing. A
        // missing field and an empty one look the same to the caller.
        static const std::string s_empty;
        auto it = m_fields.find(key);
        return it == m_fields.end() ? s_empty : it->second;
    }
    // A whole number; false with an error naming the line when the field is missing or malformed.
    bool integer(const char* key, long& out, std::string& error) const {
        auto it = m_fields.find(key);
        if (it == m_fields.end()) {
            error = "line " + std::to_string(m_lineNumber) + ": no " + key;
            return false;
        }
        const char* begin = it->second.c_str();
        char* end = nullptr;
        // strtol reports overflow only through errno and does not clear it on success, so an older
        // ERANGE would otherwise be taken for this call's.
        errno = 0;
        out = std::strtol(begin, &end, 10);
        // Three ways to be malformed: no digits at all, something after the digits ("12px",
        // "3.5"), or a number too large for long. Negative numbers pass; range checks are left to
        // parse.
        if (end == begin || *end != '\0' || errno == ERANGE) {
            error = "line " + std::to_string(m_lineNumber) + ": bad " + key + " \"" + it->second + "\"";
            return false;
        }
        return true;
    }
    // Only a missing field gets the fallback. One that is present but malformed is still an error.
    bool integerOr(const char* key, long fallback, long& out, std::string& error) const {
        if (!has(key)) {
            out = fallback;
            return true;
        }
        return integer(key, out, error);
    }

private:
    std::map<std::string, std::string> m_fields;
    int m_lineNumber;
};

// Keeps the trailing slash so that a file name can be appended directly: "fonts/a.fnt" gives
// "fonts/", and "a.fnt" gives an empty string.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
}  // namespace

std::unique_ptr<BMFontConfiguration> BMFontConfiguration::parse(const std::string& text,
                                                                const std::string& fntPath,
                                                                std::string* errorOut) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<BMFontConfiguration> font(new BMFontConfiguration());
    font->m_fntPath = fntPath;
    std::string error;
    bool haveCommon = false;
    // -1 stands for a count not given; it is replaced by the number of page lines after the loop.
    long pageCount = -1;
    std::map<long, std::string> pages;
    std::vector<std::pair<char32_t, BMFontGlyph>> glyphs;

    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    while (error.empty() && std::getline(in, line)) {
        ++lineNumber;
        // getline splits at '\n' only. With CRLF text the '\r' would stick to the last value of
        // the line and integer would reject it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t tagStart = line.find_first_not_of(" \t");
        if (tagStart == std::string::npos) continue;
        const std::size_t tagEnd = line.find_first_of(" \t", tagStart);
        const std::string tag =
            line.substr(tagStart, tagEnd == std::string::npos ? tagEnd : tagEnd - tagStart);
        if (tag != "common" && tag != "page" && tag != "char" && tag != "kerning") continue;
        const LineFields fields(fieldsOf(line, tagEnd == std::string::npos ? line.size() : tagEnd),
                                lineNumber);

        if (tag == "common") {
            long lineHeight, base, scaleW, scaleH, count;
            // The chain stops at the first bad field, so `error` names that one. The break leaves
            // the reading loop, and the check after it returns null.
            if (!fields.integer("lineHeight", lineHeight, error) ||
                !fields.integerOr("base", 0, base, error) || !fields.integerOr("scaleW", 0, scaleW, error) ||
                !fields.integerOr("scaleH", 0, scaleH, error) || !fields.integerOr("pages", -1, count, error))
                break;
            if (lineHeight <= 0) {
                error = "line " + std::to_string(lineNumber) + ": lineHeight must be positive";
                break;
            }
            font->m_lineHeight = static_cast<float>(lineHeight);
            font->m_base = static_cast<float>(base);
            font->m_scaleW = static_cast<int>(scaleW);
            font->m_scaleH = static_cast<int>(scaleH);
            pageCount = count;
            haveCommon = true;
        } else if (tag == "page") {
            long id;
            if (!fields.integer("id", id, error)) break;
            if (id < 0 || fields.text("file").empty()) {
                error = "line " + std::to_string(lineNumber) + ": bad page";
                break;
            }
            pages[id] = fields.text("file");
        } else if (tag == "char") {
            long id, x, y, width, height, xoffset, yoffset, xadvance, page;
            if (!fields.integer("id", id, error) || !fields.integer("x", x, error) ||
                !fields.integer("y", y, error) || !fields.integer("width", width, error) ||
                !fields.integer("height", height, error) || !fields.integerOr("xoffset", 0, xoffset, error) ||
                !fields.integerOr("yoffset", 0, yoffset, error) ||
                !fields.integer("xadvance", xadvance, error) || !fields.integerOr("page", 0, page, error))
                break;
            // Numbers that parse but make no sense cost only this character, whereas a missing or
            // malformed field above fails the whole font.
            if (id < 0 || id > 0x10FFFF || width < 0 || height < 0 || x < 0 || y < 0 || page < 0) {
                log(LOG_TAG, "%s line %d: character skipped, bad values", fntPath.c_str(), lineNumber);
                continue;
            }
            BMFontGlyph glyph;
            glyph.rect = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                              static_cast<float>(height));
            glyph.xOffset = static_cast<float>(xoffset);
            glyph.yOffset = static_cast<float>(yoffset);
            glyph.xAdvance = static_cast<float>(xadvance);
            glyph.page = static_cast<int>(page);
            // Held back until the end because a char line may come before the page count is known.
            glyphs.emplace_back(static_cast<char32_t>(id), glyph);
        } else {  // kerning
            long first, second, amount;
            if (!fields.integer("first", first, error) || !fields.integer("second", second, error) ||
                !fields.integer("amount", amount, error))
                break;
            if (first < 0 || second < 0) continue;
            font->m_kerning[pairKey(static_cast<char32_t>(first), static_cast<char32_t>(second))] =
                static_cast<float>(amount);
        }
    }

    if (error.empty() && !haveCommon) error = "no common line";
    if (error.empty() && pages.empty()) error = "no page";
    if (error.empty()) {
        // Without a usable count, the ids must run from 0 without a gap. Pages 0 and 2 give a
        // count of 2, and the loop then fails on page 1. With a count given, pages at or beyond it
        // are ignored.
        if (pageCount <= 0) pageCount = static_cast<long>(pages.size());
        for (long id = 0; id < pageCount && error.empty(); ++id) {
            auto it = pages.find(id);
            if (it == pages.end()) {
                error = "page " + std::to_string(id) + " has no file";
                break;
            }
            const std::string& file = it->second;
            // front() needs a non-empty name, which the page branch has already ensured. A name
            // starting with '/' is taken as absolute.
            font->m_pageFiles.push_back(file.front() == '/' ? file : folderOf(fntPath) + file);
        }
    }
    if (!error.empty()) {
        if (errorOut) *errorOut = error;
        return nullptr;
    }

    for (const auto& [id, glyph] : glyphs) {
        if (glyph.page >= pageCount) {
            log(LOG_TAG, "%s: character %u skipped, it is on page %d of %ld", fntPath.c_str(),
                static_cast<unsigned>(id), glyph.page, pageCount);
            continue;
        }
        // If an id occurs twice, the later accepted line replaces the earlier one.
        font->m_glyphs[id] = glyph;
    }
    return font;
}

// The pointer refers into the font's own map, so it must not outlive the configuration.
const BMFontGlyph* BMFontConfiguration::glyph(char32_t codePoint) const {
    auto it = m_glyphs.find(codePoint);
    return it == m_glyphs.end() ? nullptr : &it->second;
}

float BMFontConfiguration::kerning(char32_t first, char32_t second) const {
    auto it = m_kerning.find(pairKey(first, second));
    return it == m_kerning.end() ? 0.f : it->second;
}

}  // namespace engine
