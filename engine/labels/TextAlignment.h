#pragma once

#include <cstdint>

namespace engine {

// Where the lines of a text block sit across its width.
enum class TextHAlignment : uint8_t { LEFT, CENTER, RIGHT };

// Where a text block sits in a taller box.
enum class TextVAlignment : uint8_t { TOP, CENTER, BOTTOM };

}  // namespace engine
