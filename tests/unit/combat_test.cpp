// ATTACK and FIRE: refusals in their order, the shot by temper and bane, a
// weapon picked up from the floor, bare hands, and ATTACK handing over.
#include "creature_world.h"

namespace {

using namespace creature_world;

constexpr int kGun = 200, kSword = 201, kPistol = 202;

// The armed world of these tests. The cases count on Fresh to bring it back: each of them expects
// a gun with two shots, whatever the case before it fired.
class CombatTest : public CreatureWorld {
  protected:
    // The base builds its world first, because Arm places its weapons in that world's hall and in
    // the player's hands.
    void SetUp() override {
        CreatureWorld::SetUp();
        Arm();
    }
    // Two shots let a test tell a spent shot (2 to 1) from an empty gun. The sword is not marked
    // as able to shoot, which gives the refusal its case, and the pistol lies in the hall to be
    // picked up.
    void Arm() {
        NounRecord& gun = Item(kGun, "GUN", kCarried);
        gun.can_shoot = true;
        gun.shots = 2;
        Item(kSword, "SWORD", kCarried);
        NounRecord& pistol = Item(kPistol, "PISTOL", kHall);
        pistol.can_shoot = true;
        pistol.shots = 1;
    }
    // The words go in as typed, weapon or target first: GUN AT TROLL and TROLL WITH GUN both reach
    // Shoot, which must sort out which is which.
    std::string Fire(const char* noun, const char* preposition, const char* object) {
        return Command("FIRE", "shoot", noun, preposition, object, Shoot);
    }
    std::string Hit(const char* noun, const char* preposition, const char* object) {
        return Command("ATTACK", "attack", noun, preposition, object, Attack);
    }
};

// Each row is one command that must print its refusal and nothing more. A bare TROLL, the
// preposition W and the number 1 all count as naming no weapon, and a worn gun is as absent as one
// in the cellar.
TEST_F(CombatTest, AShotIsRefusedInItsOrderAndChangesNothing) {
    struct Case {
        const char* noun;
        const char* preposition;
        const char* object;
        // Runs between Fresh and the shot to spoil one thing. It is a plain function pointer, so
        // the lambdas capture nothing and change the world through Noun and Creature.
        void (*arrange)();
        const char* shown;
    } cases[] = {
        {"ALL", "WITH", "GUN", [] {}, "Not everything at once - one at a time!\n"},
        {"GUN", "", "", [] {},
         "It would really make more sense to specify some living\n"
         "creature. Hostility really requires a target of some sort.\n"},
        {"TROLL", "", "", [] {}, "You need to specify what you want to use to shoot at the troll!\n"},
        {"TROLL", "W", "GUN", [] {}, "You need to specify what you want to use to shoot at the troll!\n"},
        {"TROLL", "WITH", "1", [] {}, "You need to specify what you want to use to shoot at the troll!\n"},
        {"TROLL", "WITH", "BANANA", [] {}, "Using the banana to kill the troll doesn't make much sense!\n"},
        {"TROLL", "WITH", "DOG", [] {}, "Using the dog to kill the troll doesn't make much sense!\n"},
        {"TROLL", "WITH", "GAME", [] {}, "Sorry, but there is no game here.\n"},
        {"TROLL", "WITH", "GUN", [] { Noun(kGun).location = kCellar; }, "Sorry, but there is no gun here.\n"},
        {"TROLL", "WITH", "GUN", [] { Noun(kGun).location = kWorn; }, "Sorry, but there is no gun here.\n"},
        {"TROLL", "WITH", "SWORD", [] {}, "You can't seem to get the sword to shoot!\n"},
        {"TROLL", "WITH", "GUN", [] { Noun(kGun).shots = 0; }, "The gun seems to be empty!\n"},
        {"TROLL", "WITH", "GUN", [] { Creature(kTroll).location = kCellar; }, "There is no troll here.\n"},
        {"GUN", "AT", "TROLL", [] { Creature(kTroll).location = kCellar; }, "There is no troll here.\n"},
    };
    for (const auto& c : cases) {
        Fresh();
        c.arrange();
        // Read after arrange, because one row empties the gun: there the count must stay 0, in the
        // others 2.
        const int16_t shots = Noun(kGun).shots;
        EXPECT_EQ(Fire(c.noun, c.preposition, c.object), c.shown)
            << c.noun << " " << c.preposition << " " << c.object;
        EXPECT_EQ(Noun(kGun).shots, shots) << c.noun << " " << c.preposition << " " << c.object;
        EXPECT_EQ(Creature(kTroll).provocations, 0);
    }
}

// The four rows pair temper with bane. The bane removes the creature whatever its temper; a wrong
// weapon leaves it in the hall, and provokes it just when it is hostile.
TEST_F(CombatTest, AHitDependsOnTemperAndBane) {
    struct Case {
        const char* target;
        bool hostile;
        bool bane;
        const char* shown;
        bool removed;
        int provocations;
    } cases[] = {
        {"TROLL", true, true,
         "The troll screeches angrily, and writhes in agony and \n"
         "fades away in a cloud of green smoke.\n",
         true, 0},
        {"TROLL", true, false,
         "The troll screeches angrily, and falls to the floor\n"
         "for a moment. Then it leaps up and eyes you quite\n"
         "angrily. Though wounded, it seems no less dangerous\n"
         "or hostile.\n",
         false, 1},
        {"WITCH", false, true,
         "The witch screams and gives you a puzzled look\n"
         "as if she couldn't understand why you would want\n"
         "to hurt her. She writhes in agony and fades away in a cloud \n"
         "of white smoke, but never seems even a bit angry; only confused, upset,\n"
         "and perhaps betrayed.\n",
         true, 0},
        {"WITCH", false, false,
         "The witch is knocked back by the force of the shot, and screams\n"
         "as she falls to the floor. After a moment,\n"
         "she rises, wounded and confused by your unexpected actions.\n"
         "She retreats a few inches, watching you more carefully than \n"
         "before, but still doesn't seem hostile.\n",
         false, 0},
    };
    for (const auto& c : cases) {
        Fresh();
        // Comparing with a std::string compares the letters; two char pointers would compare
        // addresses.
        const int target = c.target == std::string("TROLL") ? kTroll : kWitch;
        Creature(target).hostile = c.hostile;
        // The bane is the noun number in killed_by, so naming the sword makes the gun a wrong
        // weapon.
        Creature(target).killed_by = c.bane ? kGun : kSword;
        const std::string aim =
            "You aim the gun at the " + LowerCased(c.target) + " and pull the trigger.\nIt's a direct hit!\n";
        EXPECT_EQ(Fire("GUN", "AT", c.target), aim + c.shown)
            << c.target << " hostile " << c.hostile << " bane " << c.bane;
        // A creature that fades away is given location 0.
        EXPECT_EQ(Creature(target).location, c.removed ? 0 : kHall) << c.target;
        EXPECT_EQ(Creature(target).provocations, c.provocations) << c.target;
        // The shot is spent whether or not it kills: 2 less 1 leaves 1 in each row.
        EXPECT_EQ(Noun(kGun).shots, 1) << c.target;
    }
}

// Three shots take the gun from 3 to 0 and the provocations from 0 to 3. The fourth try is refused
// as empty, so it must add no provocation.
TEST_F(CombatTest, ShootingWithTheWrongWeaponProvokesOncePerShot) {
    Noun(kGun).shots = 3;
    for (int shot = 1; shot <= 3; ++shot) Fire("TROLL", "WITH", "GUN");
    EXPECT_EQ(Creature(kTroll).provocations, 3);
    EXPECT_EQ(Noun(kGun).shots, 0);
    EXPECT_EQ(Fire("TROLL", "WITH", "GUN"), "The gun seems to be empty!\n");
    EXPECT_EQ(Creature(kTroll).provocations, 3);
}

TEST_F(CombatTest, AWeaponOnTheFloorIsPickedUpByTheShot) {
    Thing(205, "CRATE", "", kHall, true);
    Noun(kPistol).location = 205;  // in an open crate at hand
    // The pistol's location was written directly, without MoveThing, so the counts are set by
    // hand: the crate counts for the hall, the pistol for the crate.
    Room(kHall).contents_count = 1;
    Noun(205).contents_count = 1;
    // A placing that the pick-up must forget; the check below expects the position to read "none"
    // again.
    Noun(kPistol).position = "UNDER";
    const int16_t carried = world.carried_count;
    // One command does both steps, so the fumble must be shown before the aim. The troll survives
    // because the pistol is not its bane.
    EXPECT_EQ(Fire("PISTOL", "AT", "TROLL"),
              "You reach down to get the pistol.  You fumble and almost drop it.\n"
              "You aim the pistol at the troll and pull the trigger.\nIt's a direct hit!\n"
              "The troll screeches angrily, and falls to the floor\n"
              "for a moment. Then it leaps up and eyes you quite\n"
              "angrily. Though wounded, it seems no less dangerous\n"
              "or hostile.\n");
    EXPECT_EQ(Noun(kPistol).location, kCarried);
    EXPECT_EQ(Noun(kPistol).position, "none");
    EXPECT_EQ(Noun(kPistol).shots, 0);
    EXPECT_EQ(world.carried_count, carried + 1);
    // Both holders are checked: the player's count goes up by one and the crate's falls from 1 to
    // 0.
    EXPECT_EQ(Noun(205).contents_count, 0);
}

TEST_F(CombatTest, BareHandsProvokeOnlyTheHostile) {
    EXPECT_EQ(Hit("", "", ""),
              "It would really make more sense to specify some living thing\n"
              "to attack. Hostility really requires a target of some sort.\n");
    EXPECT_EQ(Hit("TROLL", "WITH", "ALL"), "Not everything at once - one at a time!\n");
    // Kept in one string because three different commands must end in the same struggle.
    const std::string strangle_troll =
        "[With your bare hands]\n"
        "You grab the troll with your hands and attempt to\n"
        "strangle it. It slips easily from your grasp and\n"
        "snarls at you, preparing to respond with an attack. \n"
        "You leap out of way just in time.\n"
        "\n";
    EXPECT_EQ(Hit("TROLL", "", ""), strangle_troll);
    EXPECT_EQ(Hit("TROLL", "AT", "GUN"), strangle_troll);  // only WITH names a weapon
    // Unlike FIRE, which refuses the banana with a message of its own, ATTACK falls back to bare
    // hands.
    EXPECT_EQ(Hit("TROLL", "WITH", "BANANA"), strangle_troll);
    // One for each of the three struggles; the refused ALL before them added nothing.
    EXPECT_EQ(Creature(kTroll).provocations, 3);
    // Set here so that the result rests on temper alone: the witch is upset, but her provocations
    // stay 0.
    Creature(kWitch).hostile = false;
    EXPECT_EQ(Hit("WITCH", "", ""),
              "[With your bare hands]\n"
              "You grab the witch with your hands and attempt to\n"
              "strangle her. She writhes in your fingers, and slips\n"
              "free, scratching you in the process. She crawls away\n"
              "from you, gasping for breath.\n"
              " The witch seems puzzled and confused by your\n"
              "actions, and seems upset, but not hostile.\n");
    EXPECT_EQ(Creature(kWitch).provocations, 0);
}

// Each row runs ATTACK, then the handler it should hand over to, from the same starting world, and
// expects the same text and the same state.
TEST_F(CombatTest, AttackWithAWeaponIsAShotOrAThrow) {
    struct Case {
        const char* weapon;
        // Called with the words of the ATTACK command: n is the target and o the weapon. A throw
        // names the thing first, so those rows swap the two and put AT between them.
        void (*instead)(const Word&, const Word&, const Word&);
        const char* begins;
    } cases[] = {
        {"GUN", [](const Word& n, const Word& p, const Word& o) { Shoot(fixture::TestTurn(), n, p, o); },
         "You aim the gun"},
        {"SWORD",
         [](const Word& n, const Word&, const Word& o) { ThrowThing(fixture::TestTurn(), o, Word("AT"), n); },
         "The sword soars"},
        {"DOG",
         [](const Word& n, const Word&, const Word& o) { ThrowThing(fixture::TestTurn(), o, Word("AT"), n); },
         "You don't have the dog.\n"},
    };
    for (const auto& c : cases) {
        Fresh();
        const std::string attacked = Hit("TROLL", "WITH", c.weapon);
        // The outcome is copied out now, because the next Fresh wipes it.
        const ObjectNumber sword_at = Noun(kSword).location;
        const int16_t shots = Noun(kGun).shots, provocations = Creature(kTroll).provocations;
        // Without a new world the second shot would start from 1 and leave 0, where the first left
        // 1.
        Fresh();
        EXPECT_EQ(Command("ATTACK", "attack", "TROLL", "WITH", c.weapon, c.instead), attacked) << c.weapon;
        EXPECT_EQ(Noun(kSword).location, sword_at) << c.weapon;
        EXPECT_EQ(Noun(kGun).shots, shots) << c.weapon;
        EXPECT_EQ(Creature(kTroll).provocations, provocations) << c.weapon;
        // Equal texts could both be wrong, so the opening words are checked too. A search with
        // rfind from position 0 can match at the very start alone, which makes it a test for a
        // prefix.
        EXPECT_EQ(attacked.rfind(c.begins, 0), 0u) << c.weapon << ": " << attacked;
    }
}

}  // namespace
