// A small room of things for the taking, wearing and dropping tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "fixture.h"
#include "parser/parser.h"
#include "text/text.h"
#include "verbs/verbs.h"

namespace taking_test {

constexpr int kHall = 5, kStudy = 6;

class TakingWorld : public ::testing::Test {
  protected:
    void SetUp() override { Fresh(); }
    // An empty hall, nouns 200..209 and creatures 300..302 named but nowhere.
    void Fresh() {
        fixture::FreshGame();
        fixture::Size(10, 209, 302);
        fixture::StartIn(kHall);
        fixture::EveryNounNamed("none");
    }
    // A movable thing lying at `where`, counted there.
    NounRecord& Thing(int n, const char* adjective, const char* name, int where, int weight = 1) {
        NounRecord& noun = fixture::Thing(n, name, where);
        noun.adjective = adjective;
        noun.movable = true;
        noun.weight = static_cast<int16_t>(weight);
        noun.size = 1;
        noun.position = "none";
        return noun;
    }
    // Runs one verb handler as the player typed `typed` and returns what was shown.
    std::string Play(void (*handler)(Turn&, const Word&), const char* typed, const char* noun) {
        fixture::Typed(typed);
        handler(fixture::TestTurn(), Word(noun));
        return TakeMemoryOutput();
    }
    std::string PlayAll(void (*handler)(Turn&), const char* typed) {
        fixture::Typed(typed);
        handler(fixture::TestTurn());
        return TakeMemoryOutput();
    }
};

}  // namespace taking_test
