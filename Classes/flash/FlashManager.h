#pragma once

#include <map>
#include <memory>
#include <string>

#include "flash/CreateAdapter.h"
#include "flash/Flash.h"
#include "flash/FlashInstance.h"
#include "flash/FlashLoader.h"

// A cache of documents by name, with its own loader and a default adapter (no marker colour) for
// instances made without one.
class FlashManager {
public:
    FlashManager();
    ~FlashManager();

    // The cached document when it was loaded from `path`; a name cached with another path is
    // dropped first. Null when the file does not load.
    Flash* load(const std::string& name, const std::string& path);
    Flash* find(const std::string& name) const;
    // A new instance of the named document, with the default adapter when `adapter` is null;
    // null for a name not cached.
    std::unique_ptr<FlashInstance> create(const std::string& name, CreateAdapter* adapter);
    void unload(const std::string& name);
    void clear();

private:
    std::unique_ptr<FlashLoader> m_loader;
    std::unique_ptr<CreateAdapter> m_defaultAdapter;
    std::map<std::string, std::unique_ptr<Flash>> m_flashes;
};
