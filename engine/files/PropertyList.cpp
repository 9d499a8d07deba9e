#include "engine/files/PropertyList.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/files/FileUtils.h"

namespace engine {

namespace {
bool parseNumberText(const std::string& text, double& out) {
    if (text.empty()) return false;
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(begin, &end);
    if (end == begin || errno == ERANGE) return false;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r')
        ++end;
    if (*end != '\0') return false;
    out = value;
    return true;
}

const char* textOf(const tinyxml2::XMLElement* element) {
    const char* text = element->GetText();
    return text ? text : "";
}
}  // namespace

const PlistValue* PlistValue::get(const std::string& key) const {
    if (m_type != Type::DICT) return nullptr;
    for (const auto& member : m_members)
        if (member.first == key) return &member.second;
    return nullptr;
}

double PlistValue::toNumber(double fallback) const {
    if (m_type == Type::BOOLEAN) return fallback;
    if (m_type != Type::INTEGER && m_type != Type::REAL && m_type != Type::STRING) return fallback;
    double value = 0.0;
    return parseNumberText(m_text, value) ? value : fallback;
}

bool PlistValue::toBool(bool fallback) const {
    switch (m_type) {
        case Type::BOOLEAN:
            return m_flag;
        case Type::INTEGER:
        case Type::REAL:
            return toNumber(0.0) != 0.0;
        case Type::STRING:
            if (m_text == "true") return true;
            if (m_text == "false") return false;
            return fallback;
        default:
            return fallback;
    }
}

// Turns one XML element into a value; false with a reason on anything outside the subset.
class PlistReader {
public:
    static bool read(const tinyxml2::XMLElement* element, PlistValue& out, std::string& error) {
        const char* name = element->Name();
        if (std::strcmp(name, "dict") == 0) return readDict(element, out, error);
        if (std::strcmp(name, "array") == 0) {
            out.m_type = PlistValue::Type::ARRAY;
            for (auto* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
                out.m_items.emplace_back();
                if (!read(child, out.m_items.back(), error)) return false;
            }
            return true;
        }
        if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 ||
            std::strcmp(name, "data") == 0) {
            out.m_type = PlistValue::Type::STRING;
            out.m_text = textOf(element);
            return true;
        }
        if (std::strcmp(name, "integer") == 0 || std::strcmp(name, "real") == 0) {
            out.m_type = name[0] == 'i' ? PlistValue::Type::INTEGER : PlistValue::Type::REAL;
            out.m_text = textOf(element);
            double ignored = 0.0;
            if (!parseNumberText(out.m_text, ignored)) {
                error = std::string("bad number \"") + out.m_text + "\"";
                return false;
            }
            return true;
        }
        if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
            out.m_type = PlistValue::Type::BOOLEAN;
            out.m_flag = name[0] == 't';
            return true;
        }
        error = std::string("unexpected element <") + name + ">";
        return false;
    }

private:
    static bool readDict(const tinyxml2::XMLElement* element, PlistValue& out, std::string& error) {
        out.m_type = PlistValue::Type::DICT;
        for (auto* key = element->FirstChildElement(); key; key = key->NextSiblingElement()) {
            if (std::strcmp(key->Name(), "key") != 0) {
                error = std::string("expected <key> in <dict>, found <") + key->Name() + ">";
                return false;
            }
            const auto* value = key->NextSiblingElement();
            if (!value) {
                error = std::string("key \"") + textOf(key) + "\" has no value";
                return false;
            }
            out.m_members.emplace_back(textOf(key), PlistValue());
            if (!read(value, out.m_members.back().second, error)) return false;
            key = value;
        }
        return true;
    }
};

bool PlistParser::parse(const std::string& text, PlistValue& root, std::string& error) {
    root = PlistValue();
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        error = std::string("not XML: ") + (document.ErrorStr() ? document.ErrorStr() : "parse error");
        return false;
    }
    const tinyxml2::XMLElement* plist = document.RootElement();
    if (!plist || std::strcmp(plist->Name(), "plist") != 0) {
        error = "no <plist> root";
        return false;
    }
    const tinyxml2::XMLElement* value = plist->FirstChildElement();
    if (!value) {
        error = "empty <plist>";
        return false;
    }
    PlistValue result;
    if (!PlistReader::read(value, result, error)) return false;
    root = std::move(result);
    return true;
}

bool PlistParser::parseFile(const std::string& path, PlistValue& root, std::string& error) {
    root = PlistValue();
    std::vector<uint8_t> data;
    if (!FileUtils::getInstance()->getFileData(path, data)) {
        error = "cannot read the file";
        return false;
    }
    return parse(std::string(data.begin(), data.end()), root, error);
}

}  // namespace engine
