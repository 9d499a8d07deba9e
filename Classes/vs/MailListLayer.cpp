/*
 * Shows one list of mails or friend requests and carries the player's actions on it to the server.
 * Answers to a fetch fill the static caches, and createListViews builds a MailListView over the
 * cache of the current tab. A row button hands back its record's key; the action looks the record
 * up, changes the cache and appends an entry to s_cmds. sendCachedCmds turns that queue into a
 * batch, and the answers empty it from the front. Caches and queue are shared by all screens, so
 * they outlive the tab that changed them.
 */
#include "vs/MailListLayer.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/GameConstants.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/TimeUtils.h"
#include "frame/Utils.h"
#include "frame/lists/CellButtonContainer.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "frame/widgets/SimpleQuestionDlg.h"
#include "menu/MenuText.h"
#include "net/CmdSender.h"
#include "net/ErrorNO.h"
#include "net/NetworkUpdater.h"
#include "vs/BroadMailButton.h"
#include "vs/MailListView.h"
#include "vs/UIShowMail.h"
#include "vs/VsLabels.h"
#include "vs/VsScreen.h"

namespace {
const engine::Rect STRIP_CAPS(20.f, 0.f, 10.f, 67.f);
const engine::Rect CONTENT_REGION(0.f, 0.f, 63.f, 292.f);
// The caps rect is the part that stretches: of the 63 by 292 picture, columns 20 to 40 and rows 20
// to 270, which leaves the borders at their own size.
const engine::Rect CONTENT_CAPS(20.f, 20.f, 20.f, 250.f);

// The answers of a flush: each drops the queue's first entry, whatever the reply says, so an
// answered flush leaves the queue empty.
class QueueAnswers : public engine::Ref {
public:
    // The commands of a flush call back to this one object and not to a list screen, because a
    // screen may be removed while its changes are still on their way. The static pointer keeps the
    // object alive between flushes.
    static QueueAnswers* get() {
        static const engine::RefPtr<QueueAnswers> s_answers =
            engine::RefPtr<QueueAnswers>::adopt(new QueueAnswers());
        return s_answers.get();
    }
    void markReadNetworkCallback(Cmd* cmd) { answered(cmd); }
    void deleteMailNetworkCallback(Cmd* cmd) { answered(cmd); }
    void dealFriendRequestNetworkCallback(Cmd* cmd) { answered(cmd); }

private:
    // Dropping from the front works because new changes are appended at the back. If A and B are
    // sent and C is queued meanwhile, the two answers drop A and B, and C waits for the next
    // flush. The command is deleted here, at the end of its life.
    static void answered(Cmd* cmd) {
        if (!MailListLayer::s_cmds.empty()) MailListLayer::s_cmds.pop_front();
        delete cmd;
    }
};

// Makes a new command for one queue entry and ties it to the matching answer. The entry itself
// stays in the queue until that answer arrives. A new Kind needs its own case here, or cmd stays
// null and is put in the batch.
Cmd* build(const MailListLayer::QueuedChange& change) {
    CmdSender* sender = CmdSender::getInstance();
    QueueAnswers* answers = QueueAnswers::get();
    Cmd* cmd = nullptr;
    switch (change.kind) {
        case MailListLayer::QueuedChange::MARK_READ:
            cmd = sender->getMarkReadCmd(change.key);
            cmd->setCallBackParams(answers, cmd_selector(QueueAnswers::markReadNetworkCallback));
            break;
        case MailListLayer::QueuedChange::DELETE_MAIL:
            cmd = sender->getDeleteMailCmd(change.key);
            cmd->setCallBackParams(answers, cmd_selector(QueueAnswers::deleteMailNetworkCallback));
            break;
        case MailListLayer::QueuedChange::DEAL_FRIEND_REQUEST:
            cmd = sender->getDealFriendRequestCmd(change.key, change.accept);
            cmd->setCallBackParams(answers, cmd_selector(QueueAnswers::dealFriendRequestNetworkCallback));
            break;
    }
    return cmd;
}

// The pointer leads into the vector, so it holds only until the cache is next changed or replaced.
// Null means that no record has this mid.
template <class Record>
Record* findByMid(std::vector<Record>& cache, int mid) {
    auto it = std::find_if(cache.begin(), cache.end(), [mid](const Record& r) { return r.mid == mid; });
    return it == cache.end() ? nullptr : &*it;
}

// Removes the first record with this mid and does nothing if there is none.
template <class Record>
void eraseByMid(std::vector<Record>& cache, int mid) {
    auto it = std::find_if(cache.begin(), cache.end(), [mid](const Record& r) { return r.mid == mid; });
    if (it != cache.end()) cache.erase(it);
}

// Reads the key that MailListView stored as the button's tag. A sender that is not a node gives 0.
int keyOf(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getTag() : 0;
}
}  // namespace

MailListLayer* MailListLayer::create() {
    return engine::createWithInit<MailListLayer>();
}

// The list is not built here, because the tab is set only after create; onEnter starts that. The
// parts are all made and checked before the first one is added.
bool MailListLayer::init() {
    if (!EmptyLayer::init()) return false;
    setContentSize(engine::Size(800.f, VsScreen::panelHeight()));
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* background = resources->createSprite(this, "Images/ui/profile_bg.png");
    engine::Scale9Sprite* strip = Utils::createScale9("profile_title_bg.png", STRIP_CAPS);
    engine::Scale9Sprite* listBox = Utils::createScale9Sprite(
        "Images/ui/profile_content_bg.png", CONTENT_REGION, CONTENT_CAPS, engine::Size(650.f, 310.f));
    engine::Sprite* refreshNormal = resources->createSprite(this, "RefreshBtnBG.png");
    engine::Sprite* refreshPressed = resources->createSprite(this, "RefreshBtnBG.png");
    engine::LabelBMFont* refreshText = VsLabels::bitmap(MenuText::get("refresh"), 0.6f);
    engine::LabelBMFont* reminder = VsLabels::bitmap(MenuText::get("friendly_reminder"), 0.8f);
    engine::LabelBMFont* note = VsLabels::bitmap(MenuText::get("only_7_days"), 0.7f);
    if (!background || !strip || !listBox || !refreshNormal || !refreshPressed || !refreshText || !reminder ||
        !note)
        return false;
    addChild(background);
    LayoutUtil::layoutParentCenter(background);
    strip->setContentSize(engine::Size(650.f, 67.f));
    background->addChild(strip);
    LayoutUtil::layoutParentTop(strip, 20.f, -20.f);
    background->addChild(listBox);
    LayoutUtil::layoutParentBottom(listBox, 20.f, 30.f);
    m_refreshButton = ScaleMenuItemSprite::create(refreshNormal, refreshPressed, this,
                                                  menu_selector(MailListLayer::refreshBtnCallback));
    if (!m_refreshButton) return false;
    registerMenuItem(m_refreshButton);
    strip->addChild(m_refreshButton);
    LayoutUtil::layoutParentRight(m_refreshButton, -20.f, 0.f);
    m_refreshButton->addChild(refreshText);
    LayoutUtil::layoutParentCenter(refreshText, 0.f, 3.f);
    strip->addChild(reminder);
    LayoutUtil::layoutParentLeft(reminder, 20.f, 0.f);
    strip->addChild(note);
    LayoutUtil::layoutRight(note, reminder, 10.f, 0.f);
    return true;
}

void MailListLayer::onEnter() {
    EmptyLayer::onEnter();
    // With the interval of 180, an age of 179 shows the caches as they are and an age of 180
    // fetches again.
    if (TimeUtils::getDeviceTime() - GameConstants::lastGetMailsTime < FETCH_INTERVAL)
        networkFinalCallBack();
    else
        fetchMailsAndRequests();
}

// Both commands go out in one batch, whichever tab is open, so the other tabs find their caches
// filled too. The list is built in the final callback and not in the single answers, so it is
// built once.
void MailListLayer::fetchMailsAndRequests() {
    CmdSender* sender = CmdSender::getInstance();
    GetMailsCmd* mails = sender->getGetMailsCmd();
    mails->setCallBackParams(this, cmd_selector(MailListLayer::getMailsCallBack));
    GetAllRequestsCmd* requests = sender->getGetAllRequestsCMD();
    requests->setCallBackParams(this, cmd_selector(MailListLayer::getRequestsCallBack));
    NetworkUpdater::getInstance()->setFinalCallBackParams(
        this, callfunc_selector(MailListLayer::networkFinalCallBack));
    // If the batch is refused, the final callback is taken back, so that it does not run at the
    // end of some later batch.
    if (!sender->sendCommands(2, mails, requests)) NetworkUpdater::getInstance()->clearFinalCallBack();
}

// On an error the caches keep their old rows, and the list is built from those. The rows are
// copied out before the command is deleted.
void MailListLayer::getMailsCallBack(Cmd* cmd) {
    const GetMailsCmdOutput* out = static_cast<GetMailsCmd*>(cmd)->getOutput();
    if (out->errorNO == ERRNO_OK) {
        s_myMailInfos = out->mails;
        s_adminMailInfos = out->adminMails;
    }
    delete cmd;
}

// Checked apart from the mails, so one of the two fetches can fail while the other still updates
// its cache.
void MailListLayer::getRequestsCallBack(Cmd* cmd) {
    const GetAllRequestsCmdOutput* out = static_cast<GetAllRequestsCmd*>(cmd)->getOutput();
    if (out->errorNO == ERRNO_OK) s_requestInfos = out->requests;
    delete cmd;
}

void MailListLayer::networkFinalCallBack() {
    createListViews();
}

// Replaces the whole list view, so it also serves as the redraw after a delete or an answered
// request. The view gets its cache and handlers before addChild, so they are in place when it
// enters the scene.
void MailListLayer::createListViews() {
    removeListViews();
    m_listView = MailListView::create();
    if (!m_listView) return;
    switch (m_tab) {
        case TAB_MY_MAILS:
            m_listView->setSelectors(this, &s_myMailInfos,
                                     menu_selector(MailListLayer::viewMyMailButtonCallBack),
                                     menu_selector(MailListLayer::deleteMyMailButtonCallBack));
            break;
        case TAB_ADMIN_MAILS:
            m_listView->setSelectors(this, &s_adminMailInfos,
                                     menu_selector(MailListLayer::viewAdminMailButtonCallBack),
                                     menu_selector(MailListLayer::deleteAdminMailButtonCallBack));
            break;
        // Every tab number other than 0 and 1 shows the friend requests.
        default:
            m_listView->setSelectors(this, &s_requestInfos,
                                     menu_selector(MailListLayer::acceptButtonCallBack),
                                     menu_selector(MailListLayer::rejectButtonCallBack));
            break;
    }
    addChild(m_listView);
    LayoutUtil::layoutParentCenter(m_listView, 5.f, -40.f);
}

// The pointer is cleared along with the view, so a second call is harmless.
void MailListLayer::removeListViews() {
    if (!m_listView) return;
    m_listView->removeFromParentAndCleanup(true);
    m_listView = nullptr;
}

// The flush must come before the fetch: the server does not know the queued changes yet, and its
// answer would bring a mail deleted here back into the cache.
void MailListLayer::refreshBtnCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    sendCachedCmds(this, callfunc_selector(MailListLayer::refreshAfterFlush));
}

void MailListLayer::refreshAfterFlush() {
    removeListViews();
    fetchMailsAndRequests();
}

// An empty queue counts as sent, and target and member may then be null.
bool MailListLayer::sendCachedCmds(Layer* target, engine::SEL_CallFunc member) {
    if (s_cmds.empty()) {
        if (target && member) (target->*member)();
        return true;
    }
    CmdSender* sender = CmdSender::getInstance();
    // One batch at a time: while another is out the queue waits, whole, for the next try.
    if (!sender->isIdle()) return false;
    // The commands keep the order of the queue, which is what lets the answers drop entries from
    // the front.
    std::vector<Cmd*> batch;
    for (const QueuedChange& change : s_cmds)
        batch.push_back(build(change));
    // The callback is set before sending, so it is already there when the answers come in.
    NetworkUpdater::getInstance()->setFinalCallBackParams(target, member);
    if (sender->sendCommands(batch)) return true;
    // After a refusal the member must not run with a later batch. The queue was not touched, so
    // the next flush builds the same commands again.
    NetworkUpdater::getInstance()->clearFinalCallBack();
    return false;
}

// The button and its row are children of the same container, so only the row beside the pressed
// button is changed and the list need not be rebuilt.
void MailListLayer::hideNewOf(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    engine::Node* container = button ? button->getParent() : nullptr;
    if (!container) return;
    for (engine::Node* child : container->getChildren())
        if (auto* row = dynamic_cast<BroadMailButton*>(child)) row->hideNew();
}

// The popup is hung two levels up, on the parent of the mail panel, so it does not go away with
// this screen on a tab switch. Without that parent it is not shown.
void MailListLayer::showMail(UIShowMail* popup) {
    engine::Node* panel = getParent();
    engine::Node* hub = panel ? panel->getParent() : nullptr;
    if (!hub) return;
    hub->addChild(popup, 30);
    LayoutUtil::layoutParentCenter(popup);
}

void MailListLayer::viewMyMailButtonCallBack(engine::Ref* sender) {
    const int mid = keyOf(sender);
    MailInfo* mail = findByMid(s_myMailInfos, mid);
    if (!mail) return;
    // The popup is made before anything changes: if that fails, the mail stays unread and nothing
    // is queued.
    UIShowMail* popup = UIShowMail::create();
    if (!popup) return;
    popup->setMail(*mail);
    mail->read = true;
    hideNewOf(sender);
    s_cmds.push_back({QueuedChange::MARK_READ, mid, false});
    showMail(popup);
}

void MailListLayer::viewAdminMailButtonCallBack(engine::Ref* sender) {
    const int mid = keyOf(sender);
    AdminMailInfo* mail = findByMid(s_adminMailInfos, mid);
    if (!mail) return;
    UIShowMail* popup = UIShowMail::create();
    if (!popup) return;
    popup->setAdminMail(*mail);
    mail->read = true;
    hideNewOf(sender);
    // The entry is of the same kind as for the player's own mails; it holds the mid but not which
    // cache it came from.
    s_cmds.push_back({QueuedChange::MARK_READ, mid, false});
    showMail(popup);
}

void MailListLayer::ask(const char* textKey, engine::SEL_CallFunc onOK) {
    SimpleQuestionDlg* question = SimpleQuestionDlg::create();
    if (!question) return;
    question->setParameters(this, onOK, callfunc_selector(MailListLayer::cancelCallback),
                            MenuText::get(textKey));
    // The question is a child of this screen and not of the list, so an OK callback can rebuild
    // the list without removing the dialog that is calling it.
    addChild(question);
    LayoutUtil::layoutParentCenter(question);
}

void MailListLayer::deleteMyMailButtonCallBack(engine::Ref* sender) {
    // The key is kept and not the button, because the rows may be rebuilt while the question is
    // open. After a cancel it just stays until the next question overwrites it.
    m_pendingMyMail = keyOf(sender);
    ask("delete_mail", callfunc_selector(MailListLayer::deleteMyMailOKCallback));
}

void MailListLayer::deleteAdminMailButtonCallBack(engine::Ref* sender) {
    m_pendingAdminMail = keyOf(sender);
    ask("delete_mail", callfunc_selector(MailListLayer::deleteAdminMailOKCallback));
}

void MailListLayer::acceptButtonCallBack(engine::Ref* sender) {
    // Accept and reject share this key; the OK callback that runs decides which answer is queued.
    m_pendingRequest = keyOf(sender);
    ask("accept_friend_request", callfunc_selector(MailListLayer::acceptOKCallback));
}

void MailListLayer::rejectButtonCallBack(engine::Ref* sender) {
    m_pendingRequest = keyOf(sender);
    ask("reject_friend_request", callfunc_selector(MailListLayer::rejectOKCallback));
}

void MailListLayer::deleteMyMailOKCallback() {
    const int mid = m_pendingMyMail;
    // A fetch may have replaced the cache since the question was asked. If the mail is gone,
    // nothing is queued. Otherwise, with mails 7, 8 and 9 and a delete of 8, the cache keeps 7 and
    // 9 and the queue gains a DELETE_MAIL with key 8.
    if (!findByMid(s_myMailInfos, mid)) return;
    eraseByMid(s_myMailInfos, mid);
    s_cmds.push_back({QueuedChange::DELETE_MAIL, mid, false});
    createListViews();
}

void MailListLayer::deleteAdminMailOKCallback() {
    const int mid = m_pendingAdminMail;
    if (!findByMid(s_adminMailInfos, mid)) return;
    eraseByMid(s_adminMailInfos, mid);
    s_cmds.push_back({QueuedChange::DELETE_MAIL, mid, false});
    createListViews();
}

// Requests are keyed by rno, so findByMid does not fit here. The request leaves the list with
// either answer: accepting number 12 queues key 12 with accept true, rejecting it queues accept
// false.
void MailListLayer::dealRequest(bool accept) {
    const int rno = m_pendingRequest;
    auto it = std::find_if(s_requestInfos.begin(), s_requestInfos.end(),
                           [rno](const RequestInfo& r) { return r.rno == rno; });
    if (it == s_requestInfos.end()) return;
    s_requestInfos.erase(it);
    s_cmds.push_back({QueuedChange::DEAL_FRIEND_REQUEST, rno, accept});
    createListViews();
}

void MailListLayer::acceptOKCallback() {
    dealRequest(true);
}

void MailListLayer::rejectOKCallback() {
    dealRequest(false);
}
