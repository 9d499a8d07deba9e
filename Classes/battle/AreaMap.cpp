/*
 * Answers point tests over a list of outlines looked up by name in the shared cache. Loading a
 * file only fills the cache; outlines join the list one by one, in the order that decides
 * overlaps. Tests with a picture size scale the point first, then use the plain tests. The list
 * holds bare pointers, so it must not be used after the cache is cleaned.
 */
#include "battle/AreaMap.h"

#include "battle/AreaMapCache.h"

AreaMap::AreaMap(const std::string& path) {
    AreaMapCache::loadFile(path);
}

void AreaMap::addAreaInfo(const std::string& name) {
    const AreaInfo* area = AreaMapCache::getByName(name);
    if (!area) return;
    m_areas.push_back(area);
    // A width of 0 means no size yet, so an outline without one leaves the choice to the next.
    if (m_refWidth == 0.f) {
        m_refWidth = area->getReferenceWidth();
        m_refHeight = area->getReferenceHeight();
    }
}

bool AreaMap::toReference(const engine::Size& size, const engine::Vec2& point, engine::Vec2& out) const {
    if (size.width == 0.f || size.height == 0.f || m_refWidth == 0.f || m_refHeight == 0.f) return false;
    // With a reference width of 200 and a picture 100 wide, x = 30 becomes 60.
    out = engine::Vec2(m_refWidth * point.x / size.width, m_refHeight * point.y / size.height);
    return true;
}

uint8_t AreaMap::getPointData(const engine::Size& size, const engine::Vec2& point, int* index) const {
    engine::Vec2 scaled;
    if (!toReference(size, point, scaled)) {
        if (index) *index = 0;
        return 0;
    }
    return getPointData(scaled, index);
}

bool AreaMap::contains(const engine::Size& size, const engine::Vec2& point) const {
    engine::Vec2 scaled;
    return toReference(size, point, scaled) && contains(scaled);
}

uint8_t AreaMap::getPointData(const engine::Vec2& point, int* index) const {
    for (std::size_t i = 0; i < m_areas.size(); ++i) {
        if (!m_areas[i]->contains(point)) continue;
        if (index) *index = static_cast<int>(i);
        return m_areas[i]->getData();
    }
    // A hit in the first outline also gives index 0, so the index alone does not tell a miss.
    if (index) *index = 0;
    return 0;
}

bool AreaMap::contains(const engine::Vec2& point) const {
    for (const AreaInfo* area : m_areas)
        if (area->contains(point)) return true;
    return false;
}

bool AreaMap::getVertex(int outline, int vertex, engine::Vec2& out) const {
    if (outline < 0 || static_cast<std::size_t>(outline) >= m_areas.size()) return false;
    const auto& vertices = m_areas[outline]->getVertices();
    if (vertex < 0 || static_cast<std::size_t>(vertex) >= vertices.size()) return false;
    out = vertices[vertex];
    return true;
}
