#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Breaks text into lines: at every '\n', and, when a line width is given, at spaces so that each
// line fits. Greedy: a line takes words while it fits (a width equal to the limit fits); the spaces
// at a break are dropped; a word longer than the line stands on a line of its own, unbroken.
// Spaces the text starts a paragraph with, and spaces between words that stay on one line, are kept.
class LineWrapper {
public:
    // The width of one line of text, in the caller's units.
    using Measure = std::function<float(const std::u32string& line)>;

    // `lineWidth` <= 0: no wrapping, only the explicit line breaks.
    static std::vector<std::u32string> wrap(const std::u32string& text, float lineWidth,
                                            const Measure& measure);
};

}  // namespace engine
