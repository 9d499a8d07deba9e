#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// The frame's pool of pending releases. The director drains it once per frame, after drawing and
// before the per-frame updater runs.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* object);
    // Releases every queued object once. Objects auto-released while draining wait for the next drain.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return m_objects.size(); }

private:
    AutoreleasePool() = default;
    std::vector<Ref*> m_objects;
};

}  // namespace engine
