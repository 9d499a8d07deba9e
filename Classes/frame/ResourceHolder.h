#pragma once

#include <string>
#include <vector>

// The pictures and atlases one owner node uses, in the order they were recorded; a name recorded
// twice is listed twice.
struct ResourceHolder {
    std::vector<std::string> textures;
    std::vector<std::string> plists;
};
