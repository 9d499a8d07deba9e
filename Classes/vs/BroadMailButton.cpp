/*
 * Builds the mail list's rows for player mails and administrator mails. Both init overloads start
 * with initLooks, which sets up the transparent menu item, then lay their texts from left to right
 * and add the mark if the mail is unread. create returns an empty autoreleased row, so one of the
 * overloads has to follow it.
 */
#include "vs/BroadMailButton.h"

#include "engine/labels/LabelTTF.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/Utils.h"
#include "menu/MenuText.h"
#include "vs/VsLabels.h"

namespace {
const engine::Rect LINE_CAPS(10.f, 3.f, 28.f, 3.f);
const engine::Color3B ADMIN_COLOUR(255, 228, 122);
const engine::Color3B PREVIEW_COLOUR(0, 0, 65);
constexpr float NAME_SIZE = 24.f;
}  // namespace

BroadMailButton* BroadMailButton::create() {
    auto* row = new BroadMailButton();
    row->autorelease();
    return row;
}

bool BroadMailButton::initLooks() {
    engine::LayerColor* normal = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), WIDTH, HEIGHT);
    engine::LayerColor* selected = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), WIDTH, HEIGHT);
    // The callback stays empty, so a tap on the row itself runs nothing.
    return normal && selected && initWithImages(normal, selected, nullptr, engine::MenuCallback());
}

std::string BroadMailButton::preview(const std::string& content) {
    std::string shown = Utils::utf8Substr(content, ADMIN_PREVIEW_LENGTH);
    // Lengths count UTF-8 characters, not bytes, so a multi-byte character is not cut. A text of
    // 14 characters is shown whole; one of 20 becomes its first 14 and the dots.
    if (Utils::utf8Strlen(content) > ADMIN_PREVIEW_LENGTH) shown += "...";
    return shown;
}

bool BroadMailButton::init(engine::Ref*, const MailInfo& mail) {
    if (!initLooks()) return false;
    engine::Scale9Sprite* line = Utils::createScale9("profile_line.png", LINE_CAPS);
    engine::LabelBMFont* from = VsLabels::bitmap(MenuText::get("come_from"), 0.7f);
    engine::LabelTTF* name = VsLabels::trueType(mail.senderName, NAME_SIZE);
    engine::LabelBMFont* what = VsLabels::bitmap(MenuText::get("s_mail"), 0.7f);
    // Nothing has been added at this point, so a missing piece fails the row before any text is
    // attached.
    if (!line || !from || !name || !what) return false;
    line->setContentSize(engine::Size(600.f, 9.f));
    line->setAnchorPoint(engine::Vec2(0.f, 0.f));
    line->setPosition(engine::Vec2(0.f, 0.f));
    addChild(line);
    addChild(from);
    LayoutUtil::layoutParentLeft(from, 18.f, 0.f);
    addChild(name);
    LayoutUtil::layoutRight(name, from, 18.f, 0.f);
    addChild(what);
    LayoutUtil::layoutRight(what, name, 18.f, 0.f);
    if (!mail.read) addNewMark();
    return true;
}

bool BroadMailButton::init(engine::Ref*, const AdminMailInfo& mail) {
    if (!initLooks()) return false;
    engine::LabelTTF* from = VsLabels::trueType(MenuText::get("admin"), NAME_SIZE);
    // Only the shortened text goes into the label; the full content is not kept in the row.
    engine::LabelTTF* text = VsLabels::trueType(preview(mail.content), NAME_SIZE);
    if (!from || !text) return false;
    from->setColor(ADMIN_COLOUR);
    addChild(from);
    LayoutUtil::layoutParentLeft(from, 18.f, 0.f);
    text->setColor(PREVIEW_COLOUR);
    addChild(text);
    LayoutUtil::layoutRight(text, from, 18.f, 0.f);
    if (!mail.read) addNewMark();
    return true;
}

void BroadMailButton::addNewMark() {
    engine::Sprite* mark = ResourceManager::getInstance()->createSprite(this, "icon_new.png");
    // A missing picture costs only the mark: init still succeeds and m_newMark stays null.
    if (!mark) return;
    mark->setScale(0.8f);
    addChild(mark);
    LayoutUtil::layoutParentLeftTop(mark, 0.f, -5.f);
    m_newMark = mark;
}

void BroadMailButton::hideNew() {
    // The mark is hidden, not removed, so getNewMark still returns it afterwards. On a row without
    // a mark this does nothing.
    if (m_newMark) m_newMark->setVisible(false);
}
