/*
 * Gathers the files below a folder, then sorts them and writes each to the pack; a missing folder
 * copies nothing.
 */
#include "tools/respack/FileCopier.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace respack {

namespace fs = std::filesystem;

void FileCopier::copyTree(const fs::path& from, PackOutput& out) {
    if (!fs::is_directory(from)) return;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(from); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (!name.empty() && name[0] == '.') {
            // Skipping the entry alone would not keep the iterator from descending into the
            // folder.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file()) files.push_back(it->path());
    }
    // Directory order is unspecified, so sorting keeps the order of writes stable.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error(file.string() + ": cannot be read");
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Pack paths use forward slashes on every platform.
        out.write(fs::relative(file, from).generic_string(), bytes);
    }
}

}  // namespace respack
