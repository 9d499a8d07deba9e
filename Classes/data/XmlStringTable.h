#pragma once

#include <map>
#include <string>

// A table of texts by key read from a small XML file: each entry is an element whose name is the
// key and whose text is the value (an element without text gives an empty value); when a key
// occurs twice the first occurrence counts. The entries are the document's top-level elements,
// or, in a document whose one root element is <resources>, that element's children.
class XmlStringTable {
public:
    static constexpr const char* CONTAINER = "resources";

    // Reads the whole file (a resource name, found through the engine's search paths). On a parse
    // error, also for a missing file, logs "OpenXMLError:%d of file:%s" and stays unloaded.
    bool loadFile(const std::string& resource);
    // The same from a text; `origin` names it in the log line.
    bool loadText(const std::string& text, const std::string& origin);

    bool isLoaded() const { return m_loaded; }
    // The text of the key, or null; it stays valid as long as the table.
    const char* find(const std::string& key) const;

private:
    bool m_loaded = false;
    std::map<std::string, std::string> m_entries;
};
