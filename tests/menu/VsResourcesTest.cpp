// The VS screens' pictures in the generated pack, each larger than every cap rectangle its
// screens stretch it by, and their texts in the strings file.

#include <fstream>

#include "VsScreenTest.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "frame/ResourceManager.h"
#include "menu/MenuText.h"

namespace {

// The fixture adds nothing of its own. The two tests that need the hub call launch() and not
// launchSignedIn(), so these checks run without a server or an account.
class VsResourcesTest : public VsScreenTest {};

// A picture's size, from the hub's atlases or as a picture file of its own.
engine::Size sizeOf(const std::string& name) {
    // A name that yields no frame falls through to the empty size below, so a caller sees 0 by 0
    // and never a null pointer.
    if (engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(name))
        return frame->getOriginalSize();
    // Zero is smaller than the bounds the tests compare with, so an absent picture turns into a
    // failed expectation under its own name instead of a crash.
    return engine::Size();
}

// A cap rectangle is the part of the picture between its fixed borders, so it has to end inside
// the picture. For "name_bg.png" it ends at 15 + 7 = 22 across and 20 + 20 = 40 down, and the
// picture must be larger than 22 by 40.
TEST_F(VsResourcesTest, EveryNineSliceIsLargerThanItsCaps) {
    // The names are looked up in the hub's atlases, so the launch comes first. ASSERT ends the
    // test here when there is no hub, which avoids a long list of failures with the same cause.
    ASSERT_NE(launch(), nullptr);
    // One picture may have several rows, as screens stretch it by different rectangles. The two
    // rows of "profile_title_bg.png" end at 41 by 51 and at 30 by 67, so neither covers the other:
    // together they ask for more than 41 across and more than 67 down.
    struct Case {
        const char* name;
        float x, y, w, h;  // the largest cap rectangle the screens give it
    } const cases[] = {
        {"name_bg.png", 15, 20, 7, 20},
        {"win_bg.png", 15, 20, 7, 20},
        {"profile_progress_bg.png", 5, 6, 12, 12},
        {"progress_blue.png", 5, 4, 28, 4},
        {"profile_progress.png", 4, 4, 5, 10},
        {"mission_reward_bg.png", 14, 16, 5, 38},
        {"mission_desc_bg.png", 20, 17, 10, 32},
        {"mission_desc_bg.png", 18, 16, 23, 38},
        {"profile_title_bg.png", 15, 12, 26, 39},
        {"profile_title_bg.png", 20, 0, 10, 67},
        {"friend_detail_BG.png", 13, 14, 19, 63},
        {"friend_info_bg.png", 16, 12, 16, 224},
        {"profile_line.png", 10, 3, 28, 3},
        {"viewmail_boy_bg.png", 20, 0, 46, 254},
        {"scrollbar_bg_v.png", 5, 7, 4, 7},
        {"scrollbar_v.png", 5, 8, 6, 8},
        {"Images/ui/profile_content_bg.png", 20, 20, 20, 250},
    };
    for (const Case& c : cases) {
        // Rows for the same picture print the same trace; the numbers in the failed expectation
        // tell which rectangle it was.
        SCOPED_TRACE(c.name);
        const engine::Size size = sizeOf(c.name);
        // The comparison is strict, because a rectangle that ends exactly on the edge leaves no
        // border on the far side. "scrollbar_bg_v.png" ends at 5 + 4 = 9, so a width of 9 fails.
        EXPECT_GT(size.width, c.x + c.w);
        EXPECT_GT(size.height, c.y + c.h);
    }
    // A tighter bound than this picture's row in the table, which asks for more than 40 by 270.
    // Here 63 by 292 is the least size, and exactly that size passes.
    EXPECT_GE(sizeOf("Images/ui/profile_content_bg.png").width, 63.f);
    EXPECT_GE(sizeOf("Images/ui/profile_content_bg.png").height, 292.f);
    // These pictures have no cap rectangle to respect here, so being found is enough.
    for (const char* picture : {"title_bg.png",
                                "icon_close.png",
                                "scene_06.png",
                                "icon_star.png",
                                "energy.png",
                                "profile_btn_frame.png",
                                "profile_btn_normal.png",
                                "profile_btn_selected.png",
                                "rank_1.png",
                                "rank_2.png",
                                "rank_3.png",
                                "mail_2.png",
                                "switch_gun_bg.png",
                                "cash_03.png",
                                "green_btn_bg.png",
                                "friend_info_board.png",
                                "btn_back_normal.png",
                                "RefreshBtnBG.png",
                                "view_accept.png",
                                "delete_reject.png",
                                "icon_new.png",
                                "Images/ui/mission_accept_bg.png",
                                "Images/ui/profile_bg.png"}) {
        SCOPED_TRACE(picture);
        // Zero is the width sizeOf gives for a name it can't find, which makes this a test of
        // presence and not of size.
        EXPECT_GT(sizeOf(picture).width, 0.f);
    }
}

// The full panels' backdrop is a JPEG file, not PNG bytes under a JPEG name.
TEST_F(VsResourcesTest, TheBackdropIsAJpeg) {
    // The file is read straight from the resource directory, so no launch is needed. Binary mode
    // keeps the bytes as they are on disk.
    std::ifstream in(std::string(BC_RESOURCE_DIR) + "/Images/ui/layer_bg.jpg", std::ios::binary);
    // Zeroed first, so a file that is absent or too short fails the comparisons below instead of
    // leaving them to chance. The type is unsigned because a signed char holding 0xFF would read
    // as -1 and not match.
    unsigned char head[3] = {};
    in.read(reinterpret_cast<char*>(head), 3);
    // A JPEG stream opens with the marker FF D8, and the next marker begins with FF again. A PNG
    // file begins with 89, so it already fails on the first byte.
    EXPECT_EQ(head[0], 0xFF);
    EXPECT_EQ(head[1], 0xD8);
    EXPECT_EQ(head[2], 0xFF);
}

// A text passes when it isn't empty; its wording and language aren't compared.
TEST_F(VsResourcesTest, EveryTextIsInTheStringsFile) {
    ASSERT_NE(launch(), nullptr);
    for (const char* key : {"title_multiplayer",
                            "text_rank",
                            "text_energy",
                            "text_win",
                            "text_accept",
                            "energy_refill",
                            "name_input",
                            "text_ok",
                            "name_not_allowed",
                            "multi_locked",
                            "connection_error",
                            "matching",
                            "failed_no_opponent",
                            "matching_failed",
                            "weekly_rank",
                            "text_rank_world",
                            "add_friend",
                            "weekly_grade",
                            "text_rank_world_rank",
                            "time_account_left",
                            "days",
                            "text_lastweek_reward",
                            "rank_desc",
                            "rank_desc_global",
                            "text_reward",
                            "text_get_reward",
                            "my_id",
                            "add_friend_tip",
                            "add_friend_btn",
                            "close_btn",
                            "friend_request_sent",
                            "player_not_found",
                            "cannot_add_self",
                            "already_friend",
                            "text_battle_win_count",
                            "mission_kills",
                            "critical_hits",
                            "mission_headshots",
                            "missions",
                            "text_del_friend",
                            "delete_friend",
                            "my_emails",
                            "admin_emails",
                            "friend_requests",
                            "refresh",
                            "friendly_reminder",
                            "only_7_days",
                            "view",
                            "delete",
                            "accept",
                            "reject",
                            "come_from",
                            "s_mail",
                            "admin",
                            "s_request",
                            "delete_mail",
                            "accept_friend_request",
                            "reject_friend_request",
                            "sender",
                            "reply",
                            "receiver",
                            "send"}) {
        SCOPED_TRACE(key);
        // EXPECT lets the loop go on, so one run names each key without a text.
        EXPECT_FALSE(MenuText::get(key).empty());
    }
}

}  // namespace
