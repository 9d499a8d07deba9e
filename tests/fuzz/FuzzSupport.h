#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What the fuzz targets share: no log output, a scratch folder of the process, files from bytes.
namespace fuzz_support {

// Every log line is still formatted, then dropped: printing them would slow the run to a crawl.
void quietLogs();

// A folder of this process (ends with '/'), removed when the process exits normally.
const std::string& scratchDir();

void writeFile(const std::string& path, const uint8_t* data, std::size_t size);
void writeFile(const std::string& path, const std::string& text);
std::string readFile(const std::string& path);

// Removes every file in the scratch folder whose name starts with `prefix`.
void removeScratchFiles(const std::string& prefix);

}  // namespace fuzz_support
