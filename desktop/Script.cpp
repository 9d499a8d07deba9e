/*
 * Reads a script into a list of steps, one per line. Each line is split into words, parseStep
 * checks them and fills a step, and trackTouch checks that step against the touches held down so
 * far. Both return a message, empty when all is well. The first problem ends the parse and leaves
 * no steps, so a script with a mistake in its last line doesn't run at all.
 */
#include "desktop/Script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace {

bool toFloat(const std::string& text, float& out) {
    char* end = nullptr;
    // strtof sets errno on overflow but doesn't clear it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    const float value = std::strtof(text.c_str(), &end);
    // The whole word has to be a number: "12px" stops at 'p' and is refused, as are "1e50", "inf"
    // and "nan". The empty text needs its own test, since `end` then points at the closing zero as
    // after a good number. `out` changes only on success.
    if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool toCount(const std::string& text, int min, int& out) {
    // Seven digits at most, so 9999999 is the largest count and atoi stays within int.
    if (text.empty() || text.size() > 7) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = std::atoi(text.c_str());
    return out >= min;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    // The strict comparison wants a name before the suffix: "a.png" passes and ".png" alone
    // doesn't. It also keeps the subtraction below from wrapping. Case counts, so "a.PNG" is
    // refused.
    return text.size() > suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Parses one line's words into a step; a message of what is wrong otherwise.
std::string parseStep(const std::vector<std::string>& words, ScriptStep& step) {
    // Needs at least one word; Script::parse skips blank lines before calling.
    const std::string& verb = words[0];
    const std::size_t args = words.size() - 1;
    // Each verb calls this before it reads its arguments, so words[1] and later are known to
    // exist. "wait" alone has 0 arguments, gets the message and never reaches words[1].
    const auto wants = [&](std::size_t count, const char* form) -> std::string {
        return args == count ? std::string() : "\"" + verb + "\" takes " + form;
    };
    std::string problem;
    if (verb == "wait") {
        step.kind = ScriptStep::Kind::WAIT;
        if (!(problem = wants(1, "a frame count: wait N")).empty()) return problem;
        // A wait of 0 is allowed, while hold and drag need at least 1 frame.
        if (!toCount(words[1], 0, step.frames)) return "\"" + words[1] + "\" is not a frame count";
    } else if (verb == "tap") {
        step.kind = ScriptStep::Kind::TAP;
        if (!(problem = wants(2, "a point: tap X Y")).empty()) return problem;
        if (!toFloat(words[1], step.from.x) || !toFloat(words[2], step.from.y))
            return "the point is not two numbers";
    } else if (verb == "hold") {
        step.kind = ScriptStep::Kind::HOLD;
        if (!(problem = wants(3, "a point and a frame count: hold X Y N")).empty()) return problem;
        if (!toFloat(words[1], step.from.x) || !toFloat(words[2], step.from.y))
            return "the point is not two numbers";
        if (!toCount(words[3], 1, step.frames))
            return "\"" + words[3] + "\" is not a frame count of 1 or more";
    } else if (verb == "drag") {
        step.kind = ScriptStep::Kind::DRAG;
        if (!(problem = wants(5, "two points and a frame count: drag X1 Y1 X2 Y2 N")).empty()) return problem;
        if (!toFloat(words[1], step.from.x) || !toFloat(words[2], step.from.y) ||
            !toFloat(words[3], step.to.x) || !toFloat(words[4], step.to.y))
            return "the points are not four numbers";
        if (!toCount(words[5], 1, step.frames))
            return "\"" + words[5] + "\" is not a frame count of 1 or more";
    } else if (verb == "down" || verb == "move" || verb == "up") {
        step.kind = verb == "down"   ? ScriptStep::Kind::DOWN
                    : verb == "move" ? ScriptStep::Kind::MOVE
                                     : ScriptStep::Kind::UP;
        // The joined string lives until the whole condition is evaluated, and wants has copied it
        // into its result by then.
        if (!(problem = wants(3, ("a touch id and a point: " + verb + " ID X Y").c_str())).empty())
            return problem;
        if (!toCount(words[1], 1, step.id))
            return "\"" + words[1] + "\" is not a touch id of 1 or more (0 is the mouse's and tap's)";
        if (!toFloat(words[2], step.from.x) || !toFloat(words[3], step.from.y))
            return "the point is not two numbers";
    } else if (verb == "back") {
        step.kind = ScriptStep::Kind::BACK;
        if (!(problem = wants(0, "nothing")).empty()) return problem;
    } else if (verb == "shot") {
        step.kind = ScriptStep::Kind::SHOT;
        if (!(problem = wants(1, "a file name: shot FILE.png")).empty()) return problem;
        if (!endsWith(words[1], ".png")) return "the screenshot \"" + words[1] + "\" must be a .png file";
        step.file = words[1];
    } else if (verb == "type") {
        step.kind = ScriptStep::Kind::TYPE;
        // Only the presence of a word is checked here. Script::parse takes the text from the raw
        // line, because the words have lost the blanks between them.
        if (args == 0) return "\"type\" takes the text to type: type TEXT";
    } else if (verb == "settle") {
        step.kind = ScriptStep::Kind::SETTLE;
        if (!(problem = wants(0, "nothing")).empty()) return problem;
    } else if (verb == "store") {
        step.kind = ScriptStep::Kind::STORE;
        if (!(problem = wants(1, "an outcome: store complete|cancel")).empty()) return problem;
        if (words[1] != "complete" && words[1] != "cancel")
            return "\"" + words[1] + "\" is neither \"complete\" nor \"cancel\"";
        step.complete = words[1] == "complete";
    } else if (verb == "quit") {
        step.kind = ScriptStep::Kind::QUIT;
        if (!(problem = wants(0, "nothing")).empty()) return problem;
    } else {
        return "unknown step \"" + verb +
               "\" (wait, tap, hold, drag, down, move, up, back, shot, type, settle, store, quit)";
    }
    return std::string();
}

// A touch is pressed before it moves or is released, and not pressed twice.
std::string trackTouch(const ScriptStep& step, std::set<int>& down) {
    const std::string id = std::to_string(step.id);
    // Each case tests and updates the set in one call. After "down 1", "down 2" and "up 1", a
    // "move 1" is refused while "move 2" passes. Tap, hold and drag leave the set alone.
    switch (step.kind) {
        case ScriptStep::Kind::DOWN:
            if (!down.insert(step.id).second) return "touch " + id + " is down already";
            break;
        case ScriptStep::Kind::MOVE:
            if (!down.count(step.id)) return "touch " + id + " is not down";
            break;
        case ScriptStep::Kind::UP:
            if (!down.erase(step.id)) return "touch " + id + " is not down";
            break;
        default:
            break;
    }
    return std::string();
}

}  // namespace

bool Script::parse(const std::string& text, const std::string& name, Script& out, std::string& error) {
    out.m_steps.clear();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    std::set<int> down;  // the touch ids pressed and not yet released
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so the number in a message is the one an editor
        // shows.
        ++number;
        std::istringstream in(line);
        std::vector<std::string> words;
        // The extraction skips all white space, so the '\r' of a Windows line ending never gets
        // into a word.
        for (std::string word; in >> word;)
            words.push_back(word);
        // Only a '#' that begins the first word makes a comment; in "wait 5 # pause" it counts as
        // an argument and the line is refused.
        if (words.empty() || words[0][0] == '#') continue;
        ScriptStep step;
        step.line = number;
        std::string problem = parseStep(words, step);
        if (problem.empty()) problem = trackTouch(step, down);
        if (!problem.empty()) {
            error = name + ":" + std::to_string(number) + ": " + problem;
            out.m_steps.clear();
            return false;
        }
        // The text of "type" is the rest of the line after the blank that follows the verb, its
        // own blanks kept.
        if (step.kind == ScriptStep::Kind::TYPE) {
            // For "type  a b" the verb ends at 4 and the text starts at 5, giving " a b" with the
            // second blank kept. parseStep has made sure a word follows, so the start lies within
            // the line.
            std::string rest = line.substr(line.find(words[0]) + words[0].size() + 1);
            // getline cuts only at '\n', and a '\r' left at the end would be typed into the field.
            if (!rest.empty() && rest.back() == '\r') rest.pop_back();
            step.text = rest;
        }
        out.m_steps.push_back(step);
    }
    // Touches still down at the end are no error.
    return true;
}

bool Script::load(const std::string& path, Script& out, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    // An empty file sets only the stream's fail state; the text stays empty and parses as a script
    // without steps.
    text << file.rdbuf();
    return parse(text.str(), path, out, error);
}
