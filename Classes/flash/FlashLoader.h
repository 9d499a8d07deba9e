#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/files/SAXDelegator.h"
#include "flash/XMLInteract.h"

class Flash;

// Builds a document from its file through the engine's SAX parser. A stack of element handlers
// follows the open elements: each start asks the handler on top for the child's handler, which
// reads the element's attributes and is pushed; an element no handler takes gets an empty entry,
// so it is skipped with everything inside it. The loader itself is the bottom handler and takes
// only "flash".
class FlashLoader : public engine::SAXDelegator, public XMLInteract {
public:
    FlashLoader() = default;
    ~FlashLoader() override;

    // The document of a resource file; null with a log line when the file cannot be parsed, has
    // no "flash" root, or is refused by the checks of a sound document. The loader can be reused
    // for another file or deleted right after.
    std::unique_ptr<Flash> load(const std::string& path);
    // After a failed parse: deletes the document under construction and empties the stack.
    void release();

    void startElement(std::string_view name, const std::vector<engine::SAXAttribute>& attributes) override;
    void endElement(std::string_view name) override;
    void textHandler(std::string_view) override {}

    void initAttr(std::string_view, std::string_view) override {}
    XMLInteract* startParse(std::string_view element) override;
    void endParse(std::string_view) override {}

private:
    std::vector<XMLInteract*> m_stack;  // null entries stand for skipped elements
    std::unique_ptr<Flash> m_current;   // being built; handed to the caller
};
