#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace respack {

// Checks the story dialogues (files/dialog.dat) against what the pack holds: the root is an
// object of "dialog<N>" arrays of step objects whose members are all strings, every "char" is
// "girl", "boy" or "voiceover", and every picture ("<char>_hand_<hand>.png",
// "<char>_skin_<skin>.png", "<char>_eye_closed_<eye>.png") and sound ("Audio/<name>.ogg") a step
// builds is in the pack. Throws std::runtime_error naming the dialogue and the step.
class DialogChecker {
public:
    static constexpr const char* FILE_NAME = "dialog.dat";

    // `pictures` holds frame names and picture files, `files` every pack path.
    static void check(const std::filesystem::path& file, const std::set<std::string>& pictures,
                      const std::set<std::string>& files);
};

}  // namespace respack
