// The description lines of a dumped source that nothing refers to, and what
// the source compiles to, set beside the game for the round-trip warnings.
#include <algorithm>

#include "dumper.h"
#include "game_text.h"

namespace talebuild {

void Dumper::FindUnreferenced() {
    std::vector<bool> used(game_.descriptions.size(), false);
    auto mark = [&](const DescriptionRef& ref) {
        for (int k = 0; k < ref.line_count && ref.first_line > 0; ++k)
            if (static_cast<std::size_t>(ref.first_line + k) < used.size()) used[ref.first_line + k] = true;
    };
    mark(w_.intro);
    for (int m = 1; m <= kMessageCount; ++m) mark(w_.messages[m]);
    for (int r = kFirstRoom; r <= game_.last_room; ++r)
        for (const DescriptionRef* ref :
             {&w_.room_texts[r].room_descr, &w_.room_texts[r].help, &w_.room_texts[r].special})
            mark(*ref);
    for (int n = kFirstNoun; n <= game_.last_noun; ++n) {
        const NounTexts& t = w_.noun_texts[n - kFirstNoun];
        for (const DescriptionRef* ref :
             {&t.noun_descr, &t.push_descr, &t.pull_descr, &t.text, &t.turn_descr, &t.play_descr})
            mark(*ref);
    }
    for (int c = kFirstCreature; c <= game_.last_creature; ++c) mark(w_.creature_texts[c - kFirstCreature]);
    if (!used.empty() && game_.descriptions[0].empty()) used[0] = true;  // the filler before the first text
    for (std::size_t k = 0; k < used.size();) {
        if (used[k]) {
            ++k;
            continue;
        }
        std::size_t end = k;
        while (end < used.size() && !used[end]) ++end;
        unreferenced_.emplace_back(k, end);
        k = end;
    }
}

// The unreferenced lines, each run at the line where talebuild stores it,
// after every other text: for a game that talebuild wrote, where it stood.
void Dumper::Unreferenced() {
    std::size_t line = 1;
    for (const DescriptionRef& text : PlannedTexts()) line += static_cast<std::size_t>(text.line_count);
    for (const auto& [from, to] : unreferenced_) {
        out_ << "\n[[unreferenced_text]]\n";
        Int("line", static_cast<int>(line));
        Line("text", LongText(game_.descriptions, from, to));
        line += to - from;
    }
}

// What the source compiles to: the record files as stored, for every record
// the source says whole; the texts where talebuild puts them (rooms, things,
// creatures, the introduction, the messages in the order of their keys, the
// unreferenced lines last) and the main file with their references.
void Dumper::Predict() {
    PredictedFiles predicted;
    auto prefix = [&](const char* extension, std::size_t size, int count) {
        auto it = game_.files.find(extension);
        std::string bytes = it == game_.files.end() ? "" : it->second;
        predicted.files[extension] = bytes.substr(0, size * static_cast<std::size_t>(std::max(count, 0)));
    };
    prefix(".DA2", kRoomRecordSize, game_.last_room - kFirstRoom + 1);
    prefix(".DA3", kNounRecordSize, game_.last_noun - kFirstNoun + 1);
    prefix(".DA4", kCreatureRecordSize, game_.last_creature - kFirstCreature + 1);
    prefix(".DA5", kCommandRecordSize, game_.commands_read);
    static MainFileItems items;
    items = w_;
    std::vector<DescriptionRef> texts = PlannedTexts(&items);
    for (const auto& [from, to] : unreferenced_)
        texts.push_back({static_cast<int16_t>(from), static_cast<int16_t>(to - from)});
    std::size_t count = 1;
    for (const DescriptionRef& text : texts) count += static_cast<std::size_t>(text.line_count);
    std::string description(kDescriptionLineSize * count, '\0');
    auto* line = reinterpret_cast<uint8_t*>(description.data()) + kDescriptionLineSize;
    for (const DescriptionRef& text : texts)
        for (int k = 0; k < text.line_count; ++k, line += kDescriptionLineSize)
            EncodeString(game_.descriptions[text.first_line + k], 80, line);
    predicted.files[".D$$"] = std::move(description);
    std::string main_file;
    for (const std::string& line : MainFileLines(items)) main_file += line + "\r\n";
    predicted.files[".DA1"] = main_file;
    std::vector<std::size_t> capacities;
    predicted.main_file_items = MainFileItemNames(items, &capacities);
    out_ << StoredLines(game_, ".DA1", "main_file_lines", capacities, predicted.files[".DA1"]);
    out_ << StoredDescriptionRecords(game_, predicted.files[".D$$"]);
    out_ << BytesAfterRecords(game_, predicted);
    for (const auto& [extension, text] :
         {std::pair{".TTL", &game_.title}, std::pair{".INS", &game_.instructions}})
        if (*text) {
            std::string bytes;
            for (const std::string& line : **text) bytes += line + "\r\n";
            predicted.files[extension] = bytes;
            out_ << StoredLines(game_, extension,
                                extension == std::string(".TTL") ? "title_lines" : "instructions_lines", {},
                                predicted.files[extension]);
        }
    std::vector<std::string> found = RoundTripWarnings(game_, predicted);
    warnings_.insert(warnings_.end(), found.begin(), found.end());
}

// The texts of the source in the order talebuild stores them in the
// description file, after its first line and before the unreferenced ones (the
// game's references, whose lines are clipped to the file); with `planned`,
// each reference there is set to where talebuild puts its text.
std::vector<DescriptionRef> Dumper::PlannedTexts(MainFileItems* planned) const {
    static MainFileItems scratch;
    MainFileItems& items = planned ? *planned : scratch;
    if (!planned) items = w_;
    std::vector<DescriptionRef> texts;
    int16_t next = 1;
    auto place = [&](DescriptionRef& ref) {
        if (ref.first_line < 1 || ref.line_count < 1) return;
        long available = static_cast<long>(game_.descriptions.size()) - ref.first_line;
        auto count = static_cast<int16_t>(std::clamp<long>(ref.line_count, 0, std::max(available, 0L)));
        texts.push_back({ref.first_line, count});
        ref = {next, count};
        next = static_cast<int16_t>(next + count);
    };
    for (int r = kFirstRoom; r <= std::min<int>(game_.last_room, items.max_room); ++r)
        if (Written(r))
            for (DescriptionRef* ref :
                 {&items.room_texts[r].room_descr, &items.room_texts[r].help, &items.room_texts[r].special})
                place(*ref);
    for (int n = kFirstNoun; n <= std::min<int>(game_.last_noun, items.max_noun); ++n) {
        NounTexts& t = items.noun_texts[n - kFirstNoun];
        if (Written(n))
            for (DescriptionRef* ref :
                 {&t.noun_descr, &t.push_descr, &t.pull_descr, &t.turn_descr, &t.play_descr, &t.text})
                place(*ref);
    }
    for (int c = kFirstCreature; c <= std::min<int>(game_.last_creature, items.max_creature); ++c)
        if (Written(c)) place(items.creature_texts[c - kFirstCreature]);
    place(items.intro);
    std::vector<std::string> keys;  // the messages go in the order of their keys as text
    for (int m = 1; m <= kMessageCount; ++m) keys.push_back(std::to_string(m));
    std::sort(keys.begin(), keys.end());
    for (const std::string& key : keys) place(items.messages[std::stoi(key)]);
    return texts;
}

}  // namespace talebuild
