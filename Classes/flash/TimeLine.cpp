#include "flash/TimeLine.h"

#include "flash/AnimationSequence.h"
#include "flash/LayerNode.h"
#include "flash/NumberReader.h"

void TimeLine::initAttr(std::string_view name, std::string_view value) {
    if (name == "framecount") m_frameCount = NumberReader::toInt(value);
}

XMLInteract* TimeLine::startParse(std::string_view element) {
    if (element != "layer") return nullptr;
    m_layers.push_back(std::make_unique<FlashLayer>(m_flash, m_frameCount));
    return m_layers.back().get();
}

std::unique_ptr<Sequence> TimeLine::createSequence(CreateAdapter* adapter) {
    auto sequence = std::make_unique<AnimationSequence>(this);
    for (auto& layer : m_layers)
        sequence->addLayer(layer->createLayerNode(adapter));
    return sequence;
}
