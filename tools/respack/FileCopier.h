#pragma once

#include <filesystem>

#include "tools/respack/PackOutput.h"

namespace respack {

// Copies every file below a folder into the pack at the same relative path, byte for byte.
// Names starting with '.' (editor and VCS leftovers) are skipped, files and folders alike.
class FileCopier {
public:
    static void copyTree(const std::filesystem::path& from, PackOutput& out);
};

}  // namespace respack
