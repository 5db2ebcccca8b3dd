// A world for the script interpreter tests: commands filed block by block,
// token codes by name, and RunScripts played on words with the memory console.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "console/console.h"
#include "driver/driver.h"
#include "fixture.h"
#include "parser/parser.h"
#include "script/script.h"
#include "script/tokens.h"
#include "verbs/verbs.h"
#include "world/world.h"

namespace script_test {

constexpr int kHall = 2, kCellar = 3;

class ScriptWorld : public ::testing::Test {
  protected:
    void SetUp() override { Fresh(); }

    // Rooms 2..10, nouns 200..209 and creatures 300..302, no commands yet.
    void Fresh(std::string keys = "") {
        fixture::FreshGame(std::move(keys));
        fixture::Size(10, 209, 302);
        fixture::StartIn(kHall);
        fixture::EveryNounPositioned("none");
        fixture::NoCommands();
        fixture::TestTurn().outcome.command_pending = true;
    }

    // Appends a command to `block`; blocks must be filled one after the other.
    int Add(int block, const char* verb, const char* noun, const char* object,
            std::initializer_list<int16_t> tokens) {
        return fixture::Command(block, verb, noun, object, tokens);
    }
    // Appends the redirection target of the command just before, in the same block.
    void AddTarget(int block, int new_block, const char* verb, const char* noun, const char* object) {
        fixture::Target(block, new_block, verb, noun, object);
    }

    // RunScripts on these words; they are kept to be looked at afterwards.
    std::string Run(const char* verb, const char* noun = "ANY", const char* object = "ANY") {
        verb_ = verb;
        noun_ = noun;
        object_ = object;
        RunScripts(fixture::TestTurn(), verb_, noun_, object_, parser.command.name_number);
        return TakeMemoryOutput();
    }
    // The same in the block of `block_name` (a creature, anybody, everybody; 0 the verb's).
    std::string RunIn(ObjectNumber block_name, const char* verb) {
        verb_ = verb;
        noun_ = object_ = "ANY";
        RunScripts(fixture::TestTurn(), verb_, noun_, object_, block_name);
        return TakeMemoryOutput();
    }

    // The commands the trace says were considered, in order.
    static std::vector<int> Considered(const std::string& trace) {
        std::vector<int> numbers;
        const std::string mark = "Considering CMD #";
        for (std::size_t at = trace.find(mark); at != std::string::npos; at = trace.find(mark, at + 1))
            numbers.push_back(std::stoi(trace.substr(at + mark.size())));
        return numbers;
    }

    Word verb_, noun_, object_;
};

}  // namespace script_test
