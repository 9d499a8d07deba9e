/*
 * Keeps loaded documents in a map by name and makes instances from them. create only looks names
 * up, so load has to succeed first. The map owns the documents: a pointer from load or find
 * dangles after unload, clear, or a load of the same name from another path.
 */
#include "flash/FlashManager.h"

FlashManager::FlashManager()
    : m_loader(std::make_unique<FlashLoader>()),
      m_defaultAdapter(std::make_unique<CreateAdapter>(COLOR_NONE)) {}

FlashManager::~FlashManager() {
    clear();
}

Flash* FlashManager::load(const std::string& name, const std::string& path) {
    auto cached = m_flashes.find(name);
    if (cached != m_flashes.end()) {
        if (cached->second->getPath() == path) return cached->second.get();
        // Dropped before the new file is tried, so a failed load leaves the name uncached.
        m_flashes.erase(cached);
    }
    std::unique_ptr<Flash> flash = m_loader->load(path);
    if (!flash) return nullptr;
    flash->setPath(path);
    Flash* loaded = flash.get();
    m_flashes[name] = std::move(flash);
    return loaded;
}

Flash* FlashManager::find(const std::string& name) const {
    auto cached = m_flashes.find(name);
    return cached == m_flashes.end() ? nullptr : cached->second.get();
}

std::unique_ptr<FlashInstance> FlashManager::create(const std::string& name, CreateAdapter* adapter) {
    Flash* flash = find(name);
    if (!flash) return nullptr;
    return flash->createInstance(adapter ? adapter : m_defaultAdapter.get());
}

void FlashManager::unload(const std::string& name) {
    m_flashes.erase(name);
}

void FlashManager::clear() {
    m_flashes.clear();
}
