// The order of compilation, the description file's lines, and the counts
// and checks that need every record.
#include <algorithm>

#include "compiled_game.h"
#include "format/containment.h"
#include "names.h"
#include "source_error.h"
#include "tokens.h"
#include "toml_fields.h"

namespace talebuild {

namespace {

// Runs the compilation of a parsed source in a fixed order and supplies the steps that depend on
// several kinds of record. Records are numbered first, then rooms, things and creatures are read,
// and only then can contents be counted and containment checked. All steps write into one
// CompiledGame, and long texts gather in its descriptions through AddText. Faults are noted along
// the way so that one run can report several, and the first is thrown at the end in place of a
// result.
void RejectUnknownSections(const toml::table& source) {
    static const std::vector<std::string> kSections = {"game",     "room",    "thing",
                                                       "creature", "command", "unreferenced_text"};
    for (const auto& [key, node] : source) {
        std::string_view name = key.str();
        if (std::find(kSections.begin(), kSections.end(), name) == kSections.end())
            Report(LineOf(node), "unknown section \"" + std::string(name) +
                                     "\": use [game], [[room]], [[thing]], [[creature]] and [[command]]" +
                                     DidYouMean(name, kSections));
    }
}

// Maps a holder's number to the count field to change, trying the two special holders before the
// number ranges. The result points into the game's own contents; nullptr means that nothing there
// keeps a count, and CountContents then skips the holder.
int16_t* ContentsCountOf(CompiledGame& game, int holder) {
    GameFileContents& w = *game.contents;
    if (holder == kCarried) return &w.carried_count;
    if (holder == kWorn) return &w.worn_count;
    if (holder >= kFirstRoom && holder <= game.last_room) return &w.rooms[holder].contents_count;
    if (holder >= kFirstNoun && holder <= game.last_noun) return &w.nouns[holder - kFirstNoun].contents_count;
    if (holder >= kFirstCreature && holder <= game.last_creature)
        return &w.creatures[holder - kFirstCreature].contents_count;
    return nullptr;
}

const NamedRecord* RecordNumbered(int number) {
    for (const NamedRecord& named : names.records)
        if (named.number == number) return &named;
    return nullptr;
}

}  // namespace

// Lines of the description file that nothing refers to, kept by a dump of an
// old game; they go after every other text.
void ReadUnreferencedTexts(const toml::table& source, CompiledGame& game) {
    const toml::node* node = source.get("unreferenced_text");
    if (!node) return;
    const toml::array* array = node->as_array();
    // The table test also covers the as_table() dereference in the loop below.
    if (!array || !array->is_array_of_tables())
        Fail(LineOf(*node), "write each unreferenced text as an [[unreferenced_text]] table");
    // Each element is guarded on its own, so a fault in one text does not keep the later ones from
    // being read.
    for (const toml::node& element : *array)
        Guarded([&] {
            Fields fields(*element.as_table(), "unreferenced text");
            fields.Integer("line", 0, 32767);  // where it stood in the old game, for the reader
            // The reference AddText returns is dropped, since no record points to these lines.
            if (std::optional<std::vector<std::string>> lines = fields.Lines("text"))
                AddText(game, *lines, LineOf(element));
            fields.RejectUnknown();
        });
}

DescriptionRef AddText(CompiledGame& game, const std::vector<std::string>& lines, int line) {
    if (lines.empty()) return {};
    if (game.descriptions.empty()) game.descriptions.emplace_back();  // line 0 never starts a text
    // The limit includes the filler line and keeps both the start and the length within int16_t.
    if (game.descriptions.size() + lines.size() > 32767)
        Fail(line, "too much text: the description file holds at most 32767 lines");
    DescriptionRef ref{static_cast<int16_t>(game.descriptions.size()), static_cast<int16_t>(lines.size())};
    game.descriptions.insert(game.descriptions.end(), lines.begin(), lines.end());
    return ref;
}

// Only direct contents count: a coin in a box in a room adds 1 to the box, and the box adds 1 to
// the room. Things named "none" are passed over. Counts are added to what the fields already hold,
// so a second run would double them.
void CountContents(CompiledGame& game) {
    GameFileContents& w = *game.contents;
    for (int n = kFirstNoun; n <= game.last_noun; ++n)
        if (w.nouns[n - kFirstNoun].name != "none")
            if (int16_t* count = ContentsCountOf(game, w.nouns[n - kFirstNoun].location)) ++*count;
    // Given counts replace the computed ones and so come last: a room holding 3 things with a
    // given count of 7 ends with 7.
    for (const auto& [holder, count] : game.contents_given)
        if (int16_t* field = ContentsCountOf(game, holder)) *field = count;
}

// The things the player reads (up to the game's last noun, which a source read
// back from a game may set below its last thing) must not lie inside themselves.
void CheckContainment(const CompiledGame& game) {
    // A result of 0 means that no thing lies inside itself.
    if (ObjectNumber n =
            FirstNounInsideItself(*game.contents, std::min<int>(game.last_noun, game.contents->max_noun))) {
        const NamedRecord* named = RecordNumbered(n);
        Fail(named->line, "thing \"" + named->id + "\" ends up inside itself: its locations make a cycle");
    }
}

CompiledGame CompileGame(const toml::table& source) {
    ClearFaults();
    RejectUnknownSections(source);
    NumberRecords(source);
    CompiledGame game;
    // The limits come from NumberRecords and must be set before CountContents, which uses them to
    // decide which holders exist.
    game.last_room = names.last_room;
    game.last_noun = names.last_noun;
    game.last_creature = names.last_creature;
    ReadRooms(game);
    ReadThings(game);
    ReadCreatures(game);
    Guarded([&] { CountContents(game); });
    const toml::node* settings = source.get("game");
    // Stays null when there is no [game] table, no synonyms, or synonyms of the wrong type;
    // ReadSynonyms is called all the same.
    const toml::table* synonyms = nullptr;
    if (settings && settings->is_table())
        if (const toml::node* node = settings->as_table()->get("synonyms")) {
            if (!node->is_table())
                Report(LineOf(*node), "[game]: synonyms must be a table such as [game.synonyms]");
            else synonyms = node->as_table();
        }
    Guarded([&] { ReadSynonyms(synonyms, game); });
    Guarded([&] { ReadCommands(source, game); });
    Guarded([&] { ReadGameSettings(source, game); });
    Guarded([&] { CheckContainment(game); });
    // Comes after every other step that may add text, which keeps these lines at the end of the
    // description file.
    Guarded([&] { ReadUnreferencedTexts(source, game); });
    if (game.descriptions.empty()) game.descriptions.emplace_back();
    // Reached even when earlier steps noted faults, so a game with a fault is never returned.
    if (std::vector<SourceError> faults = Faults(); !faults.empty()) throw faults.front();
    return game;
}

}  // namespace talebuild
