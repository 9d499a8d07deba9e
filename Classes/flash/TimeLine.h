#pragma once

#include <memory>
#include <vector>

#include "flash/FlashLayer.h"
#include "flash/Symbol.h"

// A timeline symbol: layers played over "framecount" frames, a later layer drawn over an earlier
// one.
class TimeLine : public Symbol {
public:
    explicit TimeLine(Flash* flash) : Symbol(flash) {}

    void initAttr(std::string_view name, std::string_view value) override;
    XMLInteract* startParse(std::string_view element) override;
    void endParse(std::string_view) override {}

    std::unique_ptr<Sequence> createSequence(CreateAdapter* adapter) override;

    const std::vector<std::unique_ptr<FlashLayer>>& getLayers() const { return m_layers; }

private:
    std::vector<std::unique_ptr<FlashLayer>> m_layers;
};
