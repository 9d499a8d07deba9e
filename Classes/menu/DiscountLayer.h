#pragma once

#include "engine/base/Types.h"
#include "frame/UILayer.h"

namespace engine {
class Sprite;
}

// The offer poster: the special-offer picture (or a discount kind's) over the hub. A tap on its
// close mark, a 70 x 65 area just inside the poster's top-right corner, closes it; a tap anywhere
// else on the poster closes it and, a moment later, opens the store's bank tab (kind flag set) or
// the offer wall; a tap beside it does nothing. Making it marks its offer as shown for the run.
class DiscountLayer : public UILayer {
public:
    static constexpr float CLOSE_WIDTH = 70.f;
    static constexpr float CLOSE_TOP = 40.f;  // below the poster's top edge
    static constexpr float CLOSE_BOTTOM = 105.f;

    // `kind`: true for the currency packs' discount (kind 0), false for kind 1; `special`: the
    // special offer's own poster.
    static DiscountLayer* create(bool kind, bool special);
    bool init(bool kind, bool special);

    void onTouchEnded(engine::Touch* touch) override;

    engine::Sprite* getPoster() const { return m_poster; }
    // In layer coordinates.
    const engine::Rect& getCloseRect() const { return m_closeRect; }
    bool getKind() const { return m_kind; }

private:
    engine::Sprite* m_poster = nullptr;  // a child
    engine::Rect m_closeRect;
    bool m_kind = true;
};
