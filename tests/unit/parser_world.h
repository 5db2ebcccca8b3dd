// A small world for the parser tests: one room of lamps, a ball, a box, a
// sword also called blade, a key, and Bob.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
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
    for (int i = 1; i <= words.count; ++i) text += (i > 1 ? separator : "") + words.at(i);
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
        fixture::Synonyms(kSword, " SWORD BLADE ");
        Thing(kKey, " ", "KEY", kCarried);
        fixture::Being(kBob, "BOB", kRoom);
    }
    static void Thing(int n, const char* adjective, const char* name, int where) {
        fixture::Thing(n, name, where).adjective = adjective;
    }
    // Parses a line of one command into the command in play, as the turn
    // loop does, and gives what was written.
    static std::string Parse(const std::string& command) {
        Single(command);
        return TakeMemoryOutput();
    }
    // Parses a line of one command into the command in play.
    static void Single(std::string_view command) {
        LineContext line;
        line.rest_of_line = command;
        parser.command = ParseSentence(command, line);
    }
    // The parsed command as VERB|NOUN|PREPOSITION|OBJECT, "!" when it was dropped.
    static std::string Parsed() {
        return parser.command.verb_word + "|" + parser.command.noun_word + "|" +
               parser.command.preposition_word + "|" + parser.command.object_word +
               (parser.command.abort_rest_of_line ? "!" : "");
    }
};

}  // namespace parser_test
