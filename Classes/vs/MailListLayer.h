#pragma once

#include <deque>
#include <vector>

#include "frame/EmptyLayer.h"
#include "net/rows/AdminMailInfo.h"
#include "net/rows/MailInfo.h"
#include "net/rows/RequestInfo.h"

namespace engine {
class MenuItem;
class Sprite;
}  // namespace engine
class Cmd;
class MailListView;

// One tab of the mail panel: the player's mails (tab 0), the administrators' (1) or the friend
// requests (2), as a list read from the process-wide caches. A screen fetches mails and requests
// when it enters the scene at least FETCH_INTERVAL after the last answered fetch, or on refresh.
// The player's changes are applied to the caches at once and queued; the queue is sent as one
// batch before a tab switch, before leaving the panel and before a refresh.
//
// Rows and their buttons carry the key of their record (mid, or rno), and every action finds the
// record by that key in the cache, so a fetch or a delete that replaces the cache cannot leave an
// action holding a stale record. The queue holds what to send, not commands: every flush builds
// its commands afresh, so a refused send or a cancelled error box leaves it whole for the next.
class MailListLayer : public EmptyLayer {
public:
    static constexpr int TAB_MY_MAILS = 0;
    static constexpr int TAB_ADMIN_MAILS = 1;
    static constexpr int TAB_REQUESTS = 2;
    static constexpr int64_t FETCH_INTERVAL = 180;

    // A change waiting to be sent.
    struct QueuedChange {
        enum Kind { MARK_READ, DELETE_MAIL, DEAL_FRIEND_REQUEST };
        Kind kind = MARK_READ;
        int key = 0;  // mid, or rno
        bool accept = false;
        bool operator==(const QueuedChange& other) const {
            return kind == other.kind && key == other.key && accept == other.accept;
        }
    };

    static inline std::vector<MailInfo> s_myMailInfos;
    static inline std::vector<AdminMailInfo> s_adminMailInfos;
    static inline std::vector<RequestInfo> s_requestInfos;
    // Oldest first; each answered command drops the first entry.
    static inline std::deque<QueuedChange> s_cmds;

    static MailListLayer* create();
    bool init() override;
    void setParam(int tab) { m_tab = tab; }
    int getParam() const { return m_tab; }
    void onEnter() override;

    void fetchMailsAndRequests();
    void getMailsCallBack(Cmd* cmd);
    void getRequestsCallBack(Cmd* cmd);
    void networkFinalCallBack();
    void createListViews();
    void removeListViews();
    void refreshBtnCallback(engine::Ref* sender);
    void refreshAfterFlush();

    // Sends the queue as one batch with (target, member) as its final callback; with an empty
    // queue runs the member at once. False when the batch could not be sent (nothing runs then).
    static bool sendCachedCmds(Layer* target, engine::SEL_CallFunc member);

    // Row actions; each button's tag is its record's key.
    void viewMyMailButtonCallBack(engine::Ref* sender);
    void viewAdminMailButtonCallBack(engine::Ref* sender);
    void deleteMyMailButtonCallBack(engine::Ref* sender);
    void deleteAdminMailButtonCallBack(engine::Ref* sender);
    void acceptButtonCallBack(engine::Ref* sender);
    void rejectButtonCallBack(engine::Ref* sender);
    void deleteMyMailOKCallback();
    void deleteAdminMailOKCallback();
    void acceptOKCallback();
    void rejectOKCallback();
    void cancelCallback() {}

    MailListView* getListView() const { return m_listView; }
    engine::MenuItem* getRefreshButton() const { return m_refreshButton; }

private:
    void ask(const char* textKey, engine::SEL_CallFunc onOK);
    void dealRequest(bool accept);
    // The row of the pressed button hides its "new" mark.
    static void hideNewOf(engine::Ref* sender);
    void showMail(class UIShowMail* popup);

    int m_tab = TAB_MY_MAILS;
    int m_pendingMyMail = 0;  // keys remembered for a question
    int m_pendingAdminMail = 0;
    int m_pendingRequest = 0;
    MailListView* m_listView = nullptr;  // children of this screen's tree
    engine::MenuItem* m_refreshButton = nullptr;
};
