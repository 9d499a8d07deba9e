/*
 * Fills a key-to-text map from XML. The file loader resolves the path and hands the content to the
 * text loader, which parses it, picks the element that holds the entries and copies them, so the
 * parsed document can go when the call ends.
 */
#include "data/XmlStringTable.h"

#include <tinyxml2.h>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

bool XmlStringTable::loadFile(const std::string& resource) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(resource);
    return loadText(files->getStringFromFile(path), path);
}

bool XmlStringTable::loadText(const std::string& text, const std::string& origin) {
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLError error = document.Parse(text.c_str(), text.size());
    if (error != tinyxml2::XML_SUCCESS) {
        engine::log("localization", "OpenXMLError:%d of file:%s", static_cast<int>(error), origin.c_str());
        // Returns before the table is touched, so entries and the loaded flag stay as an earlier
        // load left them.
        return false;
    }
    const tinyxml2::XMLNode* parent = &document;
    const tinyxml2::XMLElement* root = document.FirstChildElement();
    if (root && !root->NextSiblingElement() && std::string(root->Name()) == CONTAINER) parent = root;
    for (const tinyxml2::XMLElement* entry = parent->FirstChildElement(); entry;
         entry = entry->NextSiblingElement()) {
        // GetText gives null for an element without text, and a std::string can't be built from
        // null.
        const char* value = entry->GetText();
        m_entries.emplace(entry->Name(), value ? value : "");  // keeps the first occurrence
    }
    m_loaded = true;
    return true;
}

const char* XmlStringTable::find(const std::string& key) const {
    auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : it->second.c_str();
}
