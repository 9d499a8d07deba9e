#pragma once

#include <SDL.h>

#include "engine/render/Renderer.h"
#include "engine/render/sdl/TexelConversion.h"

namespace engine {

// How one of our blend functions is drawn with SDL's fixed blend modes.
//
// SDL's modes weigh the source colour by its alpha (BLEND: s x a + d x (1 - a), ADD: s x a + d),
// while a function such as {ONE, ONE_MINUS_SRC_ALPHA} takes the source colour as it is. The plan
// therefore picks, besides the mode, the form of the texture copy and of the vertex colour that
// make SDL's result equal to the blend function's. No custom blend mode is used: the software
// renderer refuses them, and one path for every renderer keeps the pictures identical.
struct SdlBlendPlan {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    TexelForm form = TexelForm::STRAIGHT;
    // Scale the vertex colour by its alpha (the source is drawn premultiplied).
    bool premultiplyVertex = false;
    // Draw with vertex alpha 255 (the blend ignores the source alpha).
    bool opaqueVertex = false;
    // The blend cannot be drawn exactly; it is drawn as ordinary alpha blending.
    bool approximated = false;
};

// `premultipliedSource`: the texture stores premultiplied colour (solid quads are straight).
SdlBlendPlan planBlend(const BlendFunc& blend, bool premultipliedSource);

}  // namespace engine
