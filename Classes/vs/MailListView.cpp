/*
 * Turns one cache of mails or requests into table rows with two action buttons. The owner passes
 * the cache and two handlers through one of the setSelectors overloads, and createButtons then
 * makes a container for each record it can show. Both buttons of a row are tagged with the
 * record's key, and a press goes straight to the owner's handler, which reads that tag.
 */
#include "vs/MailListView.h"

#include "engine/base/Create.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/lists/CellButtonContainer.h"
#include "frame/lists/VokTableView.h"
#include "menu/MenuText.h"
#include "vs/BroadFriendRequestButton.h"
#include "vs/BroadMailButton.h"
#include "vs/VsLabels.h"

MailListView* MailListView::create() {
    return engine::createWithInit<MailListView>();
}

void MailListView::initParams() {
    VerticalButtonTableView::initParams();
    // A view 270 high over cells of 80 shows a little more than three rows at a time.
    m_viewSize = engine::Size(600.f, 270.f);
    m_cellSize = engine::Size(580.f, 80.f);
}

void MailListView::setVisible(bool visible) {
    VerticalButtonTableView::setVisible(visible);
    // The table is switched along with this layer; the check covers a call made before there is a
    // table.
    if (m_tableView) m_tableView->setVisible(visible);
}

// Only the pointer is stored, so the cache must outlive this view. The overloads do not clear each
// other's pointers, so use one per view: createButtons takes mails first, then administrators'
// mails, then requests.
void MailListView::setSelectors(engine::Ref* target, const std::vector<MailInfo>* cache,
                                engine::SEL_MenuHandler first, engine::SEL_MenuHandler second) {
    m_target = target;
    m_mails = cache;
    m_first = first;
    m_second = second;
}

void MailListView::setSelectors(engine::Ref* target, const std::vector<AdminMailInfo>* cache,
                                engine::SEL_MenuHandler first, engine::SEL_MenuHandler second) {
    m_target = target;
    m_adminMails = cache;
    m_first = first;
    m_second = second;
}

void MailListView::setSelectors(engine::Ref* target, const std::vector<RequestInfo>* cache,
                                engine::SEL_MenuHandler first, engine::SEL_MenuHandler second) {
    m_target = target;
    m_requests = cache;
    m_first = first;
    m_second = second;
}

CellButtonContainer* MailListView::getRow(int i) const {
    // The size is cast to int so that a negative index is compared as a signed number. An index
    // outside the list gives null.
    if (i < 0 || i >= static_cast<int>(m_buttons.size())) return nullptr;
    return m_buttons[static_cast<std::size_t>(i)].get();
}

// The button's face is a fully transparent layer that gives it a fixed size, with the icon and
// text as its children. One face serves for both normal and pressed.
engine::MenuItem* MailListView::makeAction(const char* textKey, const char* picture,
                                           engine::SEL_MenuHandler action, int key) {
    engine::LayerColor* look =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), ACTION_WIDTH, ACTION_HEIGHT);
    engine::Sprite* icon = ResourceManager::getInstance()->createSprite(this, picture);
    engine::LabelBMFont* text = VsLabels::bitmap(MenuText::get(textKey), 0.7f);
    if (!look || !icon || !text) return nullptr;
    look->addChild(icon);
    LayoutUtil::layoutParentLeft(icon, 12.f, 0.f);
    look->addChild(text);
    LayoutUtil::layoutParentCenter(text, 19.f, 6.f);
    engine::MenuItemSprite* button = engine::MenuItemSprite::create(look, look, m_target, action);
    // The tag is how the handler finds the record later, so it must be the key and not the row's
    // position.
    if (button) button->setTag(key);
    return button;
}

// Nothing is attached until all parts exist, so a failure gives null and never a half-built row.
CellButtonContainer* MailListView::makeRow(engine::Node* row, int key, const char* firstKey,
                                           const char* firstPicture, const char* secondKey,
                                           const char* secondPicture) {
    CellButtonContainer* container = CellButtonContainer::create();
    engine::MenuItem* first = makeAction(firstKey, firstPicture, m_first, key);
    engine::MenuItem* second = makeAction(secondKey, secondPicture, m_second, key);
    if (!container || !row || !first || !second) return nullptr;
    container->setContentSize(m_cellSize);
    row->setAnchorPoint(engine::Vec2(0.f, 0.f));
    row->setPosition(engine::Vec2(0.f, 0.f));
    // The row must be a direct child of the container, next to the buttons, because MailListLayer
    // looks for it there to hide its "new" mark.
    container->addChild(row);
    container->addChild(first, 10);
    // The first action takes the right edge and the second stands to its left with a gap of 5.
    LayoutUtil::layoutParentRight(first);
    container->addChild(second, 10);
    LayoutUtil::layoutLeft(second, first, -5.f, 0.f);
    return container;
}

// Builds the rows afresh from the cache; with no cache set the list is empty. Records whose row
// cannot be made are left out, so a row's index may differ from the record's index in the cache.
void MailListView::createButtons() {
    m_buttons.clear();
    if (m_mails) {
        for (const MailInfo& mail : *m_mails) {
            BroadMailButton* row = BroadMailButton::create();
            if (!row->init(m_target, mail)) continue;
            if (CellButtonContainer* c =
                    makeRow(row, mail.mid, "view", "view_accept.png", "delete", "delete_reject.png"))
                m_buttons.emplace_back(c);
        }
    } else if (m_adminMails) {
        for (const AdminMailInfo& mail : *m_adminMails) {
            BroadMailButton* row = BroadMailButton::create();
            if (!row->init(m_target, mail)) continue;
            if (CellButtonContainer* c =
                    makeRow(row, mail.mid, "view", "view_accept.png", "delete", "delete_reject.png"))
                m_buttons.emplace_back(c);
        }
    } else if (m_requests) {
        for (const RequestInfo& request : *m_requests) {
            BroadFriendRequestButton* row = BroadFriendRequestButton::create();
            if (!row->init(m_target, request)) continue;
            // The texts must follow the order of the handlers given to setSelectors: accept first,
            // reject second.
            if (CellButtonContainer* c =
                    makeRow(row, request.rno, "accept", "view_accept.png", "reject", "delete_reject.png"))
                m_buttons.emplace_back(c);
        }
    }
}
