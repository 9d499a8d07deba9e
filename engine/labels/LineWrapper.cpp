#include "engine/labels/LineWrapper.h"

namespace engine {

namespace {
constexpr float FIT_EPSILON = 1e-3f;

void wrapParagraph(const std::u32string& paragraph, float lineWidth, const LineWrapper::Measure& measure,
                   std::vector<std::u32string>& lines) {
    std::u32string current;
    const std::size_t n = paragraph.size();
    std::size_t i = 0;
    while (i < n) {
        std::size_t wordStart = i;
        while (wordStart < n && paragraph[wordStart] == U' ')
            ++wordStart;
        std::size_t wordEnd = wordStart;
        while (wordEnd < n && paragraph[wordEnd] != U' ')
            ++wordEnd;
        const std::u32string piece = paragraph.substr(i, wordEnd - i);
        i = wordEnd;

        if (current.empty()) {
            current = piece;
            continue;
        }
        const std::u32string candidate = current + piece;
        if (measure(candidate) <= lineWidth + FIT_EPSILON) {
            current = candidate;
        } else if (wordStart < wordEnd) {
            lines.push_back(current);
            current = paragraph.substr(wordStart, wordEnd - wordStart);
        }
        // Trailing spaces that do not fit are dropped rather than starting an empty line.
    }
    lines.push_back(current);
}
}  // namespace

std::vector<std::u32string> LineWrapper::wrap(const std::u32string& text, float lineWidth,
                                              const Measure& measure) {
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(U'\n', start);
        const std::u32string paragraph = text.substr(start, end == std::u32string::npos ? end : end - start);
        if (lineWidth > 0.f)
            wrapParagraph(paragraph, lineWidth, measure, lines);
        else
            lines.push_back(paragraph);
        if (end == std::u32string::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace engine
