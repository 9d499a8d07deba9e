#pragma once

#include <string>

namespace engine {

class SAXDelegator;

// Event-style XML reading over tinyxml2: the whole file is parsed first, then its tree is walked
// in document order, calling the delegator. A file that is missing, unreadable or not well-formed
// fails before any callback, so a delegator never sees half a document.
class SAXParser {
public:
    // Only "UTF-8" documents are read; false for any other encoding.
    bool init(const char* encoding);
    void setDelegator(SAXDelegator* delegator) { m_delegator = delegator; }

    // Reads the file through FileUtils and walks it. False, with a log line naming the file and
    // the reason, when the parser is not initialised, has no delegator, or the file cannot be
    // read or parsed.
    bool parse(const std::string& fullPath);

private:
    bool m_initialised = false;
    SAXDelegator* m_delegator = nullptr;
};

}  // namespace engine
