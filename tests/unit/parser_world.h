// A small world for the parser tests: one room of lamps, a ball, a box, a
// sword also called blade, a key, and Bob.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "driver/driver.h"
#include "fixture.h"
#include "parser/parser.h"
#include "world/world.h"

namespace parser_test {

constexpr int kRoom = 5, kElsewhere = 6;
constexpr int kBrassLamp = 200, kRustyLamp = 201, kBall = 202, kBox = 203, kSword = 204, kKey = 205;
constexpr int kBob = 300;

// The words of a list, joined by the separator.
inline std::string Joined(const WordList& words, const char* separator) {
    std::string text;
    for (int i = 1; i <= words.count; ++i) text += (i > 1 ? separator : "") + words.at(i).str();
    return text;
}

class ParserWorld : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::FreshGame();
        fixture::Size(10, 209, 301);
        fixture::StartIn(kRoom);
        fixture::EveryNounNamed("none");
        fixture::EveryCreatureNamed("none");
        Thing(kBrassLamp, "BRASS", "LAMP", kRoom);
        Thing(kRustyLamp, "RUSTY", "LAMP", kElsewhere);
        Thing(kBall, "RED", "BALL", kRoom);
        Thing(kBox, "BIG", "BOX", kRoom);
        Thing(kSword, "", "SWORD", kRoom);
        Noun(kSword).has_synonyms = true;
        Noun(kSword).synonyms = " SWORD BLADE ";
        Thing(kKey, " ", "KEY", kCarried);
        fixture::Being(kBob, "BOB", kRoom);
        Single();
    }
    static void Thing(int n, const char* adjective, const char* name, int where) {
        fixture::Thing(n, name, where).adjective = adjective;
    }
    // The driver globals as the turn loop leaves them for a line of one command.
    static void Single(const char* command = "") { fixture::SingleCommandLine(command); }
    // Parses one whole command and gives what was written.
    static std::string Parse(const std::string& command) {
        Single(command.c_str());
        ParseSentence(command);
        return TakeMemoryOutput();
    }
    // The parsed command as VERB|NOUN|PREPOSITION|OBJECT, "!" when it was dropped.
    static std::string Parsed() {
        return parser.verb_word + "|" + parser.noun_word + "|" + parser.preposition_word + "|" +
               parser.object_word + (parser.abort_rest_of_line ? "!" : "");
    }
};

}  // namespace parser_test
