// A small world for the action tests: the description fixture's rooms and
// things, the words a script is run with, and one call per action.
#pragma once

#include <cstring>
#include <set>
#include <sstream>
#include <string>

#include "describe_fixture.h"
#include "script/tokens.h"

namespace script_actions_test {

constexpr int kHall = 2, kCellar = 3;

class ActionTest : public DescribeTest {
  protected:
    void SetUp() override {
        DescribeTest::SetUp();
        fixture::TestTurn().outcome.command_pending = true;
        scan_ = ScriptScan{};
        scan_.turn = &fixture::TestTurn();
        scan_.verb = &verb_;
        scan_.noun = &noun_;
        scan_.object = &object_;
        scan_.p = 5;
        scan_.end = 9;
    }

    // Runs one action as a token program would, with the scan of command 5
    // of a block that ends at 9.
    void Act(int code, int a = 0, int b = 0) {
        RunAction(code, static_cast<int16_t>(a), static_cast<int16_t>(b), scan_);
    }

    // Where every thing and creature is, with the counts kept, in one line.
    static std::string Places() {
        std::ostringstream out;
        out << "room=" << world.current_room;
        for (int n = kFirstNoun; n <= world.max_noun; ++n)
            if (!Noun(n).name.empty()) out << " " << n << "@" << Noun(n).location;
        for (int c = kFirstCreature; c <= world.max_creature; ++c)
            out << " " << c << "@" << Creature(c).location;
        return out.str();
    }

    // The stored contents counts disagree with the places of the nouns: which.
    static std::string CountFaults() {
        std::string faults;
        auto check = [&](const char* what, int holder, int stored) {
            int real = 0;
            for (int n = kFirstNoun; n <= world.max_noun; ++n) real += Noun(n).location == holder;
            if (real != stored) faults += std::string(what) + std::to_string(holder) + " ";
        };
        check("carried", kCarried, world.carried_count);
        check("worn", kWorn, world.worn_count);
        for (int r = kFirstRoom; r <= world.max_room; ++r) check("room", r, Room(r).contents_count);
        for (int n = kFirstNoun; n <= world.max_noun; ++n) check("noun", n, Noun(n).contents_count);
        for (int c = kFirstCreature; c <= world.max_creature; ++c)
            check("creature", c, Creature(c).contents_count);
        return faults;
    }

    Word verb_ = "GET", noun_ = "LAMP", object_ = "ANY";
    ScriptScan scan_;
};

}  // namespace script_actions_test
