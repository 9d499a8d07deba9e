#include "engine/render/sdl/SdlBlendPlan.h"

namespace engine {

namespace {

// The source as the blend function sees it (colour x vertex colour, premultiplied when the texture
// is), drawn by an SDL mode that weighs it by its alpha.
SdlBlendPlan asStored(SDL_BlendMode mode, bool premultipliedSource, bool approximated = false) {
    SdlBlendPlan plan;
    plan.mode = mode;
    plan.form = sourceForm(premultipliedSource);
    plan.premultiplyVertex = premultipliedSource;
    plan.approximated = approximated;
    return plan;
}

}  // namespace

SdlBlendPlan planBlend(const BlendFunc& blend, bool premultiplied) {
    using F = BlendFactor;
    const F src = blend.src;
    const F dst = blend.dst;

    if (src == F::SRC_ALPHA && dst == F::ONE_MINUS_SRC_ALPHA)
        return asStored(SDL_BLENDMODE_BLEND, premultiplied);
    if (src == F::SRC_ALPHA && dst == F::ONE) return asStored(SDL_BLENDMODE_ADD, premultiplied);
    if (src == F::ONE && dst == F::ZERO) return asStored(SDL_BLENDMODE_NONE, premultiplied);
    if (src == F::DST_COLOR && dst == F::ZERO) return asStored(SDL_BLENDMODE_MOD, premultiplied);
    if (src == F::DST_COLOR && dst == F::ONE_MINUS_SRC_ALPHA)
        return asStored(SDL_BLENDMODE_MUL, premultiplied);

    if (src == F::ONE && dst == F::ONE_MINUS_SRC_ALPHA) {
        // Premultiplied colour c x a drawn as straight c with alpha a by BLEND gives the same
        // picture. Straight colour has no exact equivalent (it would need c / a).
        SdlBlendPlan plan;
        plan.mode = SDL_BLENDMODE_BLEND;
        plan.form = TexelForm::STRAIGHT;
        plan.approximated = !premultiplied;
        return plan;
    }
    if (src == F::ONE && dst == F::ONE) {
        SdlBlendPlan plan;
        plan.mode = SDL_BLENDMODE_ADD;
        if (premultiplied) {
            // ADD adds c x a: straight c with alpha a adds exactly the premultiplied colour.
            plan.form = TexelForm::STRAIGHT;
        } else {
            // The colour is added whatever its alpha: make the alpha 1.
            plan.form = TexelForm::OPAQUE;
            plan.opaqueVertex = true;
        }
        return plan;
    }
    return asStored(SDL_BLENDMODE_BLEND, premultiplied, true);
}

}  // namespace engine
