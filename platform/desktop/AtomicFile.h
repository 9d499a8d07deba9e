#pragma once

#include <string>

namespace platform {

// Private files of the desktop host, written so that a crash, a kill or a power cut at any moment
// leaves either the complete old file or the complete new one: the bytes go to a temporary file
// in the same directory, which is flushed to disk, renamed over the target, and the directory is
// flushed so the rename itself is durable. Files are created readable by their owner only (0600).
//
// Both return false with a reason in `error` on failure; a failed write leaves the old file as it was.
bool writeFileAtomically(const std::string& path, const std::string& data, std::string& error);

enum class ReadResult { OK, MISSING, FAILED };
ReadResult readWholeFile(const std::string& path, std::string& out, std::string& error);

// Removes temporary files that an interrupted write of `path` left behind.
void removeStaleTempFiles(const std::string& path);

// Moves a file that cannot be used out of the way (to `path` + `suffix`, or a numbered name when
// that exists) so that nothing overwrites it; returns the new name, empty on failure.
std::string setFileAside(const std::string& path, const std::string& suffix = ".corrupt");

}  // namespace platform
