#include <cstdlib>

#include "OffscreenRenderTest.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/textures/Image.h"
#include "support/EngineTest.h"

using namespace engine;
using testing_support::colorNear;

namespace {

// Draws its texture over its content size, as a sprite would.
class TextureNode : public Node {
public:
    explicit TextureNode(Texture2D* texture) : m_texture(texture) {
        setContentSize(texture->getContentSize());
    }
    void draw(Renderer& renderer, const AffineTransform& transform) override {
        const Size size = getContentSize();
        Quad q;
        q.texture = m_texture.get();
        q.corners[0] = transform.apply(Vec2(0, 0));
        q.corners[1] = transform.apply(Vec2(size.width, 0));
        q.corners[2] = transform.apply(Vec2(0, size.height));
        q.corners[3] = transform.apply(Vec2(size.width, size.height));
        q.texRect = Rect(Vec2(), m_texture->getContentSize());
        renderer.drawQuad(q);
    }

private:
    RefPtr<Texture2D> m_texture;
};

class SdlSceneTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        EngineTest::SetUp();
    }
    // Puts an offscreen renderer of the given size in the director and returns it.
    SdlRenderer* useOffscreen(int w, int h) {
        auto offscreen = SdlOffscreenRenderer::create(w, h);
        SdlRenderer* raw = offscreen.get();
        Director::getInstance()->setRenderer(std::move(offscreen));
        return raw;
    }
    static Color4B at(const Image& frame, int x, int y) {
        const uint8_t* p = frame.getData().data() + (static_cast<std::size_t>(y) * frame.getWidth() + x) * 4;
        return Color4B(p[0], p[1], p[2], p[3]);
    }
};

TEST_F(SdlSceneTest, DirectorDrawsLayersAndATexturedNode) {
    SdlRenderer* renderer = useOffscreen(1024, 614);
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(40, 40, 40, 255)));
    LayerColor* box = LayerColor::create(Color4B(255, 0, 0, 255), 100, 50);
    box->setPosition(Vec2(100, 200));
    scene->addChild(box);
    LayerColor* glass = LayerColor::create(Color4B(0, 0, 255, 128), 100, 50);
    glass->setPosition(Vec2(150, 200));
    scene->addChild(glass);
    const std::vector<uint8_t> texels{255, 255, 0, 255, 0, 255, 255, 255};  // yellow | cyan
    auto* picture = new TextureNode(Texture2D::create(texels, 2, 1, false));
    picture->autorelease();
    picture->setScale(20.f);
    picture->setAnchorPoint(Vec2(0, 0));
    picture->setPosition(Vec2(600, 300));
    scene->addChild(picture);
    Director::getInstance()->runWithScene(scene);
    frame();

    Image shot;
    ASSERT_TRUE(renderer->readPixels(shot));
    EXPECT_EQ(renderer->getFrameCount(), 1u);
    EXPECT_TRUE(colorNear(at(shot, 10, 10), Color4B(40, 40, 40, 255)));
    EXPECT_TRUE(colorNear(at(shot, 120, 614 - 225), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(colorNear(at(shot, 175, 614 - 225), Color4B(127, 0, 128, 255)));  // half blue over red
    EXPECT_TRUE(colorNear(at(shot, 225, 614 - 225), Color4B(20, 20, 148, 255)));  // over the grey
    EXPECT_TRUE(colorNear(at(shot, 120, 614 - 255), Color4B(40, 40, 40, 255)));   // above the box
    // Linear filtering (the texture's default) blends a little of the neighbouring texel in.
    EXPECT_TRUE(colorNear(at(shot, 610, 614 - 310), Color4B(255, 255, 0, 255), 8));
    EXPECT_TRUE(colorNear(at(shot, 630, 614 - 310), Color4B(0, 255, 255, 255), 8));
    EXPECT_TRUE(colorNear(at(shot, 650, 614 - 310), Color4B(40, 40, 40, 255)));
}

TEST_F(SdlSceneTest, NoBorderViewportCutsTheDesignArea) {
    // A 200 x 100 frame showing a 100 x 100 design area: scale 2, the design area's bottom 25 and
    // top 25 points are off the frame.
    GLView* view = GLView::getShared();
    view->setFrameSize(200, 100);
    view->setDesignResolutionSize(100, 100, ResolutionPolicy::NO_BORDER);
    Director::getInstance()->setOpenGLView(view);
    SdlRenderer* renderer = useOffscreen(200, 100);
    Scene* scene = Scene::create();
    LayerColor* low = LayerColor::create(Color4B(255, 0, 0, 255), 10, 10);
    low->setPosition(Vec2(0, 25));  // the visible bottom edge
    scene->addChild(low);
    LayerColor* high = LayerColor::create(Color4B(0, 255, 0, 255), 10, 10);
    high->setPosition(Vec2(90, 65));  // touching the visible top edge
    scene->addChild(high);
    Director::getInstance()->runWithScene(scene);
    frame();

    Image shot;
    ASSERT_TRUE(renderer->readPixels(shot));
    EXPECT_TRUE(colorNear(at(shot, 10, 90), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(colorNear(at(shot, 10, 70), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(colorNear(at(shot, 190, 10), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(colorNear(at(shot, 190, 30), Color4B(0, 0, 0, 255)));
}

}  // namespace
