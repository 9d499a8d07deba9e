#pragma once

#include <functional>
#include <string>

#include "engine/labels/LabelTTF.h"
#include "frame/widgets/ScaleMenuItemSprite.h"

// A button of the menu's screens: the nine-slice button frame at a given size with a caption in
// the middle, shrinking while pressed like every button. A press plays the click.
class MenuButton : public ScaleMenuItemSprite {
public:
    static constexpr float CAPTION_SIZE = 24.f;

    // Null when the frames or the caption's font cannot be loaded.
    static MenuButton* create(const std::string& caption, const engine::Size& size,
                              std::function<void()> onPress);

    void setCaption(const std::string& caption);
    const std::string& getCaption() const { return m_caption->getString(); }

private:
    bool initWithCaption(const std::string& caption, const engine::Size& size, std::function<void()> onPress);

    engine::LabelTTF* m_caption = nullptr;  // a child
};
