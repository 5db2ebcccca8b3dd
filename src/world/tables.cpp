// The verb table that the world holds for the parser.
#include "world/word_index.h"
#include "world/world.h"

void BuildVerbTable() {
    for (int n = 0; n <= kLastVerbNumber; ++n) world.verb_names[n] = VerbName(n);
    for (auto& synonyms : world.verb_synonyms) synonyms = "none";
    world.last_verb_number = kLastVerbNumber;
    NamesChanged();
}
