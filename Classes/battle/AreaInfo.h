#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Types.h"

// One named outline of a map file: a polygon in the coordinates of a picture of the reference
// size (y up from the picture's bottom), with one data byte.
class AreaInfo {
public:
    AreaInfo(std::string name, uint8_t data) : m_name(std::move(name)), m_data(data) {}
    virtual ~AreaInfo() = default;

    const std::string& getName() const { return m_name; }
    uint8_t getData() const { return m_data; }
    float getReferenceWidth() const { return m_refWidth; }
    float getReferenceHeight() const { return m_refHeight; }
    void setReferenceSize(float width, float height) {
        m_refWidth = width;
        m_refHeight = height;
    }
    const std::vector<engine::Vec2>& getVertices() const { return m_vertices; }
    void addVertex(const engine::Vec2& vertex) { m_vertices.push_back(vertex); }

    // Even-odd rule; an outline without vertices contains nothing.
    bool contains(const engine::Vec2& point) const;

private:
    std::string m_name;
    uint8_t m_data = 0;
    float m_refWidth = 0.f;
    float m_refHeight = 0.f;
    std::vector<engine::Vec2> m_vertices;
};
