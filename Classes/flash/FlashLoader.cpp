/*
 * Turns the parser's element callbacks into a Flash by keeping a stack of handlers, one entry for
 * each open element above the loader itself. The handler on top chooses who handles a child
 * element, and null skips that child with all its content. A load hands the document out only
 * after the parse succeeds and the validator reports no fault.
 */
#include "flash/FlashLoader.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/SAXParser.h"
#include "flash/Flash.h"
#include "flash/FlashValidator.h"

namespace {
const char* TAG = "FlashLoader";
}

FlashLoader::~FlashLoader() = default;

std::unique_ptr<Flash> FlashLoader::load(const std::string& path) {
    m_current.reset();
    m_stack.clear();
    engine::SAXParser parser;
    if (!parser.init("UTF-8")) {
        engine::log(TAG, "init failed");
        return nullptr;
    }
    parser.setDelegator(this);
    // The loader is the bottom handler, so the root element is offered to its own startParse.
    m_stack.push_back(this);
    if (!parser.parse(engine::FileUtils::getInstance()->fullPathForFilename(path))) {
        release();
        engine::log(TAG, "parser failed");
        return nullptr;
    }
    m_stack.clear();
    // Ownership leaves the loader here, so a document rejected below is deleted on return.
    std::unique_ptr<Flash> flash = std::move(m_current);
    if (!flash) {
        engine::log(TAG, "flash %s: no \"flash\" root element", path.c_str());
        return nullptr;
    }
    const std::string fault = FlashValidator::findFault(*flash);
    if (!fault.empty()) {
        engine::log(TAG, "flash %s: %s", path.c_str(), fault.c_str());
        return nullptr;
    }
    return flash;
}

void FlashLoader::release() {
    m_current.reset();
    m_stack.clear();
}

void FlashLoader::startElement(std::string_view name, const std::vector<engine::SAXAttribute>& attributes) {
    // Callbacks outside a load start from the loader as the bottom handler, as a load does.
    if (m_stack.empty()) m_stack.push_back(this);
    XMLInteract* top = m_stack.back();
    XMLInteract* child = top ? top->startParse(name) : nullptr;
    // Attributes go to the element's own handler, which may be the same object as its parent's.
    if (child)
        for (const auto& attribute : attributes)
            child->initAttr(attribute.first, attribute.second);
    // Null is pushed too, so that each end callback removes exactly the entry of its own element.
    m_stack.push_back(child);
}

void FlashLoader::endElement(std::string_view name) {
    if (m_stack.empty()) return;
    if (XMLInteract* top = m_stack.back()) top->endParse(name);
    m_stack.pop_back();
}

XMLInteract* FlashLoader::startParse(std::string_view element) {
    // One document per load: a second "flash" is skipped.
    if (element != "flash" || m_current) return nullptr;
    m_current = std::make_unique<Flash>();
    return m_current.get();
}
