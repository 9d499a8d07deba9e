#include "vs/MultiLockedLayer.h"

#include "engine/base/Create.h"
#include "engine/labels/LabelTTF.h"
#include "frame/FontConstant.h"
#include "frame/LayoutUtil.h"
#include "menu/BackgroundLayer.h"

MultiLockedLayer* MultiLockedLayer::create(const std::string& text) {
    return engine::createWithInit<MultiLockedLayer>(text);
}

bool MultiLockedLayer::init(const std::string& text) {
    if (!initStandIn("MultiLockedLayer", Kind::POPUP, &BackgroundLayer::hideMultiLockedLayer)) return false;
    m_text = text;
    engine::LabelTTF* label = engine::LabelTTF::create(
        text, FontConstant::DEFAULT_TTFONT, 20.f, engine::Size(420.f, 0.f), engine::TextHAlignment::CENTER);
    if (label) {
        addChild(label, 1);
        LayoutUtil::layoutParentCenter(label, 0.f, 5.f);
    }
    return true;
}
