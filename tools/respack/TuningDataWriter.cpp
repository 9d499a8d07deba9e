/*
 * Builds the tuning data files in memory as pairs of name and content. build looks for a game and
 * a battle source and leaves out whichever is not there; what it finds must be a JSON object. The
 * game text is signed with the salt from the settings file, while the battle text is passed on
 * unchanged.
 */
#include "tools/respack/TuningDataWriter.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "data/TuningDataSigner.h"

namespace respack {

namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

nlohmann::json parseObject(const fs::path& path, const std::string& text) {
    // With exceptions turned off, bad JSON comes back as a discarded value, so the error thrown
    // can name the file.
    const auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        throw std::runtime_error(path.string() + ": not a JSON object");
    return root;
}

// Called only when there is a game source, so a tree without one needs no settings file.
std::string saltOf(const fs::path& sourceDir) {
    const fs::path settings = sourceDir / TuningDataWriter::SETTINGS_FILE;
    if (!fs::is_regular_file(settings))
        throw std::runtime_error(settings.string() + ": missing; it names the salt that signs game.dat");
    const auto root = parseObject(settings, readText(settings));
    const auto it = root.find(TuningDataWriter::SALT_KEY);
    if (it == root.end() || !it->is_string() || it->get<std::string>().empty())
        throw std::runtime_error(settings.string() + ": \"" + TuningDataWriter::SALT_KEY +
                                 "\" must be a non-empty text to sign game.dat");
    return it->get<std::string>();
}

}  // namespace

std::vector<std::pair<std::string, std::string>> TuningDataWriter::build(const fs::path& sourceDir) {
    std::vector<std::pair<std::string, std::string>> files;
    const fs::path game = sourceDir / GAME_SOURCE;
    if (fs::is_regular_file(game)) {
        const std::string text = readText(game);
        // Parsed just as a check. The text itself is signed, which keeps its spacing and key order
        // as written.
        parseObject(game, text);
        files.emplace_back(GAME_FILE, TuningDataSigner::sign(text, saltOf(sourceDir)));
    }
    const fs::path battle = sourceDir / BATTLE_SOURCE;
    if (fs::is_regular_file(battle)) {
        const std::string text = readText(battle);
        parseObject(battle, text);
        files.emplace_back(BATTLE_FILE, text);
    }
    return files;
}

}  // namespace respack
