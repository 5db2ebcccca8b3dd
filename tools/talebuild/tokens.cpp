// Token names, argument kinds and the encoding of token lists.
#include "tokens.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game_text.h"
#include "names.h"
#include "source_error.h"
#include "toml_fields.h"
#include "format/game_files.h"
#include "format/verbs.h"
#include "base/fixed_string.h"
#include "base/letter_case.h"

namespace talebuild {

namespace {

// Every token code 0 to 171 with its name and its arguments' kinds.
constexpr TokenName kTokens[] = {
    {0, "PlayerInRoom", "r"},
    {1, "PlayerRoomAbove", "n"},
    {2, "PlayerRoomBelow", "n"},
    {3, "RoomIsNew", ""},
    {4, "JustStarted", ""},
    {5, "HoldsAnything", ""},
    {6, "HoldsNothing", ""},
    {7, "WearsAnything", ""},
    {8, "HoldsValuable", "n"},
    {9, "WearsNothing", ""},
    {10, "BurdenIs", "n"},
    {11, "BurdenAbove", "n"},
    {12, "BurdenBelow", "n"},
    {13, "ThingReachable", "o"},
    {14, "ThingWorn", "o"},
    {15, "ThingHeld", "o"},
    {16, "ThingGone", "o"},
    {17, "ThingExists", "o"},
    {18, "ThingHere", "o"},
    {19, "ThingAt", "ol"},
    {20, "ThingsShareLocation", "oo"},
    {21, "ThingSwitchedOn", "t"},
    {22, "ThingSwitchedOff", "t"},
    {23, "CreatureFollows", "c"},
    {24, "ThingOpen", "t"},
    {25, "ThingShut", "t"},
    {26, "ThingLocked", "t"},
    {27, "ThingUnlocked", "t"},
    {28, "ThingEdible", "t"},
    {29, "ThingDrinkable", "t"},
    {30, "ThingPoisonous", "t"},
    {31, "ThingMovable", "t"},
    {32, "NounReachable", ""},
    {33, "NounWorn", ""},
    {34, "NounHeld", ""},
    {35, "NounGone", ""},
    {36, "NounExists", ""},
    {37, "NounHere", ""},
    {38, "NounAt", "l"},
    {39, "NounSwitchedOn", ""},
    {40, "NounSwitchedOff", ""},
    {41, "NounOpen", ""},
    {42, "NounShut", ""},
    {43, "NounLocked", ""},
    {44, "NounUnlocked", ""},
    {45, "NounEdible", ""},
    {46, "NounDrinkable", ""},
    {47, "NounPoisonous", ""},
    {48, "NounMovable", ""},
    {49, "NounWorthIs", "n"},
    {50, "NounWorthAbove", "n"},
    {51, "NounWorthBelow", "n"},
    {52, "NounWeighs", "n"},
    {53, "NounHeavierThan", "n"},
    {54, "NounLighterThan", "n"},
    {55, "RoomVisible", ""},
    {56, "RoomWantsLight", ""},
    {57, "FlagSet", "f"},
    {58, "FlagClear", "f"},
    {59, "ScoreIs", "n"},
    {60, "ScoreAbove", "n"},
    {61, "ScoreBelow", "n"},
    {62, "TypedNumberIs", "n"},
    {63, "TypedNumberAbove", "n"},
    {64, "TypedNumberBelow", "n"},
    {65, "AnswerRight", ""},
    {66, "AnswerNotRight", ""},
    {67, "TurnIs", "n"},
    {68, "TurnAbove", "n"},
    {69, "TurnBelow", "n"},
    {70, "CounterIs", "kn"},
    {71, "CounterAbove", "kn"},
    {72, "CounterBelow", "kn"},
    {73, "VariableIs", "vn"},
    {74, "VariableAbove", "vn"},
    {75, "VariableBelow", "vn"},
    {76, "VariableBelowVariable", "vv"},
    {77, "VariableBelowRandom", "vn"},
    {78, "AddresseeReachable", ""},
    {79, "AddresseeIs", "a"},
    {80, "NounNumberIs", "n"},
    {81, "ObjectNumberIs", "n"},
    {82, "HoldsContents", "l"},
    {83, "PercentChance", "n"},
    {84, "PlayerSaysYes", ""},
    {85, "PlayerSaysNo", ""},
    {86, "VerbIsMove", ""},
    {87, "NounNamesCreature", ""},
    {88, "ObjectNamesCreature", ""},
    {89, "ObjectReachable", ""},
    {90, "Not", ""},
    {91, "Or", ""},
    {92, "MovePlayerTo", "r"},
    {93, "MovePlayerRandomly", "rr"},
    {94, "StoreRoomInVariable", "v"},
    {95, "StoreNounInVariable", "v"},
    {96, "StoreObjectInVariable", "v"},
    {97, "MovePlayerToVariable", "v"},
    {98, "PlaceAtVariable", "ov"},
    {99, "GiveVariableThing", "v"},
    {100, "ShowVariableMessage", "v"},
    {101, "GiveToPlayer", "t"},
    {102, "DressPlayer", "t"},
    {103, "ReleaseHere", "o"},
    {104, "SummonHere", "o"},
    {105, "GiveNounToPlayer", ""},
    {106, "DressPlayerInNoun", ""},
    {107, "ReleaseNounHere", ""},
    {108, "SummonNounHere", ""},
    {109, "ReleaseAllHeld", ""},
    {110, "ReleaseAllWorn", ""},
    {111, "SlayPlayer", ""},
    {112, "FetchHere", "o"},
    {113, "PlaceAt", "ol"},
    {114, "FetchNounHere", ""},
    {115, "PlaceNounAt", "l"},
    {116, "PlaceAllHeldAt", "l"},
    {117, "PlaceValuablesAt", "ln"},
    {118, "MoveContentsTo", "ll"},
    {119, "RemoveFromPlay", "o"},
    {120, "RemoveNounFromPlay", ""},
    {121, "ExchangePlaces", "oo"},
    {122, "PlaceWith", "oo"},
    {123, "PlaceNounWith", "o"},
    {124, "MakeFollower", "c"},
    {125, "DropFollower", "c"},
    {126, "DispatchFollowers", "r"},
    {127, "Reroute", ""},
    {128, "ShowRandomMessage", "mm"},
    {129, "ListHolder", "l"},
    {130, "SetOpen", "t"},
    {131, "SetShut", "t"},
    {132, "SetLocked", "t"},
    {133, "SetUnlocked", "t"},
    {134, "SetNounOpen", ""},
    {135, "SetNounShut", ""},
    {136, "SetNounLocked", ""},
    {137, "SetNounUnlocked", ""},
    {138, "ReportScore", ""},
    {139, "RaiseScore", "n"},
    {140, "LowerScore", "n"},
    {141, "ReportInventory", ""},
    {142, "PauseForKey", ""},
    {143, "ReportTimePassing", ""},
    {144, "PauseSeconds", "n"},
    {145, "BlankScreen", ""},
    {146, "ShowDescription", "x"},
    {147, "ForceRoomDescription", ""},
    {148, "ShowMessage", "m"},
    {149, "EmptyLine", ""},
    {150, "SoundTone", "nn"},
    {151, "InputNumber", "nn"},
    {152, "PoseQuestion", "q"},
    {153, "AlterExit", "de"},
    {154, "RaiseFlag", "f"},
    {155, "LowerFlag", "f"},
    {156, "FlipFlag", "f"},
    {157, "ArmCounter", "k"},
    {158, "DisarmCounter", "k"},
    {159, "AssignVariable", "vn"},
    {160, "IncreaseVariable", "vn"},
    {161, "DecreaseVariable", "vn"},
    {162, "SumVariables", "vv"},
    {163, "DiffVariables", "vv"},
    {164, "RollVariable", "vn"},
    {165, "NounNumeral", "v"},
    {166, "ObjectNumeral", "v"},
    {167, "DeclareWin", ""},
    {168, "DeclareEnd", ""},
    {169, "SkipToNextCommand", ""},
    {170, "StopCommandScan", ""},
    {171, "FinishTurn", ""},
};

static_assert(sizeof(kTokens) / sizeof(kTokens[0]) == 172);

// One entry of the token list after reading, before it is put into slots.
struct Item {
    int line;
    int code = -1;  // -1: a raw slot value
    std::vector<int16_t> arguments;
    int16_t raw = 0;
};

void ReadNamedItem(std::string_view text, int line, std::string_view what, std::vector<Item>& items) {
    std::vector<std::string> words = SplitWords(text);
    if (words.empty()) Fail(line, std::string(what) + ": empty token");
    std::size_t first = 0;
    if (words.size() > 1 && LowerCased(words[0]) == "not") {
        items.push_back({line, kNotCode, {}, 0});
        first = 1;
    }
    const TokenName* token = FindToken(words[first]);
    if (!token) {
        std::vector<std::string> known;
        for (const TokenName& each : kTokens) known.push_back(each.name);
        Fail(line, std::string(what) + ": unknown token \"" + words[first] + "\"" + DidYouMean(words[first], known));
    }
    std::string_view kinds = token->kinds;
    std::size_t given = words.size() - first - 1;
    if (given != kinds.size())
        Fail(line, std::string(what) + ": " + token->name + " takes " + std::to_string(kinds.size()) + " argument" +
                       (kinds.size() == 1 ? "" : "s") + ", " + std::to_string(given) + " given");
    Item item{line, token->code, {}, 0};
    for (std::size_t k = 0; k < kinds.size(); ++k)
        item.arguments.push_back(static_cast<int16_t>(
            ResolveWord(words[first + 1 + k], kinds[k], line, std::string(what) + ": " + token->name)));
    items.push_back(item);
}

// Not must lead to an item; Or must stand between two.
void CheckJoins(const std::vector<Item>& items, std::string_view what) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        int code = items[i].code;
        bool last = i + 1 == items.size();
        int next = last ? -2 : items[i + 1].code;
        if (code == kNotCode && (last || next == kNotCode || next == kOrCode))
            Fail(items[i].line, std::string(what) + ": Not must be followed by the token it negates");
        if (code == kOrCode && (i == 0 || last || next == kOrCode || items[i - 1].code == kNotCode))
            Fail(items[i].line, std::string(what) + ": Or must stand between two conditions");
    }
}

}  // namespace

const TokenName* TokenOfCode(int code) { return code >= 0 && code < 172 ? &kTokens[code] : nullptr; }

const TokenName* FindToken(std::string_view name) {
    for (const TokenName& token : kTokens)
        if (LowerCased(token.name) == LowerCased(name)) return &token;
    return nullptr;
}

TokenProgram EncodeTokens(const toml::array& tokens, std::string_view what) {
    std::vector<Item> items;
    for (const toml::node& node : tokens) {
        int line = LineOf(node);
        if (node.is_string()) {
            ReadNamedItem(node.as_string()->get(), line, what, items);
        } else if (node.is_integer()) {
            int64_t value = node.as_integer()->get();
            if (value < -32768 || value > 32767) Fail(line, std::string(what) + ": slot value " + std::to_string(value) + " does not fit in 16 bits");
            items.push_back({line, -1, {}, static_cast<int16_t>(value)});
        } else {
            Fail(line, std::string(what) + ": a token is a text such as \"ThingHeld lamp\"");
        }
    }
    CheckJoins(items, what);
    TokenProgram program;
    int slot = 1;
    for (const Item& item : items) {
        std::size_t needed = item.code < 0 ? 1 : 1 + item.arguments.size();
        if (slot - 1 + static_cast<int>(needed) > 30)
            Fail(item.line, std::string(what) + ": the tokens need more than the 30 slots of a command");
        if (item.code < 0) {
            program.slots[slot++] = item.raw;
            continue;
        }
        program.slots[slot++] = static_cast<int16_t>(item.code);
        for (int16_t argument : item.arguments) program.slots[slot++] = argument;
        if (item.code == kRerouteCode) program.reroutes = true;
    }
    return program;
}

}  // namespace talebuild
