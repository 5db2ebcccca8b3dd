// The terminal's sequences without the padding of old terminals.
#include <gtest/gtest.h>

#include "console/terminal_type.h"

namespace {

TEST(TerminalType, PaddingIsLeftOutAndAnythingElseKept) {
    struct Case {
        const char* capability;
        const char* sent;
    } cases[] = {
        {"\x1b[H\x1b[J$<50>", "\x1b[H\x1b[J"},
        {"\x1b[%i%p1%d;%p2%dH$<5>", "\x1b[%i%p1%d;%p2%dH"},
        {"\x1b[m\x0f$<2>", "\x1b[m\x0f"},
        {"$<2.5*/>\x1b[K$<3>", "\x1b[K"},
        {"\x1b[1m", "\x1b[1m"},
        {"$<x>", "$<x>"},  // not a delay
        {"$<>", "$<>"},
        {"a$<5", "a$<5"},  // never closed
        {"$", "$"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(WithoutPadding(c.capability), c.sent) << c.capability;
}

}  // namespace
