// THROW: a drop without preposition, refusals, throws at things (landing
// beside or inside, liquids evaporating) and at creatures by temper and bane.
#include "creature_world.h"

namespace {

using namespace creature_world;

constexpr int kRock = 200, kWater = 201, kBox = 202, kLamp = 203, kKeys = 204, kCrate = 205;

// The world the throws happen in: things carried, keys in another room, and a box inside a crate
// in the hall. The table tests call Fresh() before each row, because a throw moves the thing.
class Throwing : public CreatureWorld {
  protected:
    void SetUp() override {
        CreatureWorld::SetUp();
        // The rock begins with a position other than none, so that the later checks for none show
        // the throw cleared it.
        Item(kRock, "ROCK", kCarried).position = "UNDER";
        // drinkable sets the water apart as a liquid: thrown at the box, or at a creature it does
        // not kill, it is expected to evaporate to location 0, where the rock would land
        // somewhere.
        Item(kWater, "WATER", kCarried).drinkable = true;
        Thing(kCrate, "CRATE", "", kHall, true);
        // A throw at the closed box must therefore leave the rock in the crate, not on the hall
        // floor.
        Item(kBox, "BOX", kCrate);  // in the open crate: its own location is the crate
        // Carried, so that it can serve as a target that is not here, and as the bane of creatures
        // that the thrown thing must not kill.
        Item(kLamp, "LAMP", kCarried);
        Item(kKeys, "KEYS", kCellar).plural = 1;
    }
    std::string Throw(const char* noun, const char* preposition, const char* object) {
        return Command("THROW", "throw", noun, preposition, object, ThrowThing);
    }
    // Every contents count agrees with where the things are.
    void ExpectCountsKept(const std::string& what) {
        // The casts give the braced list one element type, without which the loop would not
        // compile. The cellar is left out of the places counted.
        for (ObjectNumber place : {kCarried, kWorn, static_cast<ObjectNumber>(kHall),
                                   static_cast<ObjectNumber>(kBox), static_cast<ObjectNumber>(kCrate)}) {
            int16_t held = 0;
            for (int n = kFirstNoun; n <= world.max_noun; ++n)
                if (Noun(n).location == place) ++held;
            EXPECT_EQ(ContentsCount(place), held) << what << ": count of " << place;
        }
    }
};

TEST_F(Throwing, RefusalsAndTheDrop) {
    struct Case {
        const char* noun;
        const char* preposition;
        const char* object;
        // A plain function pointer, so the lambdas in the rows may capture nothing; they reach the
        // world through Noun and Creature.
        void (*arrange)();
        const char* shown;
    } cases[] = {
        {"ALL", "AT", "TROLL", [] {}, "Not everything at once - one at a time!\n"},
        {"ROCK", "OVER", "BOX", [] {}, " I don't understand what you mean.\n"},
        {"ROCK", "AT", "TROLL", [] { Noun(kRock).location = kHall; }, "You don't have the rock.\n"},
        {"DOG", "AT", "TROLL", [] {}, "You don't have the dog.\n"},
        {"ROCK", "AT", "TROLL", [] { Creature(kTroll).location = kCellar; },
         "Sorry, but there is no troll here to throw at.\n"},
        {"ROCK", "AT", "ROCK", [] {}, "Sorry, but it is impossible to throw the rock at itself!\n"},
        {"GHOST", "AT", "SPOOK", [] {}, "You don't have the ghost.\n"},
        {"ROCK", "INTO", "BOX", [] { Noun(kRock).location = kCellar; }, "You don't have the rock.\n"},
        {"ROCK", "AT", "LAMP", [] {}, "There is no lamp here.\n"},
        {"ROCK", "AT", "KEYS", [] {}, "There are no keys here.\n"},
    };
    // The rows also settle which complaint comes first: GHOST at SPOOK is answered with the ghost,
    // so the thrown noun is judged before the target.
    for (const auto& c : cases) {
        Fresh();
        c.arrange();
        // Read after arrange, since some rows move the rock and the refusal must leave it there.
        // Those moves bypass the counts, which is why this loop makes no ExpectCountsKept call.
        const ObjectNumber rock_was = Noun(kRock).location;
        EXPECT_EQ(Throw(c.noun, c.preposition, c.object), c.shown)
            << c.noun << " " << c.preposition << " " << c.object;
        EXPECT_EQ(Noun(kRock).location, rock_was) << c.noun << " " << c.preposition << " " << c.object;
        EXPECT_EQ(Creature(kTroll).provocations, 0);
    }
    Fresh();
    EXPECT_EQ(Throw("ROCK", "", ""), "You throw the  rock.\n");
    EXPECT_EQ(Noun(kRock).location, kHall);
    ExpectCountsKept("the drop");
}

TEST_F(Throwing, AtAThingByLiquidAndOpenness) {
    struct Case {
        const char* noun;
        bool box_open;
        const char* shown;
        int lands_at;
    } cases[] = {
        {"WATER", false,
         "The water soars through the air toward the box, and splashes\n"
         "against it. For a moment, everything is soaked with water,\n"
         "but the liquid quickly evaporates.\n",
         0},
        {"WATER", true,
         "The water soars through the air toward the box, and sloshes\n"
         "into and around it. For a moment, everything is soaked with water,\n"
         "but the liquid quickly evaporates.\n",
         0},
        {"ROCK", false,
         "The rock soars through the air toward the box, and lands\n"
         "with a \"thud\" next to it.\n",
         kCrate},
        {"ROCK", true,
         "The rock soars through the air toward the box, and lands\n"
         "in it with a \"thunk.\"\n",
         kBox},
    };
    for (const auto& c : cases) {
        Fresh();
        Noun(kBox).is_open = c.box_open;
        // The std::string makes this a comparison of characters; two const char pointers would be
        // compared by address.
        const int thing = c.noun == std::string("ROCK") ? kRock : kWater;
        // INTO is used for the closed box as well, and the rock still lands beside it: openness
        // decides, not the preposition.
        EXPECT_EQ(Throw(c.noun, "INTO", "BOX"), c.shown) << c.noun << " open " << c.box_open;
        EXPECT_EQ(Noun(thing).location, c.lands_at) << c.noun << " open " << c.box_open;
        ExpectCountsKept(c.noun);
    }
    Fresh();
    Noun(kRock).location = kWorn;  // worn things may be thrown too
    // Setting the location by hand leaves the counts behind, so they are corrected here: rock,
    // water and lamp were carried, which made 3, and with the rock worn that is 2 carried and 1
    // worn. After the throw the worn count must be 0.
    world.carried_count = 2;
    world.worn_count = 1;
    Noun(kBox).is_open = true;
    Throw("ROCK", "AT", "BOX");
    EXPECT_EQ(Noun(kRock).location, kBox);
    EXPECT_EQ(Noun(kRock).position, "none");
    ExpectCountsKept("worn rock");
}

TEST_F(Throwing, AtACreatureByTemperBaneAndLiquid) {
    struct Case {
        int creature;
        bool hostile;
        // Whether killed_by is set to the thing thrown; if not, it is the lamp, which no row
        // throws.
        bool bane;
        const char* noun;
        const char* shown;
        // Water that kills stays in the hall like a rock; in the other water rows it evaporates to
        // 0.
        int thing_at;
        bool removed;
        // Rises to 1 just where a hostile creature survives: a friendly one is puzzled and a
        // killed one is gone.
        int provocations;
    } cases[] = {
        {kTroll, true, true, "ROCK",
         "The rock soars through the air toward the troll.\nIt's a direct hit!\n"
         "The troll screeches angrily and writhes in agony as\n"
         "it fades away in a cloud of green smoke.\n",
         kHall, true, 0},
        {kTroll, true, true, "WATER",
         "The water soars through the air toward the troll.\nIt's a direct hit!\n"
         "The troll screeches angrily and writhes in agony as\n"
         "it fades away in a cloud of green smoke.\n",
         kHall, true, 0},
        {kWitch, true, false, "ROCK",
         "The rock soars through the air toward the witch.\nIt's a direct hit!\n"
         "Unfortunately, the rock merely bounces off the witch's head,\n"
         "and appears to make her quite angry.\n",
         kHall, false, 1},
        {kWitch, true, false, "WATER",
         "The water soars through the air toward the witch.\nIt's a direct hit!\n"
         "The water splashes against the witch soaking her and\n"
         "clearly angering her. Although the water evaporates quickly,\n"
         "the witch doesn't seem to like you.\n",
         0, false, 1},
        {kDog, false, true, "ROCK",
         "The rock soars through the air toward the dog.\nIt's a direct hit!\n"
         "The dog screeches and gives you a puzzled look, as if\n"
         "it couldn't understand why you would want to hurt it.\n"
         "It writhes in agony and fades away in a cloud of white smoke,\n"
         "but never seems even a bit angry; only confused, upset, and perhaps betrayed.\n",
         kHall, true, 0},
        {kDog, false, false, "ROCK",
         "The rock soars through the air toward the dog.\nIt's a direct hit!\n"
         "The dog screeches and gives you a puzzled look,\n"
         "clearly confused by your actions. It retreats a\n"
         "few inches, watching you more carefully than before, but\n"
         "still doesn't seem hostile.\n",
         kHall, false, 0},
        {kDog, false, false, "WATER",
         "The water soars through the air and splashes onto the dog.\n"
         "The dog shakes off the water, which evaporates quickly.\n"
         "The dog seems quite puzzled by your actions, but still doesn't\n"
         "seem hostile.\n",
         0, false, 0},
    };
    for (const auto& c : cases) {
        Fresh();
        const int thing = c.noun == std::string("ROCK") ? kRock : kWater;
        Creature(c.creature).hostile = c.hostile;
        Creature(c.creature).killed_by = static_cast<ObjectNumber>(c.bane ? thing : kLamp);
        const std::string target = LowerCased(Creature(c.creature).name);
        EXPECT_EQ(Throw(c.noun, "AT", Creature(c.creature).name.c_str()), c.shown)
            << c.noun << " at " << target;
        EXPECT_EQ(Noun(thing).location, c.thing_at) << c.noun << " at " << target;
        EXPECT_EQ(Creature(c.creature).location, c.removed ? 0 : kHall) << c.noun << " at " << target;
        EXPECT_EQ(Creature(c.creature).provocations, c.provocations) << c.noun << " at " << target;
        if (c.thing_at == kHall) {
            EXPECT_EQ(Noun(thing).position, "none") << c.noun << " at " << target;
        }
        // The parentheses make a std::string first; c.noun + " at " alone would add two pointers
        // and not compile.
        ExpectCountsKept(c.noun + (" at " + target));
    }
}

}  // namespace
