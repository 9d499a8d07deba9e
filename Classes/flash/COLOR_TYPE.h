#pragma once

// The marker colour an animation instance is built with: images narrower than 100 units are
// replaced by the marker picture of that colour; COLOR_NONE (and any other value) keeps every image.
enum COLOR_TYPE : int {
    COLOR_NONE = 0,
    COLOR_YELLOW = 1,
    COLOR_RED = 2,
    COLOR_BLUE = 3,
};
