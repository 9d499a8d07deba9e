#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/labels/BMFontCache.h"
#include "engine/labels/FontTable.h"
#include "engine/nodes/Node.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/textures/TextureCache.h"
#include "support/EngineTest.h"

namespace labels_test {

inline const std::string FONT_DIR = std::string(BC_SOURCE_DIR) + "/tests/fixtures/engine/fonts/";
inline const std::string TEST_FNT = FONT_DIR + "test.fnt";

// The quads a node draws when placed with its bottom-left corner at the origin.
inline std::vector<engine::Quad> drawnQuads(engine::Node* node) {
    node->setAnchorPoint(engine::Vec2(0.f, 0.f));
    node->setPosition(engine::Vec2(0.f, 0.f));
    engine::NullRenderer renderer;
    renderer.setRecordQuads(true);
    node->visit(renderer, engine::AffineTransform::IDENTITY);
    return renderer.getQuads();
}

// The rectangle spanned by a quad's corners.
inline engine::Rect quadRect(const engine::Quad& quad) {
    return engine::Rect(quad.corners[0], engine::Size(quad.corners[3].x - quad.corners[0].x,
                                                      quad.corners[3].y - quad.corners[0].y));
}

// Engine test that also captures log lines and leaves no fonts or textures behind.
class LabelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::setLogSink([this](const char* tag, const std::string& message) {
            m_logs.push_back(std::string(tag) + ": " + message);
        });
    }
    void TearDown() override {
        engine::BMFontCache::getInstance()->purge();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::FontTable::getInstance()->reset();
        EngineTest::TearDown();
    }

    int logsContaining(const std::string& text) const {
        int count = 0;
        for (const auto& line : m_logs)
            if (line.find(text) != std::string::npos) ++count;
        return count;
    }

    std::vector<std::string> m_logs;
};

}  // namespace labels_test
