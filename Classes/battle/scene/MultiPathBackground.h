#pragma once

#include <memory>
#include <vector>

#include "battle/scene/GameBackground.h"

// The background of the scene with two roads: path 0 is the scene's walk border, path 1 a second
// road from the spawn point to the right. A new zombie takes one of them (a boss always path 0)
// and keeps its index as its tag; it is then kept on the roads as a whole.
class MultiPathBackground : public GameBackground {
public:
    static constexpr int PATH_COUNT = 2;

    bool init(SceneType scene) override;
    bool isInBorder(const engine::Vec2& point) const override;
    void put(ZombieView* view, float xFraction, float pathFraction) override;
    bool fix(ZombieView* view) override;
    void fixPath(ZombieView* view) override;

    // The first path whose border holds the view's feet, -1 when none does.
    int findNearestPath(const ZombieView* view) const;
    int getPathCount() const { return static_cast<int>(m_paths.size()); }
    const BorderMap* getPath(int index) const;

private:
    // The view's own path (its tag), path 0 when the tag names none.
    const BorderMap* ownPath(const ZombieView* view) const;

    std::vector<const BorderMap*> m_paths;  // path 0 is the base's walk border
    std::unique_ptr<BorderMap> m_secondPath;
};
