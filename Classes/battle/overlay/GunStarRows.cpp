/*
 * Builds four captioned bars of stars and shows a rating by switching stars on and off. build()
 * creates every star once and keeps the pointers, and show() then only changes visibility, so
 * another gun can be shown without building again. Until build() has run the pointers are null,
 * and show() and shownStars() skip them.
 */
#include "battle/overlay/GunStarRows.h"

#include "battle/overlay/OverlayParts.h"
#include "data/GunData.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"

namespace {
// Same order as the values in ratingsOf() and baseRatingsOf(); changing one alone would put
// ratings under the wrong caption.
const char* const CAPTION_KEYS[GunStarRows::ROWS] = {"damage", "fatal", "f.rate", "reload"};
const engine::Color3B CAPTION_COLOUR(20, 240, 212);
const engine::Rect BAR_CAPS(5.f, 6.f, 12.f, 12.f);
constexpr float BAR_HEIGHT = 22.f;
}  // namespace

// On false, the rows attached so far stay on the panel.
bool GunStarRows::build(engine::Node* owner, engine::Node* panel, const Shape& shape) {
    for (int row = 0; row < ROWS; ++row) {
        // Row 0 lies at -17 and row 3 at -107.
        const float y = -17.f - 30.f * static_cast<float>(row);
        engine::LabelBMFont* caption = OverlayParts::text(CAPTION_KEYS[row], 0.6f);
        engine::Scale9Sprite* bar = OverlayParts::panel("profile_progress_bg.png", BAR_CAPS,
                                                        engine::Size(shape.barWidth, BAR_HEIGHT));
        if (!caption || !bar) return false;
        caption->setColor(CAPTION_COLOUR);
        panel->addChild(caption);
        LayoutUtil::layoutParentLeftTop(caption, shape.captionX, y);
        panel->addChild(bar);
        LayoutUtil::layoutParentLeftTop(bar, shape.barX, y);
        for (int k = 0; k < STARS; ++k) {
            engine::Sprite* star = OverlayParts::sprite(owner, "gun_value.png");
            if (!star) return false;
            star->setScaleX(shape.starScaleX);
            bar->addChild(star);
            // With a step of 8, star 0 starts at 2 and star 3 at 26.
            LayoutUtil::layoutParentLeft(star, 2.f + shape.starStep * static_cast<float>(k), 0.f);
            m_stars[row][k] = star;
        }
        m_captions[row] = caption;
        m_bars[row] = bar;
    }
    return true;
}

// A count of 7 shows stars 0 to 6. Zero or less hides the row, and more than STARS shows it full.
void GunStarRows::show(const std::array<int, ROWS>& counts) {
    for (int row = 0; row < ROWS; ++row)
        for (int k = 0; k < STARS; ++k)
            if (m_stars[row][k]) m_stars[row][k]->setVisible(k < counts[row]);
}

std::array<int, GunStarRows::ROWS> GunStarRows::ratingsOf(const GunData& gun) {
    return {gun.getDamageStarCount(), gun.getFatalRateStarCount(), gun.getFiringRateStarCount(),
            gun.getReloadTimeStarCount()};
}

std::array<int, GunStarRows::ROWS> GunStarRows::baseRatingsOf(GunData& gun) {
    return {gun.getBaseDamageStarCount(), gun.getBaseFatalRateStarCount(), gun.getBaseFiringRateStarCount(),
            gun.getBaseReloadTimeStarCount()};
}

int GunStarRows::shownStars(int row) const {
    int shown = 0;
    for (engine::Sprite* star : m_stars[row])
        if (star && star->isVisible()) ++shown;
    return shown;
}
