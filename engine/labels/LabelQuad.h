#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/render/Renderer.h"

namespace engine {

class Node;
class Texture2D;

// The quad of one textured rectangle of a label: `local` in the label's space, `texRect` in texels,
// the label's colour and opacity. A premultiplied texture gets a premultiplied colour and blend, so
// fading works the same for both kinds.
Quad makeLabelQuad(const AffineTransform& transform, const Rect& local, const Rect& texRect,
                   const Texture2D& texture, const Node& label);

}  // namespace engine
