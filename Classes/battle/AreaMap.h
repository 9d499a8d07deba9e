#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/AreaInfo.h"
#include "engine/base/Types.h"

// An ordered list of cached outlines (AreaMapCache owns them) that answers point tests: the hit
// areas of one zombie frame, or the scenery outlines of a scene. Earlier outlines win where they
// overlap. The reference size is the first added outline's.
class AreaMap {
public:
    AreaMap() = default;
    // Also loads the outline file into the cache.
    explicit AreaMap(const std::string& path);
    virtual ~AreaMap() = default;

    // Appends the cached outline of that name; nothing when the cache lacks it.
    void addAreaInfo(const std::string& name);

    // For a point in a picture of the given size, scaled to the reference size first; a zero size
    // or reference size contains nothing.
    virtual uint8_t getPointData(const engine::Size& size, const engine::Vec2& point, int* index) const;
    virtual bool contains(const engine::Size& size, const engine::Vec2& point) const;
    // The data byte of the first outline that contains the point and its position (0 and 0 when
    // none does).
    virtual uint8_t getPointData(const engine::Vec2& point, int* index) const;
    virtual bool contains(const engine::Vec2& point) const;
    // A vertex of an outline of the list; false (and `out` unchanged) when there is no such one.
    virtual bool getVertex(int outline, int vertex, engine::Vec2& out) const;

    engine::Size getReferenceSize() const { return engine::Size(m_refWidth, m_refHeight); }
    std::size_t getAreaCount() const { return m_areas.size(); }
    const AreaInfo* getArea(std::size_t i) const { return i < m_areas.size() ? m_areas[i] : nullptr; }

private:
    bool toReference(const engine::Size& size, const engine::Vec2& point, engine::Vec2& out) const;

    std::vector<const AreaInfo*> m_areas;
    float m_refWidth = 0.f;
    float m_refHeight = 0.f;
};
