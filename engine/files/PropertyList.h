#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// One value of an XML property list, the format that atlas packers and particle designers write.
//
// The subset read: a <plist> root holding one value; <dict> (pairs of <key> and a value, kept in
// document order), <array>, <string>, <integer>, <real>, <true/> and <false/>. <date> and <data>
// are kept as their text. Anything else makes the document invalid.
class PlistValue {
public:
    enum class Type { NONE, DICT, ARRAY, STRING, INTEGER, REAL, BOOLEAN };
    using Member = std::pair<std::string, PlistValue>;

    Type type() const { return m_type; }
    bool isDict() const { return m_type == Type::DICT; }
    bool isNumber() const { return m_type == Type::INTEGER || m_type == Type::REAL; }

    // The member of a dictionary; null when absent or when this is not a dictionary.
    const PlistValue* get(const std::string& key) const;
    const std::vector<Member>& members() const { return m_members; }
    const std::vector<PlistValue>& items() const { return m_items; }
    // The text of a string, number, date or data value.
    const std::string& text() const { return m_text; }

    // A number, or a string that holds one whole; `fallback` for anything else.
    double toNumber(double fallback = 0.0) const;
    // <true/> or <false/>, a number (non-zero is true), or the string "true" / "false".
    bool toBool(bool fallback = false) const;

private:
    friend class PlistReader;  // the parser's element reader

    Type m_type = Type::NONE;
    std::string m_text;
    bool m_flag = false;
    std::vector<Member> m_members;
    std::vector<PlistValue> m_items;
};

// Reads property lists with tinyxml2.
class PlistParser {
public:
    // False, with a short reason in `error`, when the text is not a property list of the subset.
    static bool parse(const std::string& text, PlistValue& root, std::string& error);
    // The file through FileUtils (search paths apply).
    static bool parseFile(const std::string& path, PlistValue& root, std::string& error);
};

}  // namespace engine
