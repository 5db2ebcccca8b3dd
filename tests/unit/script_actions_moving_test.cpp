// The moving actions: the player, things, creatures and followers, with the
// counts kept and the sound forms for numbers that name nothing.

#include "script_actions_world.h"

namespace script_actions_test {
namespace {

class Moving : public ActionTest {
  protected:
    void SetUp() override {
        ActionTest::SetUp();
        Thing(200, "LAMP", "a lamp", kHall);
        Thing(201, "BAG", "a bag", kCarried, true);
        Thing(202, "COIN", "a coin", 201);
        Thing(203, "HAT", "a hat", kWorn);
        Thing(204, "KEY", "a key", 7);
        Thing(205, "GEM", "a gem", kCarried);
        Thing(206, "ROCK", "a rock", kCarried);
        Noun(204).points = 5;
        Noun(205).points = 10;
        Noun(206).points = -1;
        Creature(300).location = kHall;  // the dog follows the player
        Creature(300).follows_player = true;
        Creature(301).location = 4;  // the cat follows too, but is elsewhere
        Creature(301).follows_player = true;
        world.variables[1] = kCellar;
        world.variables[2] = 6;
        world.variables[3] = 204;
        parser.command.noun_number = 200;
    }
};

// The places before each action; a case lists only what changes.
constexpr const char* kStart = "room=2 200@2 201@1 202@201 203@1000 204@7 205@1 206@1 300@2 301@4";

std::string WithChanges(std::string places, const std::string& changes) {
    std::istringstream in(changes);
    for (std::string change; in >> change;) {
        std::string key = change.substr(0, change.find_first_of("@=") + 1);
        std::size_t at = (" " + places + " ").find(" " + key);
        std::size_t end = places.find(' ', at);
        places.replace(at, (end == std::string::npos ? places.size() : end) - at, change);
    }
    return places;
}

TEST_F(Moving, EachActionMovesWhatItNames) {
    struct Case {
        int code, a, b;
        const char* changes;
    } cases[] = {
        {92, kCellar, 0, "room=3 300@3"},  // MovePlayerTo: the dog follows, the cat stays
        {97, 1, 0, "room=3 300@3"},        // MovePlayerToVariable
        {98, 200, 2, "200@6"},             // PlaceAtVariable
        {99, 3, 0, "204@1"},               // GiveVariableThing
        {101, 200, 0, "200@1"},            // GiveToPlayer
        {102, 200, 0, "200@1000"},         // DressPlayer
        {103, 204, 0, "204@2"},            // ReleaseHere
        {104, 301, 0, "301@2"},            // SummonHere
        {105, 0, 0, "200@1"},              // GiveNounToPlayer
        {106, 0, 0, "200@1000"},           // DressPlayerInNoun
        {107, 0, 0, "200@2"},              // ReleaseNounHere
        {108, 0, 0, "200@2"},              // SummonNounHere
        {109, 0, 0, "201@2 205@2 206@2"},  // ReleaseAllHeld: the coin stays in the bag
        {110, 0, 0, "203@2"},              // ReleaseAllWorn
        {112, 204, 0, "204@2"},            // FetchHere
        {113, 200, 5, "200@5"},            // PlaceAt
        {114, 0, 0, "200@2"},              // FetchNounHere
        {115, 5, 0, "200@5"},              // PlaceNounAt
        {116, 6, 0, "201@6 205@6"},        // PlaceAllHeldAt: points of 0 or more
        {117, 6, 0, "205@6"},              // PlaceValuablesAt: points above 0
        {117, 6, 10, ""},
        {118, 201, 8, "202@8"},          // MoveContentsTo
        {119, 205, 0, "205@0"},          // RemoveFromPlay
        {120, 0, 0, "200@0"},            // RemoveNounFromPlay
        {121, 205, 204, "205@7 204@1"},  // ExchangePlaces
        {122, 200, 204, "200@7"},        // PlaceWith
        {123, 301, 0, "200@4"},          // PlaceNounWith
        {126, 5, 0, "300@5"},            // DispatchFollowers: the player stays
        {126, 0, 0, "300@0"},
    };
    for (const Case& c : cases) {
        SetUp();
        Act(c.code, c.a, c.b);
        EXPECT_EQ(Places(), WithChanges(kStart, c.changes))
            << "action " << c.code << " " << c.a << " " << c.b;
        EXPECT_EQ(CountFaults(), "") << "action " << c.code << " " << c.a << " " << c.b;
        EXPECT_EQ(Output(), "") << "action " << c.code;
    }
}

TEST_F(Moving, NumbersThatNameNothingOfTheRightKindChangeNothing) {
    struct Case {
        int code, a, b;
        const char* why;
    } cases[] = {
        {92, 11, 0, "no room: the player is always in a room"},
        {92, 0, 0, "nowhere is no room"},
        {92, 200, 0, "a noun is no room"},
        {97, 26, 0, "no such variable"},
        {97, 2, 0, "variable 2 holds 11, no room"},
        {98, 200, -1, "no such variable"},
        {99, 30, 0, "no such variable"},
        {101, 210, 0, "no such noun"},
        {101, 302, 0, "no such creature"},
        {113, 200, 11, "no such place"},
        {113, 200, 5000, "no such place"},
        {113, 201, 201, "a bag inside itself"},
        {113, 201, 202, "a bag inside the coin it holds"},
        {121, 201, 202, "an exchange that would put the bag in its coin"},
        {121, 205, 999, "exchange with nothing"},
        {122, 200, 0, "placed with nothing: not removed from play"},
        {122, 200, 12, "placed with no thing"},
        {126, 250, 0, "followers sent to a noun"},
        {126, 11, 0, "followers sent to no room"},
    };
    for (const Case& c : cases) {
        SetUp();
        world.variables[2] = 11;
        Act(c.code, c.a, c.b);
        EXPECT_EQ(Places(), kStart) << "action " << c.code << " " << c.a << " " << c.b << ": " << c.why;
        EXPECT_EQ(CountFaults(), "") << "action " << c.code;
    }
}

TEST_F(Moving, ACreatureGoesNowhereInsideWhatItHolds) {
    Thing(207, "CAGE", "a cage", 300);  // the dog holds the cage
    Act(113, 300, 207);
    EXPECT_EQ(Creature(300).location, kHall);
    Act(113, 207, 300);  // already there: stays, counted once
    EXPECT_EQ(Noun(207).location, 300);
    EXPECT_EQ(CountFaults(), "");
}

TEST_F(Moving, ARandomMoveGoesToAnotherNumberOfTheRange) {
    SeedRandom(7);
    // `rooms`: where the player may end up; `every` when each of them must turn up in 200 moves.
    struct Case {
        int a, b;
        std::set<int> rooms;
        bool every;
    } cases[] = {
        {2, 4, {3, 4}, true},          // never the room the player is in
        {8, 40, {2, 8, 9, 10}, true},  // a number past the last room is no room: the player stays
        {2, 2, {2}, true},             // no other number: the player stays
        {5, 3, {2}, true},             // an empty range
        {-32768, 32767, {2, 3, 4, 5, 6, 7, 8, 9, 10}, false},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) {
            world.current_room = kHall;
            Creature(300).location = kHall;
            Act(93, c.a, c.b);
            seen.insert(world.current_room);
            EXPECT_EQ(Creature(300).location, world.current_room) << "the follower goes along";
        }
        if (c.every) {
            EXPECT_EQ(seen, c.rooms) << "range " << c.a << " to " << c.b;
        }
        for (int room : seen)
            EXPECT_TRUE(c.rooms.count(room)) << "range " << c.a << " to " << c.b << ": " << room;
    }
}

TEST_F(Moving, FollowersAreMadeAndDropped) {
    Act(125, 300);
    Act(124, 301);
    Act(124, 302);  // no such creature
    Act(124, 205);  // a noun has no such field
    EXPECT_FALSE(Creature(300).follows_player);
    EXPECT_TRUE(Creature(301).follows_player);
    Act(92, kCellar);
    EXPECT_EQ(Creature(300).location, kHall);
}

}  // namespace
}  // namespace script_actions_test
