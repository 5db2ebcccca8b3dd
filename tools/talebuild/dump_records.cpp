// The rooms, things and creatures of a dumped source, every field of each
// record, and its stored bytes where its fields do not say them.
#include "base/letter_case.h"
#include "dumper.h"
#include "format/verbs.h"

namespace talebuild {

// Writes each field from the decoded record and ends with the stored bytes that those fields would
// not reproduce. Numbers that cannot be turned into an id stay numbers, so odd values are kept.
void Dumper::Rooms() {
    int expected = kFirstRoom;
    for (int r = kFirstRoom; r <= game_.last_room; ++r) {
        if (!Written(r)) continue;
        const RoomRecord& room = w_.rooms[r];
        RecordStart("room", r, expected);
        Line("name", Quoted(room.name.view()));
        const std::string verb(room.local_verb.view());
        // The plain form is used only for a verb that is already in upper case and has a verb
        // number. Others are marked exact, and an empty one is left out.
        if (!verb.empty())
            Line("local_verb", Exactly(verb, UpperCased(verb) == verb && VerbNumber(verb) != 0));
        const std::string words(room.local_synonyms.view());
        if (!words.empty()) Line("local_synonyms", Exactly(words, IsPlainList(words)));
        for (int e = 0; e < kExitCount; ++e) {
            int exit = room.exits[e];
            if (exit == 0) continue;
            // An exit above 1000 shows a message instead of leading to a room: 1003 is written as
            // message 3. Exit 0 is left out, and a number past the last message falls to NamedOr,
            // which keeps it as a number unless it is a written room.
            if (exit > 1000 && exit <= 1000 + kMessageCount)
                Line(kExitNames[e], "{ message = " + std::to_string(exit - 1000) + " }");
            else Line(kExitNames[e], NamedOr(exit, 'r'));
        }
        // Kind e turns 0 into "nowhere", while kind T on the next line leaves 0 as a bare 0.
        Line("special_exit", NamedOr(room.special_exit, 'e'));
        Line("special_trigger", NamedOr(room.special_trigger, 'T'));
        // The value 1 is the word "any". From kFirstNoun on the value is looked up as a thing, and
        // lower values are written as plain numbers.
        if (room.light == 1) Line("light", "\"any\"");
        else Line("light", room.light >= kFirstNoun ? NamedOr(room.light, 't') : std::to_string(room.light));
        Int("points", room.points);
        Int("contents_count", room.contents_count);
        Bool("visited", room.visited);
        Bool("locked_door", room.locked_door);
        Bool("ends_game", room.ends_game);
        Bool("wins_game", room.wins_game);
        Bool("kills_player", room.kills_player);
        const RoomTexts& t = w_.room_texts[r];
        Text("description", t.room_descr);
        Text("help", t.help);
        Text("special", t.special);
        uint8_t encoded[kRoomRecordSize];
        // Encoding the decoded fields again shows what they fail to say. Wherever the result
        // differs from the record in the file, StoredBytes writes the file's bytes.
        EncodeRoom(room, encoded);
        StoredBytes(Stored(".DA2", kRoomRecordSize, r - kFirstRoom), encoded, kRoomRecordSize);
    }
}

// Things are numbered from kFirstNoun, but records, texts and the .DA3 file are indexed from 0, so
// each access subtracts kFirstNoun. The loop runs to last_noun, which may lie beyond max_noun.
void Dumper::Things() {
    int expected = kFirstNoun;
    for (int n = kFirstNoun; n <= game_.last_noun; ++n) {
        if (!Written(n)) continue;
        const NounRecord& noun = w_.nouns[n - kFirstNoun];
        RecordStart("thing", n, expected);
        Names(noun);
        Bool("has_synonyms", noun.has_synonyms);
        // Kind l allows more than a room: 0, 1 and 1000 become "nowhere", "player" and "worn", and
        // a thing can also be inside another thing or with a creature.
        Line("location", NamedOr(noun.location, 'l'));
        Line("position", Quoted(noun.position.view()));
        Line("position_ref", NamedOr(noun.position_ref, 'T'));
        Bool("has_positioned", noun.has_positioned);
        // A flag in most records, but the byte can hold more: 0 and 1 are written as false and
        // true, and a value such as 5 as the number, which a bool would lose.
        if (noun.plural <= 1) Bool("plural", noun.plural == 1);
        else Int("plural", noun.plural);
        Int("weight", noun.weight);
        Int("size", noun.size);
        Int("points", noun.points);
        Int("contents_count", noun.contents_count);
        // Kind T names only things. A key of 0 is written as 0, and a number that is no written
        // thing stays a number.
        Line("key", NamedOr(noun.key, 'T'));
        Bool("closable", noun.closable);
        Bool("is_open", noun.is_open);
        Bool("lockable", noun.lockable);
        Bool("is_locked", noun.is_locked);
        Bool("movable", noun.movable);
        Bool("wearable", noun.wearable);
        Bool("edible", noun.edible);
        Bool("drinkable", noun.drinkable);
        Bool("poisonous", noun.poisonous);
        Bool("light_source", noun.light_source);
        Bool("is_on", noun.is_on);
        Bool("readable", noun.readable);
        Bool("pushable", noun.pushable);
        Bool("pullable", noun.pullable);
        Bool("turnable", noun.turnable);
        Bool("playable", noun.playable);
        Bool("can_shoot", noun.can_shoot);
        Int("shots", noun.shots);
        Bool("wins_game_when_taken", noun.wins_game_when_taken);
        // The texts are held apart from the record, in an array with the same index.
        const NounTexts& t = w_.noun_texts[n - kFirstNoun];
        Text("description", t.noun_descr);
        Text("text", t.text);
        Text("push_descr", t.push_descr);
        Text("pull_descr", t.pull_descr);
        Text("turn_descr", t.turn_descr);
        Text("play_descr", t.play_descr);
        uint8_t encoded[kNounRecordSize];
        EncodeNoun(noun, encoded);
        StoredBytes(Stored(".DA3", kNounRecordSize, n - kFirstNoun), encoded, kNounRecordSize);
    }
}

// Follows the same steps as Things, with numbers counted from kFirstCreature and records taken
// from .DA4.
void Dumper::Creatures() {
    int expected = kFirstCreature;
    for (int c = kFirstCreature; c <= game_.last_creature; ++c) {
        if (!Written(c)) continue;
        const CreatureRecord& creature = w_.creatures[c - kFirstCreature];
        RecordStart("creature", c, expected);
        Names(creature);
        Bool("has_synonyms", creature.has_synonyms);
        // Unlike a thing's location, kind e names only a room or "nowhere"; a location of 1 or
        // 1000 comes out as a number.
        Line("location", NamedOr(creature.location, 'e'));
        // The quotes are part of these words because Line is given finished TOML values. A gender
        // above 2 has no word and is written as its number, which also keeps the index inside the
        // table.
        static constexpr const char* kGenders[] = {"\"it\"", "\"she\"", "\"he\""};
        Line("gender", creature.gender <= 2 ? kGenders[creature.gender] : std::to_string(creature.gender));
        Bool("follows_player", creature.follows_player);
        Bool("hostile", creature.hostile);
        Line("killed_by", NamedOr(creature.killed_by, 'T'));
        Int("points", creature.points);
        Int("contents_count", creature.contents_count);
        Int("provocations", creature.provocations);
        Int("provocation_limit", creature.provocation_limit);
        Int("patience", creature.patience);
        Int("anger", creature.anger);
        // A creature has a single text, so its entry is the reference itself and not a struct of
        // several.
        Text("description", w_.creature_texts[c - kFirstCreature]);
        uint8_t encoded[kCreatureRecordSize];
        EncodeCreature(creature, encoded);
        StoredBytes(Stored(".DA4", kCreatureRecordSize, c - kFirstCreature), encoded, kCreatureRecordSize);
    }
}

}  // namespace talebuild
