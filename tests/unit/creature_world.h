// A hall of things and creatures, with two texts (lines 1 and 2), for the
// manipulation, conversation, combat and creatures' turn tests. Commands are
// played as the parser leaves them.
#pragma once

#include <string>
#include <type_traits>

#include "describe_fixture.h"

namespace creature_world {

constexpr int kHall = 2, kCellar = 3, kGarden = 4;
constexpr int kTroll = 300, kWitch = 301, kDog = 302;

class CreatureWorld : public DescribeTest {
  protected:
    void SetUp() override {
        DescribeTest::SetUp();
        fixture::Size(10, 209, kDog);
        fixture::Place(kGarden, "Garden");
        Being(kTroll, "TROLL", 0, true);
        Being(kWitch, "WITCH", 1, true);
        Being(kDog, "DOG", 0, false);
        UseLines({"The wheel creaks round.", "A hidden door swings open!"});
    }
    // Back to the fresh hall, for the next case of a table.
    void Fresh() {
        TearDown();
        SetUp();
    }

    // A creature in the hall.
    CreatureRecord& Being(int c, const char* name, int gender, bool hostile) {
        CreatureRecord& creature = fixture::Being(c, name, kHall);
        creature.gender = static_cast<uint8_t>(gender);
        creature.hostile = hostile;
        return creature;
    }

    // A movable thing at `where`, counted there.
    NounRecord& Item(int n, const char* name, int where) {
        NounRecord& noun = Thing(n, name, "", where);
        noun.movable = true;
        return noun;
    }

    // Sets the parsed command as the parser would (canonical verb, the verb as
    // typed, the four words and the noun's number), runs `play` and returns what was shown.
    template <typename Play>
    std::string Command(const char* verb, const char* typed, const char* noun, const char* preposition,
                        const char* object, Play play) {
        fixture::Parsed(verb, typed, noun, preposition, object);
        if constexpr (std::is_invocable_v<Play, Turn&, Word, Word, Word>)
            play(fixture::TestTurn(), Word(noun), Word(preposition), Word(object));
        else play(Word(noun), Word(preposition), Word(object));
        return Output();
    }
};

}  // namespace creature_world
