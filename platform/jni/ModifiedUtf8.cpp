#include "platform/jni/ModifiedUtf8.h"

#include <cstdint>

namespace platform {

namespace {
constexpr char32_t REPLACEMENT = 0xFFFD;

void append3(std::string& out, char32_t c) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
}

void appendStandard(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        append3(out, c);
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Decodes one sequence of 1 to 4 bytes at `pos` (advanced past it) as UTF-8 would, without the
// checks that differ between the two encodings (overlong C0 80, surrogates): the callers make
// those. Returns REPLACEMENT and advances one byte for a malformed sequence.
char32_t decode(const std::string& text, std::size_t& pos, int& length) {
    const auto b0 = static_cast<unsigned char>(text[pos]);
    int extra;
    char32_t c;
    if (b0 < 0x80) {
        extra = 0;
        c = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        c = b0 & 0x07;
    } else {
        ++pos;
        length = 1;
        return REPLACEMENT;
    }
    if (pos + static_cast<std::size_t>(extra) >= text.size()) {
        ++pos;
        length = 1;
        return REPLACEMENT;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if (!isContinuation(b)) {
            ++pos;
            length = 1;
            return REPLACEMENT;
        }
        c = (c << 6) | (b & 0x3F);
    }
    pos += extra + 1;
    length = extra + 1;
    return c;
}

bool isSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// The shortest length of the standard encoding of c.
int standardLength(char32_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}
}  // namespace

std::string toModifiedUtf8(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        int length = 0;
        char32_t c = decode(utf8, pos, length);
        if (c != REPLACEMENT || length != 1) {
            // Standard UTF-8 forbids overlong forms, surrogates and values past U+10FFFF.
            if (length != standardLength(c) || isSurrogate(c) || c > 0x10FFFF) c = REPLACEMENT;
        }
        if (c == 0) {
            out.push_back(static_cast<char>(0xC0));
            out.push_back(static_cast<char>(0x80));
        } else if (c >= 0x10000) {
            const char32_t v = c - 0x10000;
            append3(out, 0xD800 + (v >> 10));
            append3(out, 0xDC00 + (v & 0x3FF));
        } else {
            appendStandard(out, c);
        }
    }
    return out;
}

std::string fromModifiedUtf8(const std::string& modified) {
    std::string out;
    out.reserve(modified.size());
    std::size_t pos = 0;
    while (pos < modified.size()) {
        int length = 0;
        char32_t c = decode(modified, pos, length);
        if (c == 0 && length == 2) {
            out.push_back('\0');  // the JVM's form of NUL
            continue;
        }
        if (length == 4 || (length != standardLength(c) && c != REPLACEMENT)) c = REPLACEMENT;
        if (c >= 0xD800 && c <= 0xDBFF) {
            // A high surrogate joins the low one that should follow it.
            std::size_t next = pos;
            int nextLength = 0;
            const char32_t low = next < modified.size() ? decode(modified, next, nextLength) : 0;
            if (nextLength == 3 && low >= 0xDC00 && low <= 0xDFFF) {
                pos = next;
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            } else {
                c = REPLACEMENT;
            }
        } else if (isSurrogate(c)) {
            c = REPLACEMENT;  // a low surrogate without its high one
        }
        appendStandard(out, c);
    }
    return out;
}

}  // namespace platform
