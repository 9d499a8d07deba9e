/*
 * Converts texels on the CPU between straight, premultiplied and opaque storage and applies the
 * looks on the way. Looks work on straight colour, so a premultiplied source is undone first and
 * the result is then brought into the requested form. The functions keep no state, and each output
 * texel depends on one input texel only.
 */
#include "engine/render/sdl/TexelConversion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

uint8_t toByte(float value) {
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// a x b / 255, rounded.
uint8_t scale(uint8_t a, uint8_t b) {
    // For example 200 x 128 gives (25600 + 127) / 255 = 100. With b = 255 the value a comes back
    // unchanged.
    return static_cast<uint8_t>((a * b + 127) / 255);
}

}  // namespace

Color4B grayscaleTexel(const Color4B& t) {
    // Integer weights per mille keep the result exact for the common cases (pure red gives 76).
    const int gray = (299 * t.r + 587 * t.g + 114 * t.b + 500) / 1000;
    // The weights add up to 1000, so white gives 255 and the cast cannot overflow.
    const auto g = static_cast<uint8_t>(gray);
    return Color4B(g, g, g, t.a);
}

Color4B tintMixTexel(const Color4B& t, const Color4B& tint) {
    // With tint alpha 255 and texel alpha 51, f is 0.2, so red 100 under a tint red of 200 becomes
    // 120. A transparent texel gives f = 0 and keeps its colour.
    const float f = (tint.a / 255.f) * (t.a / 255.f);
    return Color4B(toByte(t.r * (1.f - f) + tint.r * f), toByte(t.g * (1.f - f) + tint.g * f),
                   toByte(t.b * (1.f - f) + tint.b * f), t.a);
}

Color4B applyLook(const Color4B& texel, Look look, const Color4B& tint) {
    switch (look) {
        case Look::GRAYSCALE:
            return grayscaleTexel(texel);
        case Look::TINT_MIX:
            return tintMixTexel(texel, tint);
        case Look::NORMAL:
            break;
    }
    return texel;
}

Color4B premultiplyTexel(const Color4B& s) {
    return Color4B(scale(s.r, s.a), scale(s.g, s.a), scale(s.b, s.a), s.a);
}

Color4B unpremultiplyTexel(const Color4B& p) {
    // Also keeps `undo` from dividing by zero.
    if (p.a == 0) return Color4B(0, 0, 0, 0);
    // Red 100 at alpha 128 gives (25500 + 64) / 128 = 199, though premultiplying 200 also gives
    // 100: the way back can lose a step. The minimum catches colours larger than their alpha.
    auto undo = [&](uint8_t c) { return static_cast<uint8_t>(std::min(255, (c * 255 + p.a / 2) / p.a)); };
    return Color4B(undo(p.r), undo(p.g), undo(p.b), p.a);
}

bool needsConversion(bool premultipliedSource, Look look, TexelForm form) {
    // True when the pixels must be rewritten. `sourceForm` never returns OPAQUE, so that form
    // always converts.
    return look != Look::NORMAL || form != sourceForm(premultipliedSource);
}

Color4B convertTexel(const Color4B& stored, bool premultipliedSource, Look look, const Color4B& tint,
                     TexelForm form) {
    if (look == Look::NORMAL) {
        // No round trip through straight colour when the stored form can be kept.
        switch (form) {
            case TexelForm::STRAIGHT:
                return premultipliedSource ? unpremultiplyTexel(stored) : stored;
            case TexelForm::PREMULTIPLIED:
                return premultipliedSource ? stored : premultiplyTexel(stored);
            case TexelForm::OPAQUE:
                return Color4B(stored.r, stored.g, stored.b, 255);
        }
    }
    const Color4B shaded = applyLook(premultipliedSource ? unpremultiplyTexel(stored) : stored, look, tint);
    switch (form) {
        case TexelForm::STRAIGHT:
            return shaded;
        case TexelForm::PREMULTIPLIED:
            return premultiplyTexel(shaded);
        case TexelForm::OPAQUE: {
            // The colour returns to the source's own form while the real alpha is still at hand;
            // only then is alpha set to 255.
            const Color4B c = premultipliedSource ? premultiplyTexel(shaded) : shaded;
            return Color4B(c.r, c.g, c.b, 255);
        }
    }
    return shaded;
}

std::vector<uint8_t> convertTexels(const std::vector<uint8_t>& rgba, bool premultipliedSource, Look look,
                                   const Color4B& tint, TexelForm form) {
    std::vector<uint8_t> out(rgba.size());
    // Bytes after the last whole texel are not converted and stay zero in the output.
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const Color4B c = convertTexel(Color4B(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]),
                                       premultipliedSource, look, tint, form);
        out[i] = c.r;
        out[i + 1] = c.g;
        out[i + 2] = c.b;
        out[i + 3] = c.a;
    }
    return out;
}

}  // namespace engine
