/*
 * Runs BattleId::isValid over one table of strings to take and strings to refuse.
 */
#include <gtest/gtest.h>

#include "net/BattleId.h"

namespace {

TEST(BattleIdTest, OnlyPlainIdsOfOneTo64CharactersAreTaken) {
    const struct {
        // A std::string, not a char pointer, so that an entry can hold a NUL: the three-byte
        // "12\0" would otherwise be read as "12".
        std::string id;
        bool valid;
    } cases[] = {
        {"123", true},
        {"null", true},  // the server's "no opponent"; the caller tells it apart
        {"a-B_9", true},
        {std::string(64, 'x'), true},
        {"", false},
        {std::string(65, 'x'), false},
        {"../../etc/passwd", false},
        {"12/34", false},
        {"12 34", false},
        {"12?x=1", false},
        {"12%2F", false},
        {"12#", false},
        {"12\n", false},
        {std::string("12\0", 3), false},
        {"\xC3\xA9", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BattleId::isValid(c.id), c.valid) << c.id;
}

}  // namespace
