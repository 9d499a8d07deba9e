/*
 * Loads two files from a pack folder and turns each into its part of a PackFacts. load reads a
 * file whole through readFile and hands the text to one parser; the parsers touch no files and
 * answer bad input with an empty list or a null Json instead of throwing. The two parts are
 * independent, so a pack lacking one file still yields the other.
 */
#include "tools/localserver/PackFacts.h"

#include <tinyxml2.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace localserver {

namespace {
constexpr const char* FORBIDDEN_NAMES_FILE = "Resources.zh/ForbiddenNames.xml";
constexpr const char* TUNING_FILE = "game.dat";
constexpr std::size_t DIGEST_TAIL = 33;  // separator byte and 32 hexadecimal digits

bool readFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}
}  // namespace

std::vector<std::string> PackFacts::parseForbiddenNames(const std::string& xml) {
    std::vector<std::string> names;
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return names;
    const tinyxml2::XMLElement* root = document.RootElement();
    const tinyxml2::XMLElement* list = root ? root->FirstChildElement("forbidden_names") : nullptr;
    const char* text = list ? list->GetText() : nullptr;
    if (!text) return names;
    const std::string all = text;
    std::size_t start = 0;
    // "ab,,cd" gives "ab", "" and "cd". A trailing comma adds no empty name, because start then
    // equals the size and the loop ends.
    while (start < all.size()) {
        const std::size_t end = all.find(',', start);
        names.push_back(all.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return names;
}

Json PackFacts::parseTuningData(const std::string& gameDat) {
    // Also keeps the unsigned subtraction below from wrapping on a short text.
    if (gameDat.size() <= DIGEST_TAIL) return Json();
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so becomes null below.
    Json tuning = Json::parse(gameDat.substr(0, gameDat.size() - DIGEST_TAIL), nullptr, false);
    return tuning.is_object() ? tuning : Json();
}

PackFacts PackFacts::load(const std::string& resourceDir,
                          const std::function<void(const std::string&)>& log) {
    PackFacts facts;
    const std::filesystem::path dir(resourceDir);
    std::string text;
    if (readFile(dir / FORBIDDEN_NAMES_FILE, text))
        facts.forbiddenNames = parseForbiddenNames(text);
    else
        log("no forbidden names at " + (dir / FORBIDDEN_NAMES_FILE).string() + ": every name is allowed");
    if (readFile(dir / TUNING_FILE, text)) {
        const Json tuning = parseTuningData(text);
        // tuning and dataVersion are set together or both keep their defaults, an empty object and
        // 0.
        if (tuning.is_object() && tuning.contains("data_version") &&
            tuning["data_version"].is_number_integer()) {
            facts.tuning = tuning;
            facts.dataVersion = tuning["data_version"].get<int64_t>();
        } else {
            log((dir / TUNING_FILE).string() + " holds no tuning data with a data version");
        }
    } else {
        log("no tuning data at " + (dir / TUNING_FILE).string() + ": the data version check sends no update");
    }
    return facts;
}

}  // namespace localserver
