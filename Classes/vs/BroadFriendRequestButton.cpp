/*
 * Builds one friend request's row on two transparent layers that give the menu item its size.
 * create returns an autoreleased, still empty row, so init must succeed before the row is used.
 * The target is ignored and the menu callback is left empty.
 */
#include "vs/BroadFriendRequestButton.h"

#include "engine/labels/LabelTTF.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/Utils.h"
#include "menu/MenuText.h"
#include "vs/BroadMailButton.h"
#include "vs/VsLabels.h"

namespace {
const engine::Rect LINE_CAPS(10.f, 3.f, 28.f, 3.f);
const engine::Color3B NEW_COLOUR(0, 252, 226);
}  // namespace

BroadFriendRequestButton* BroadFriendRequestButton::create() {
    auto* row = new BroadFriendRequestButton();
    row->autorelease();
    return row;
}

bool BroadFriendRequestButton::init(engine::Ref*, const RequestInfo& request) {
    engine::LayerColor* normal = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0),
                                                            BroadMailButton::WIDTH, BroadMailButton::HEIGHT);
    engine::LayerColor* selected = engine::LayerColor::create(
        engine::Color4B(0, 0, 0, 0), BroadMailButton::WIDTH, BroadMailButton::HEIGHT);
    // The base needs both layers first, as the later children are laid out against the row's size.
    if (!normal || !selected || !initWithImages(normal, selected, nullptr, engine::MenuCallback()))
        return false;
    engine::Scale9Sprite* line = Utils::createScale9("profile_line.png", LINE_CAPS);
    engine::LabelBMFont* from = VsLabels::bitmap(MenuText::get("come_from"), 0.7f);
    engine::LabelTTF* name = VsLabels::trueType(request.ownerName, 24.f);
    engine::LabelBMFont* what = VsLabels::bitmap(MenuText::get("s_request"), 0.7f);
    // Not a localised text: every request shows it.
    engine::LabelBMFont* tag = VsLabels::bitmap("New", 0.8f, NEW_COLOUR);
    // The pieces are checked together before the first of them is added, so a failure leaves no
    // half-filled row of texts.
    if (!line || !from || !name || !what || !tag) return false;
    line->setContentSize(engine::Size(600.f, 9.f));
    line->setAnchorPoint(engine::Vec2(0.f, 0.f));
    line->setPosition(engine::Vec2(0.f, 0.f));
    addChild(line);
    addChild(from);
    LayoutUtil::layoutParentLeft(from, 18.f, 0.f);
    addChild(name);
    // Each text is placed from the one before it, so a longer name pushes the request text to the
    // right. Keep the order: a neighbour must have its place before the next one is laid out.
    LayoutUtil::layoutRight(name, from, 18.f, 0.f);
    addChild(what);
    LayoutUtil::layoutRight(what, name, 18.f, 0.f);
    tag->setRotation(-30.f);
    addChild(tag);
    LayoutUtil::layoutParentLeftTop(tag, 0.f, 5.f);
    return true;
}
