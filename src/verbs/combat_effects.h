// What a fight does to the world: things moved with their counts kept, liquids
// that evaporate, creatures that leave play, and how a creature is spoken of.
#pragma once

#include <string>

#include "verbs/verbs.h"

// A fight's move of a noun: one that would put a thing inside itself is ignored.
inline void MoveNounKeepingCounts(ObjectNumber n, ObjectNumber place) {
    if (!WouldContain(n, place)) MoveThing(n, place);
}

// A thrown liquid leaves play.
inline void Evaporate(ObjectNumber n) { MoveNounKeepingCounts(n, kNowhere); }

// A defeated creature is gone; it was never counted anywhere, so nothing else changes.
inline void RemoveCreature(ObjectNumber c) {
    Creature(c).location = kNowhere;
    MarkRecordChanged(c);
}

inline void Provoke(ObjectNumber c) {
    Creature(c).provocations = Add16(Creature(c).provocations, 1);
    MarkRecordChanged(c);
}

// The gender words of one creature, by their use in a sentence.
struct CreatureWords {
    std::string capital_subject, subject, object, growl, cry;
};

inline CreatureWords WordsFor(ObjectNumber c) {
    return {GenderWords(kCapitalSubject, c), GenderWords(kSubject, c), GenderWords(kObject, c),
            GenderWords(kGrowlVerb, c), GenderWords(kCryVerb, c)};
}
