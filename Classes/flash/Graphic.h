#pragma once

#include <memory>
#include <string>

#include "flash/Position.h"
#include "flash/Symbol.h"

// A bitmap symbol: an image, by its path below the document's resource path, placed by its
// position.
class Graphic : public Symbol {
public:
    explicit Graphic(Flash* flash) : Symbol(flash) {}

    void initAttr(std::string_view name, std::string_view value) override;
    XMLInteract* startParse(std::string_view element) override;
    void endParse(std::string_view) override {}

    // A sprite of the image in a node of its own. Images narrower than 100 units take the
    // adapter's marker colour.
    std::unique_ptr<Sequence> createSequence(CreateAdapter* adapter) override;

    const std::string& getPath() const { return m_path; }
    // Null until a "position" child is read.
    const Position* getPosition() const { return m_position.get(); }

    // Images at least this wide keep their own look under every marker colour.
    static constexpr float COLOR_MAX_WIDTH = 100.f;

private:
    std::unique_ptr<Position> m_position;
    std::string m_path;
};
