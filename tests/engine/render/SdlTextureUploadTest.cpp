/*
 * Checks when a texture's pixels are uploaded to SDL and when the cached copies go away. The tests
 * draw textured quads or call acquire(), then look at the store's upload count, which keeps
 * rising, and its size, which falls when copies are dropped. A copy belongs to one renderer and
 * one variant of the texture, so a single texture can have several at once.
 */
#include "OffscreenRenderTest.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/sdl/SdlTextureStore.h"

using namespace engine;
using testing_support::colorNear;

namespace {

const Color4B RED{255, 0, 0, 255};
const Color4B GREEN{0, 255, 0, 255};

class SdlTextureUploadTest : public testing_support::OffscreenRenderTest {
protected:
    Color4B drawAndRead(const Texture2D* texture) {
        renderer().drawQuad(textureQuad(Rect(0, 0, 16, 16), texture));
        // The quad covers scene y 0 to 16 and pixel rows count from the top, so its middle is row
        // 56, not row 8.
        return pixel(8, 56);
    }
};

TEST_F(SdlTextureUploadTest, UploadsOnceAndAgainAfterAVersionChangeOrADeviceReset) {
    auto texture = makeTexture({RED}, 1, 1);
    EXPECT_TRUE(colorNear(drawAndRead(texture.get()), RED));
    EXPECT_TRUE(colorNear(drawAndRead(texture.get()), RED));
    // Two draws, one upload: the second draw has to find the first one's copy.
    EXPECT_EQ(renderer().getTextureStore().getUploadCount(), 1u);

    ASSERT_TRUE(texture->initWithData({0, 255, 0, 255}, 1, 1, false));  // new pixels, new version
    EXPECT_TRUE(colorNear(drawAndRead(texture.get()), GREEN));
    EXPECT_EQ(renderer().getTextureStore().getUploadCount(), 2u);
    EXPECT_EQ(renderer().getTextureStore().size(), 1u);  // the stale copy is gone

    renderer().reloadDeviceObjects();
    EXPECT_EQ(renderer().getTextureStore().size(), 0u);
    EXPECT_TRUE(colorNear(drawAndRead(texture.get()), GREEN));
    // The reload empties the store but does not restart the count: first upload, new pixels,
    // reload make 3.
    EXPECT_EQ(renderer().getTextureStore().getUploadCount(), 3u);
}

TEST_F(SdlTextureUploadTest, DestroyedTextureFreesItsCopiesInEveryRenderer) {
    auto second = SdlOffscreenRenderer::create(8, 8);
    ASSERT_TRUE(second);
    auto texture = makeTexture({RED}, 1, 1);
    Quad grey = textureQuad(Rect(0, 0, 4, 4), texture.get());
    grey.look = Look::GRAYSCALE;
    renderer().drawQuad(textureQuad(Rect(0, 0, 4, 4), texture.get()));
    renderer().drawQuad(grey);
    second->drawQuad(grey);
    // The plain and the grey copy count separately here; the second renderer drew only the grey
    // one.
    EXPECT_EQ(renderer().getTextureStore().size(), 2u);
    EXPECT_EQ(second->getTextureStore().size(), 1u);

    // The pool may still hold a reference, and the texture would then outlive the reset below.
    AutoreleasePool::getInstance()->clear();
    texture.reset();  // the last reference
    EXPECT_EQ(renderer().getTextureStore().size(), 0u);
    EXPECT_EQ(second->getTextureStore().size(), 0u);
    // The queued quads were drawn before their texture went.
    EXPECT_TRUE(colorNear(pixel(2, 62), Color4B(76, 76, 76, 255)));
}

TEST_F(SdlTextureUploadTest, LookCopiesAreBoundedLeastRecentlyUsedFirst) {
    auto texture = makeTexture({Color4B(255, 255, 255, 255)}, 1, 1);
    Quad q = textureQuad(Rect(0, 0, 16, 16), texture.get());
    q.look = Look::TINT_MIX;
    renderer().drawQuad(textureQuad(Rect(0, 0, 16, 16), texture.get()));  // the plain copy
    const int tints = static_cast<int>(SdlTextureStore::MAX_LOOK_COPIES) + 4;
    for (int i = 0; i < tints; ++i) {
        // Each value of i is a tint of its own and so a copy of its own. Red is one byte, so tints
        // stay distinct only up to 256 of them.
        q.tint = Color4B(static_cast<uint8_t>(i), 0, 0, 255);
        renderer().drawQuad(q);
    }
    // The + 1 is the plain copy, which stays beside the bounded look copies.
    EXPECT_EQ(renderer().getTextureStore().size(), SdlTextureStore::MAX_LOOK_COPIES + 1);
    // The newest tint is still held; the oldest has to be derived again.
    const unsigned long uploads = renderer().getTextureStore().getUploadCount();
    // q still carries the last tint of the loop.
    renderer().drawQuad(q);
    EXPECT_EQ(renderer().getTextureStore().getUploadCount(), uploads);
    q.tint = Color4B(0, 0, 0, 255);
    renderer().drawQuad(q);
    EXPECT_EQ(renderer().getTextureStore().getUploadCount(), uploads + 1);
    EXPECT_TRUE(colorNear(pixel(8, 56), Color4B(0, 0, 0, 255)));
}

TEST_F(SdlTextureUploadTest, FilteringFollowsTheTexture) {
    SdlTextureStore store(renderer().getSdlRenderer(), nullptr);
    auto texture = makeTexture({RED}, 1, 1);
    texture->setAntiAliasTexParameters();
    // Starts as a mode that neither check expects, so a query that wrote nothing could not pass.
    SDL_ScaleMode mode = SDL_ScaleModeBest;
    SDL_Texture* copy = store.acquire(*texture, TextureVariant{});
    ASSERT_NE(copy, nullptr);
    SDL_GetTextureScaleMode(copy, &mode);
    EXPECT_EQ(mode, SDL_ScaleModeLinear);
    texture->setAliasTexParameters();
    // This acquire also has to come before the mode is read again: the changed filter is expected
    // on the copy by then.
    EXPECT_EQ(store.acquire(*texture, TextureVariant{}), copy);  // no new upload for a filter change
    SDL_GetTextureScaleMode(copy, &mode);
    EXPECT_EQ(mode, SDL_ScaleModeNearest);
}

}  // namespace
