/*
 * Collects the symbols of a document while it is parsed, then builds playing instances from them.
 * Each graphic or timeline element becomes a symbol that goes on to handle its own content. To
 * make an instance, the last symbol builds a sequence, which is wrapped in a FlashInstance and
 * shown once.
 */
#include "flash/Flash.h"

#include "engine/base/Log.h"
#include "flash/FlashInstance.h"
#include "flash/Graphic.h"
#include "flash/NumberReader.h"
#include "flash/Sequence.h"
#include "flash/TimeLine.h"

Flash::~Flash() {
    if (m_instanceCount > 0)
        engine::log("Flash", "delete flash config with instance keep alive:%d", m_instanceCount);
}

void Flash::initAttr(std::string_view name, std::string_view value) {
    if (name == "width") {
        m_width = NumberReader::toFloat(value);
    } else if (name == "height") {
        m_height = NumberReader::toFloat(value);
    } else if (name == "framerate") {
        m_framerate = NumberReader::toInt(value);
    } else if (name == "resourcePath") {
        m_resourcePath = std::string(value);
    }
}

XMLInteract* Flash::startParse(std::string_view element) {
    if (element == "graphic")
        m_symbols.push_back(std::make_unique<Graphic>(this));
    else if (element == "timeline")
        m_symbols.push_back(std::make_unique<TimeLine>(this));
    else
        return nullptr;
    // The vector owns the symbol. The pointer stays valid when the vector grows, because only the
    // unique_ptr moves.
    return m_symbols.back().get();
}

Symbol* Flash::findSymbol(int index) const {
    // Layers pass indexes read from the document, so any int can arrive here.
    if (index < 0 || index >= getSymbolCount()) return nullptr;
    return m_symbols[static_cast<std::size_t>(index)].get();
}

std::unique_ptr<Sequence> Flash::createMain(CreateAdapter* adapter) {
    if (m_symbols.empty()) return nullptr;
    return m_symbols.back()->createSequence(adapter);
}

std::unique_ptr<FlashInstance> Flash::createInstance(CreateAdapter* adapter) {
    std::unique_ptr<Sequence> main = createMain(adapter);
    if (!main) return nullptr;
    auto instance = std::make_unique<FlashInstance>(this, std::move(main));
    // Applies the tree once, so the nodes show frame 0 before the first update.
    instance->updateToFrame(0.f);
    return instance;
}

std::string Flash::getImgPath(const std::string& path) const {
    return m_resourcePath.empty() ? path : m_resourcePath + "/" + path;
}
