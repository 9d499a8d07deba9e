/*
 * Reads the dialogue file and stops at the first thing in it that is malformed or names a resource
 * the pack lacks. Each step passes its checks in a fixed order: shape, string members, plain
 * names, speaker, then pictures and sounds. The later checks rely on the earlier ones, since they
 * read members as strings and join them into file names without testing them again.
 */
#include "tools/respack/DialogChecker.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace respack {

namespace {

// The members tested for path characters, apart from "content". A step may hold others, which need
// only be strings.
const char* const MEMBERS[] = {"char", "hand", "content", "skin", "eye", "sound"};

// At least one digit must follow the prefix, and no leading zero, so each number has one spelling:
// "dialog0" and "dialog12" pass, "dialog" and "dialog07" do not.
bool isDialogName(const std::string& key) {
    const std::string prefix = "dialog";
    if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string digits = key.substr(prefix.size());
    if (digits.size() > 1 && digits[0] == '0') return false;
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    return true;
}

// These names become part of a file name, where a slash or ".." could lead to another folder.
bool isPlainName(const std::string& name) {
    return name.find('/') == std::string::npos && name.find("..") == std::string::npos;
}

}  // namespace

void DialogChecker::check(const std::filesystem::path& file, const std::set<std::string>& pictures,
                          const std::set<std::string>& files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions turned off, a syntax error gives a discarded value, which the next line
    // reports with the file's name.
    const nlohmann::ordered_json root = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (root.is_discarded()) throw std::runtime_error(file.string() + ": not JSON");
    if (!root.is_object()) throw std::runtime_error(file.string() + ": the root is not an object");
    for (const auto& [key, dialogue] : root.items()) {
        const std::string where = file.string() + ": " + key;
        if (!isDialogName(key)) throw std::runtime_error(where + ": not a dialogue name (dialog<N>)");
        if (!dialogue.is_array()) throw std::runtime_error(where + ": not an array of steps");
        for (std::size_t i = 0; i < dialogue.size(); ++i) {
            const std::string at = where + " step " + std::to_string(i);
            const auto& step = dialogue[i];
            if (!step.is_object()) throw std::runtime_error(at + ": not an object");
            // Must come before the lookups below, because get<std::string> throws the JSON
            // library's own error on another type, without the dialogue and step.
            for (const auto& [member, value] : step.items())
                if (!value.is_string()) throw std::runtime_error(at + ": \"" + member + "\" is not a string");
            // A missing member reads as empty, so the checks below treat both alike; a step
            // without "char" therefore fails the speaker test.
            const auto member = [&](const char* name) {
                return step.contains(name) ? step[name].get<std::string>() : std::string();
            };
            for (const char* name : MEMBERS)
                if (std::string(name) != "content" && !isPlainName(member(name)))
                    throw std::runtime_error(at + ": \"" + name + "\" holds a path");
            const std::string speaker = member("char");
            if (speaker != "girl" && speaker != "boy" && speaker != "voiceover")
                throw std::runtime_error(at + ": \"char\" must be girl, boy or voiceover, not \"" + speaker +
                                         "\"");
            std::vector<std::string> wanted;
            // A voiceover builds no picture names, so its hand, skin and eye are not looked up,
            // though they have passed the path test.
            if (speaker != "voiceover") {
                if (!member("hand").empty()) wanted.push_back(speaker + "_hand_" + member("hand") + ".png");
                if (!member("skin").empty()) wanted.push_back(speaker + "_skin_" + member("skin") + ".png");
                if (!member("eye").empty())
                    wanted.push_back(speaker + "_eye_closed_" + member("eye") + ".png");
            }
            for (const std::string& picture : wanted)
                if (!pictures.count(picture))
                    throw std::runtime_error(at + ": no picture " + picture + " in the pack");
            // Names and delays alternate: "name,ms,name,...".
            std::vector<std::string> parts;
            std::stringstream list(member("sound"));
            for (std::string part; std::getline(list, part, ',');)
                parts.push_back(part);
            // Even positions hold names: "tap,300,ding" looks up "tap" and "ding" and leaves the
            // delay 300 unchecked. An empty name is skipped but keeps its place, so in ",500,ding"
            // the name is still found at position 2.
            for (std::size_t k = 0; k < parts.size(); k += 2) {
                if (parts[k].empty()) continue;
                const std::string sound = "Audio/" + parts[k] + ".ogg";
                if (!files.count(sound))
                    throw std::runtime_error(at + ": no sound " + sound + " in the pack");
            }
        }
    }
}

}  // namespace respack
