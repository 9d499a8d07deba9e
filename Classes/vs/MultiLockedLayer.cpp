/*
 * Keeps its own copy of the text for getText beside the one shown by the message box, and on OK
 * does nothing unless its parent is the hub.
 */
#include "vs/MultiLockedLayer.h"

#include "engine/base/Create.h"
#include "menu/BackgroundLayer.h"

MultiLockedLayer* MultiLockedLayer::create() {
    return engine::createWithInit<MultiLockedLayer>();
}

MultiLockedLayer* MultiLockedLayer::create(const std::string& text) {
    MultiLockedLayer* box = create();
    if (!box) return nullptr;
    box->m_text = text;
    box->setContentText(text);
    return box;
}

void MultiLockedLayer::okCallback(engine::Ref*) {
    if (auto* hub = dynamic_cast<BackgroundLayer*>(getParent())) hub->hideMultiLockedLayer();
}
