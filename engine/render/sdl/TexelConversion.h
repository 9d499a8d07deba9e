#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Types.h"
#include "engine/render/Renderer.h"

namespace engine {

// The per-texel maths of the looks and of the alpha forms, done on the CPU so that any SDL
// renderer (including the software one, which has no shaders and no custom blends) can draw them
// from a converted copy of the texture. Colours here are straight (not premultiplied) unless the
// name says otherwise.

// Grey by the NTSC weights (0.299, 0.587, 0.114); alpha kept.
Color4B grayscaleTexel(const Color4B& texel);
// colour' = colour x (1 - f) + tint x f with f = tint.a / 255 x texel alpha / 255; alpha kept.
Color4B tintMixTexel(const Color4B& texel, const Color4B& tint);
// The texel as `look` shades it (NORMAL returns it unchanged).
Color4B applyLook(const Color4B& texel, Look look, const Color4B& tint);

Color4B premultiplyTexel(const Color4B& straight);
// Back to straight colour; a fully transparent texel becomes transparent black.
Color4B unpremultiplyTexel(const Color4B& premultiplied);

// How the colour of a converted copy is stored.
enum class TexelForm : uint8_t {
    STRAIGHT,       // straight colour and alpha
    PREMULTIPLIED,  // colour scaled by alpha
    OPAQUE,         // colour as the source stores it, alpha 255 (for blends that ignore alpha)
};

// The form a texture stores its pixels in.
inline TexelForm sourceForm(bool premultipliedAlpha) {
    return premultipliedAlpha ? TexelForm::PREMULTIPLIED : TexelForm::STRAIGHT;
}

// Whether the source pixels can be used as they are for this look and form.
bool needsConversion(bool premultipliedSource, Look look, TexelForm form);

// One stored texel (in the source's form) shaded by `look` and stored in `form`.
Color4B convertTexel(const Color4B& stored, bool premultipliedSource, Look look, const Color4B& tint,
                     TexelForm form);
// RGBA8888 pixels of a texture, shaded by `look` and stored in `form`.
std::vector<uint8_t> convertTexels(const std::vector<uint8_t>& rgba, bool premultipliedSource, Look look,
                                   const Color4B& tint, TexelForm form);

}  // namespace engine
