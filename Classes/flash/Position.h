#pragma once

#include "flash/XMLInteract.h"

// The transform of a keyframe or of a graphic, in document units (y grows downwards, rotation in
// degrees). The element's "rotation" is in radians.
class Position : public XMLInteract {
public:
    void initAttr(std::string_view name, std::string_view value) override;
    XMLInteract* startParse(std::string_view) override { return nullptr; }
    void endParse(std::string_view) override {}

    float x = 0.f;
    float y = 0.f;
    float scaleX = 1.f;
    float scaleY = 1.f;
    float centerX = 0.f;
    float centerY = 0.f;
    float rotation = 0.f;

    // The attribute ("scale" or "center") that gave fewer than two comma-separated parts; null
    // when both were whole. Such a document is refused once it is read.
    const char* getShortPair() const { return m_shortPair; }

private:
    const char* m_shortPair = nullptr;
};
