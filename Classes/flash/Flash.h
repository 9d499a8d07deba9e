#pragma once

#include <memory>
#include <string>
#include <vector>

#include "flash/FlashInstance.h"
#include "flash/Sequence.h"
#include "flash/Symbol.h"
#include "flash/XMLInteract.h"

class CreateAdapter;

// One animation document: its symbols in document order (a symbol's place is its index) and the
// stage they play on. The last symbol is the main one, which instances play. Instances share the
// document, which must outlive them.
class Flash : public XMLInteract {
public:
    Flash() = default;
    // Logs when instances are still alive; every owner deletes its instances first.
    ~Flash() override;

    void initAttr(std::string_view name, std::string_view value) override;
    XMLInteract* startParse(std::string_view element) override;
    void endParse(std::string_view) override {}

    // Null for an index outside the symbols.
    Symbol* findSymbol(int index) const;
    int getSymbolCount() const { return static_cast<int>(m_symbols.size()); }
    // The node tree of the main symbol; null without symbols.
    std::unique_ptr<Sequence> createMain(CreateAdapter* adapter);
    // A new instance at frame 0; null without symbols. A null adapter builds every image as it is.
    std::unique_ptr<FlashInstance> createInstance(CreateAdapter* adapter);

    // The image path below the resource path.
    std::string getImgPath(const std::string& path) const;

    int referInstance() { return ++m_instanceCount; }
    int releaseInstance() { return --m_instanceCount; }
    int getInstanceCount() const { return m_instanceCount; }

    void setPath(const std::string& path) { m_path = path; }
    const std::string& getPath() const { return m_path; }

    float getWidth() const { return m_width; }
    float getHeight() const { return m_height; }
    int getFramerate() const { return m_framerate; }
    const std::string& getResourcePath() const { return m_resourcePath; }

private:
    std::vector<std::unique_ptr<Symbol>> m_symbols;
    float m_width = 0.f;
    float m_height = 0.f;
    int m_framerate = 24;
    std::string m_resourcePath;
    int m_instanceCount = 0;
    std::string m_path;
};
