#include "frame/ResourceManager.h"

ResourceManager* ResourceManager::getInstance() {
    static ResourceManager s_instance;
    return &s_instance;
}

void ResourceManager::releaseResources(engine::Node*) {}
