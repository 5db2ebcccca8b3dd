// A small room of things for the taking, wearing and dropping tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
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
        ResetWorld();
        ResetParser();
        world.max_room = 10;
        world.max_noun = 209;
        world.max_creature = 302;
        world.current_room = kHall;
        for (int n = kFirstNoun; n <= world.max_noun; ++n) Noun(n).name = "none";
        InstallMemoryConsole();
    }
    // A movable thing lying at `where`, counted there.
    NounRecord& Thing(int n, const char* adjective, const char* name, int where, int weight = 1) {
        NounRecord& noun = Noun(n);
        noun.adjective = adjective;
        noun.name = name;
        noun.movable = true;
        noun.weight = static_cast<int16_t>(weight);
        noun.size = 1;
        noun.position = "none";
        noun.location = static_cast<ObjectNumber>(where);
        AdjustContentsCount(noun.location, +1);
        return noun;
    }
    // Runs one verb handler as the player typed `typed` and returns what was shown.
    std::string Play(void (*handler)(const Word&), const char* typed, const char* noun) {
        parser.typed_verb = typed;
        handler(Word(noun));
        return TakeMemoryOutput();
    }
    std::string PlayAll(void (*handler)(), const char* typed) {
        parser.typed_verb = typed;
        handler();
        return TakeMemoryOutput();
    }
};

}  // namespace taking_test
