// The creatures' turn: running counters, patience running out with warnings,
// provocation, what makes a creature forget its anger, and the attacks.
#include "creature_world.h"

namespace {

using namespace creature_world;

// Every creature starts friendly here, so a test arms just the ones it is about. Fresh() calls the
// virtual SetUp, so each case of a table starts from this calm hall too.
class CreaturesTurnTest : public CreatureWorld {
  protected:
    void SetUp() override {
        CreatureWorld::SetUp();
        // Must follow the base SetUp, which makes the troll and the witch hostile. The high limit
        // keeps provocation out of the way: a limit of 0 would already be met by 0 provocations.
        for (int c = kFirstCreature; c <= world.max_creature; ++c) {
            Creature(c).hostile = false;
            Creature(c).provocation_limit = 100;
        }
    }
    std::string Turn() {
        CreaturesTurn();
        return Output();
    }
};

// Compared whole, line breaks included. The name is stored as TROLL but shown in lower case.
const char* const kTrollAttacks =
    "\n"
    "The troll seems to calm down for a moment,\n"
    "but suddenly attacks.\n"
    "Its mouth opens to reveal\n"
    "teeth grotesquely out of proportion to the rest\n"
    "of its body, a fact you notice as those same\n"
    "teeth tear your flesh into tiny pieces.\n";

const char* const kWitchAttacks =
    "\n"
    "The witch seems to calm down for a moment,\n"
    "but suddenly attacks.\n"
    "Hands suddenly grasp our throat and begin to\n"
    "squeeze and squeeze and squeeze!!\n"
    "You fight for breath, but the struggle is in vain.\n";

const char* const kTrollAngrier = "  The troll seems to be getting angrier!\n";

TEST_F(CreaturesTurnTest, RunningCountersAdvanceEvenWithoutCreatures) {
    // With no creatures the turn still runs the counters: 1 goes on to 2, while zero and negative
    // ones stand still.
    world.max_creature = 0;
    world.counters[0] = 1;
    world.counters[1] = 0;
    world.counters[2] = -5;
    world.counters[25] = 32767;  // 16-bit counters wrap
    EXPECT_EQ(Turn(), "");
    EXPECT_EQ(world.counters[0], 2);
    EXPECT_EQ(world.counters[1], 0);
    EXPECT_EQ(world.counters[2], -5);
    EXPECT_EQ(world.counters[25], -32768);
}

TEST_F(CreaturesTurnTest, PatienceRunsOutWithWarningsOnTheLastTwoTurns) {
    CreatureRecord& troll = Creature(kTroll);
    troll.hostile = true;
    troll.patience = 5;
    // Anger grows by one a turn: 1 and 2 of 5 pass silently, 3 and 4 warn as two and one turns
    // remain, and 5 attacks.
    const char* const turns[] = {"", "", kTrollAngrier, kTrollAngrier, kTrollAttacks};
    for (const char* expected : turns) {
        EXPECT_FALSE(world.player_dead);
        EXPECT_EQ(Turn(), expected) << "anger " << troll.anger;
    }
    EXPECT_TRUE(world.player_dead);
    EXPECT_EQ(troll.anger, 0);

    Fresh();
    Creature(kTroll).hostile = true;
    // The first turn already uses up a patience of 1, so no warning comes before the attack.
    Creature(kTroll).patience = 1;
    EXPECT_EQ(Turn(), kTrollAttacks);
}

TEST_F(CreaturesTurnTest, ProvocationAttacksAtOnceWhateverThePatience) {
    struct Case {
        // Provocations at or above the limit attack, even 0 against -3. The rows with patience 0
        // also show that provocation is looked at before patience, since lost patience alone would
        // clear the anger.
        int16_t provocations, limit, patience;
    } cases[] = {{0, 0, 0}, {0, -3, 9}, {4, 4, 0}, {7, 4, 9}};
    for (const Case& c : cases) {
        Fresh();
        CreatureRecord& troll = Creature(kTroll);
        troll.hostile = true;
        troll.provocations = c.provocations;
        troll.provocation_limit = c.limit;
        troll.patience = c.patience;
        troll.anger = 2;
        EXPECT_EQ(Turn(), kTrollAttacks) << c.provocations << " of " << c.limit;
        EXPECT_TRUE(world.player_dead);
        EXPECT_EQ(troll.provocations, 0) << c.provocations << " of " << c.limit;
        EXPECT_EQ(troll.anger, 2) << "only lost patience calms the anger";
    }
}

TEST_F(CreaturesTurnTest, ACreatureForgetsItsAngerWhenItCannotAct) {
    struct Case {
        const char* what;
        // Runs after the common setup and takes away one condition for acting; left alone, anger 3
        // of 5 would become 4 and warn.
        void (*arrange)(CreatureRecord& troll);
    } cases[] = {
        {"dark", [](CreatureRecord&) { Room(kHall).light = 1; }},
        {"friendly",
         [](CreatureRecord& t) {
             t.hostile = false;
             // Far past the limit of 100, yet a friendly creature neither attacks nor has its
             // provocations cleared.
             t.provocations = 500;
         }},
        {"elsewhere", [](CreatureRecord& t) { t.location = kCellar; }},
        {"without patience", [](CreatureRecord& t) { t.patience = 0; }},
    };
    for (const auto& c : cases) {
        Fresh();
        CreatureRecord& troll = Creature(kTroll);
        troll.hostile = true;
        troll.patience = 5;
        troll.anger = 3;
        troll.provocations = 2;
        c.arrange(troll);
        EXPECT_EQ(Turn(), "") << c.what;
        EXPECT_EQ(troll.anger, 0) << c.what;
        EXPECT_EQ(troll.provocations, c.what == std::string("friendly") ? 500 : 2) << c.what;
        EXPECT_FALSE(world.player_dead) << c.what;
    }
}

TEST_F(CreaturesTurnTest, AllWhoseTimeHasComeAttackInNumberOrder) {
    for (int c : {kTroll, kWitch}) {
        Creature(c).hostile = true;
        Creature(c).patience = 1;
    }
    Creature(kDog).hostile = true;
    // Anger goes from 1 to 2 of 4, leaving two turns, so the dog warns. It does so after two
    // attacks: the player's death does not cut the round short.
    Creature(kDog).patience = 4;
    Creature(kDog).anger = 1;
    EXPECT_EQ(Turn(),
              std::string(kTrollAttacks) + kWitchAttacks + "  The dog seems to be getting angrier!\n");
    EXPECT_TRUE(world.player_dead);
}

TEST_F(CreaturesTurnTest, AngerAlreadyPastPatienceAttacks) {
    CreatureRecord& troll = Creature(kTroll);
    troll.hostile = true;
    troll.patience = 5;
    // Anger never equals the patience here, so the attack has to come from reaching or passing it.
    troll.anger = 9;  // as a game or a saved game may hold it
    EXPECT_EQ(Turn(), kTrollAttacks);
    EXPECT_EQ(troll.anger, 0);
}

}  // namespace
