/*
 * Builds the shared pieces of the battle's overlays on top of the engine, the text lookup and the
 * resource manager. The factories hand back an object that the caller still has to add and place,
 * and several return null when a font or picture is missing, so results need a check. The
 * animation helpers only start actions on a node and return at once; the engine then plays them.
 */
#include "battle/overlay/OverlayParts.h"

#include <cstdio>

#include "data/GunProperty.h"

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/FontConstant.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "gun/UIGun.h"
#include "menu/MenuText.h"

engine::LabelBMFont* OverlayParts::label(const std::string& text, float scale) {
    engine::LabelBMFont* made = engine::LabelBMFont::create(text, FontConstant::BMFONT_VURUVA_2014);
    if (made) made->setScale(scale);
    return made;
}

engine::LabelBMFont* OverlayParts::text(const char* key, float scale) {
    return label(MenuText::get(key), scale);
}

std::string OverlayParts::string(const char* key) {
    return MenuText::get(key);
}

std::string OverlayParts::format(const char* key, int value) {
    return MenuText::format(key, value);
}

engine::Scale9Sprite* OverlayParts::panel(const char* frame, const engine::Rect& caps,
                                          const engine::Size& size) {
    engine::Scale9Sprite* made = Utils::createScale9(frame, caps);
    if (made) made->setContentSize(size);
    return made;
}

engine::Scale9Sprite* OverlayParts::picturePanel(engine::Node* owner, const char* file,
                                                 const engine::Rect& rect, const engine::Rect& caps,
                                                 const engine::Size& size) {
    // The file is counted for the owner before the panel is made from it.
    ResourceManager::getInstance()->addTexture(owner, file);
    return Utils::createScale9Sprite(file, rect, caps, size);
}

engine::Sprite* OverlayParts::sprite(engine::Node* owner, const std::string& name) {
    return ResourceManager::getInstance()->createSprite(owner, name);
}

ScaleMenuItemSprite* OverlayParts::closeButton(engine::Node* owner, engine::Ref* target,
                                               engine::SEL_MenuHandler handler) {
    engine::Sprite* icon = sprite(owner, "icon_close.png");
    if (!icon) return nullptr;
    // The icon sits in a node of fixed size, so the image handed to the button measures 100 x 60
    // whatever the size of the picture. That one node serves for both image arguments.
    engine::Node* image = engine::Node::create();
    image->setContentSize(engine::Size(100.f, 60.f));
    image->addChild(icon);
    LayoutUtil::layoutParentCenter(icon, 20.f, 0.f);
    return ScaleMenuItemSprite::create(image, image, target, handler);
}

UIGun* OverlayParts::showcase(engine::Node* owner, int gun, float scale) {
    // Checked before the id goes into the file names. Gun 7 gives "gun_07.plist" and "gun_07.png",
    // and with a two-digit id both paths fit the buffers.
    if (!isGunId(gun)) return nullptr;
    char plist[48], picture[48];
    std::snprintf(plist, sizeof plist, "Images/ui_gun/gun_%02d.plist", gun);
    std::snprintf(picture, sizeof picture, "Images/ui_gun/gun_%02d.png", gun);
    ResourceManager::getInstance()->loadPlist(owner, plist, picture);
    UIGun* made = UIGun::createUIGun(gun);
    if (!made) return nullptr;
    made->showMaxLevel();
    made->setScale(scale);
    return made;
}

void OverlayParts::blink(engine::Node* node) {
    if (!node) return;
    // Starting at opacity 0 matches the end of the fade-out, so the first round looks like the
    // later ones. A round takes 1.3 s, and the blinking goes on until the node's actions are
    // stopped.
    node->setOpacity(0);
    node->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::FadeIn::create(0.3f),
        engine::DelayTime::create(0.5f),
        engine::FadeOut::create(0.3f),
        engine::DelayTime::create(0.2f),
    })));
}

void OverlayParts::popIn(engine::Node* node) {
    if (!node) return;
    // Set at once instead of by an action, so that the node is not drawn at full size before the
    // first action step.
    node->setScale(POP_START_SCALE);
    node->runAction(engine::Sequence::create({
        engine::EaseOut::create(engine::ScaleTo::create(0.2f, 1.1f), 2.f),
        engine::EaseIn::create(engine::ScaleTo::create(0.1f, 1.f), 1.5f),
    }));
}

void OverlayParts::popOut(engine::Node* node, std::function<void()> then) {
    // Without a node the callback is dropped, not called, so a caller cannot rely on it for
    // cleanup then.
    if (!node) return;
    // The callback is the last action, 0.4 s after the start. Stopping the node's actions earlier
    // cancels it as well.
    node->runAction(engine::Sequence::create({
        engine::EaseOut::create(engine::ScaleTo::create(0.1f, 1.1f), 1.5f),
        engine::EaseIn::create(engine::ScaleTo::create(0.2f, 0.01f), 2.5f),
        engine::DelayTime::create(0.1f),
        engine::CallFunc::create(std::move(then)),
    }));
}
