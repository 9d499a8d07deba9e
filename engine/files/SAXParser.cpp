#include "engine/files/SAXParser.h"

#include <tinyxml2.h>

#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/SAXDelegator.h"

namespace engine {

namespace {

const char* TAG = "SAXParser";

// Turns the parsed tree back into start, text and end events.
class EventWalker : public tinyxml2::XMLVisitor {
public:
    explicit EventWalker(SAXDelegator& delegator) : m_delegator(delegator) {}

    bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* attribute) override {
        // One buffer for every element: its views are only read during the callback.
        m_attributes.clear();
        for (; attribute; attribute = attribute->Next())
            m_attributes.emplace_back(attribute->Name(), attribute->Value());
        m_delegator.startElement(element.Name(), m_attributes);
        return true;
    }
    bool VisitExit(const tinyxml2::XMLElement& element) override {
        m_delegator.endElement(element.Name());
        return true;
    }
    bool Visit(const tinyxml2::XMLText& text) override {
        m_delegator.textHandler(text.Value());
        return true;
    }

private:
    SAXDelegator& m_delegator;
    std::vector<SAXAttribute> m_attributes;
};

// tinyxml2 takes several roots and text beside the root; a well-formed document has one root
// element and nothing but declarations and comments around it.
const char* topLevelFault(const tinyxml2::XMLDocument& document) {
    int roots = 0;
    for (const tinyxml2::XMLNode* node = document.FirstChild(); node; node = node->NextSibling()) {
        if (node->ToElement())
            ++roots;
        else if (node->ToText())
            return "text outside the root element";
    }
    if (roots == 0) return "no root element";
    if (roots > 1) return "more than one root element";
    return nullptr;
}

}  // namespace

bool SAXParser::init(const char* encoding) {
    m_initialised = encoding && std::strcmp(encoding, "UTF-8") == 0;
    return m_initialised;
}

bool SAXParser::parse(const std::string& fullPath) {
    if (!m_initialised || !m_delegator) {
        log(TAG, "%s: the parser has no encoding or no delegator", fullPath.c_str());
        return false;
    }
    std::vector<uint8_t> data;
    if (!FileUtils::getInstance()->getFileData(fullPath, data)) {
        log(TAG, "%s: cannot read the file", fullPath.c_str());
        return false;
    }
    tinyxml2::XMLDocument document;
    if (document.Parse(reinterpret_cast<const char*>(data.data()), data.size()) != tinyxml2::XML_SUCCESS) {
        log(TAG, "%s: %s", fullPath.c_str(), document.ErrorStr());
        return false;
    }
    if (const char* fault = topLevelFault(document)) {
        log(TAG, "%s: %s", fullPath.c_str(), fault);
        return false;
    }
    EventWalker walker(*m_delegator);
    document.Accept(&walker);
    return true;
}

}  // namespace engine
