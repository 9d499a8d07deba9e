/*
 * Checks that the script URL and the report URL start from the same base.
 */
#include "net/BattleServerAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(BattleServerAddressTest, AHostMayNameItsPortElseTheBattleServersIsUsed) {
    // In brackets the colons belong to the IPv6 address, so "[::1]" has no port and gets 48082,
    // while the colon after the bracket in "[::1]:41234" starts one.
    const struct {
        const char* host;
        const char* base;
    } cases[] = {
        {"battle.test", "http://battle.test:48082"},   {"127.0.0.1", "http://127.0.0.1:48082"},
        {"127.0.0.1:41234", "http://127.0.0.1:41234"}, {"[::1]", "http://[::1]:48082"},
        {"[::1]:41234", "http://[::1]:41234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        EXPECT_EQ(BattleServerAddress::scriptUrl(c.host),
                  std::string(c.base) + "/zombies/battle/game/Battle.php");
        EXPECT_EQ(BattleServerAddress::reportBaseUrl(c.host),
                  std::string(c.base) + "/zombies/battle/upload/s3/r/d/");
    }
}

}  // namespace
