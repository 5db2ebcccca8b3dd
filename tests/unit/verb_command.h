// One command handed to the built-in verbs as the parser leaves it: the four
// words set and the noun and object resolved, without the presence check.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "parser/parser.h"
#include "text/text.h"
#include "verbs/verbs.h"

inline std::string RunCommand(std::string_view verb, std::string_view noun, std::string_view preposition = "",
                              std::string_view object = "") {
    parser.verb_word = verb;
    parser.typed_verb = LowerCased(verb);
    parser.noun_word = noun;
    parser.preposition_word = preposition;
    parser.object_word = object;
    parser.noun_number = 0;
    parser.object_number = 0;
    parser.abort_rest_of_line = false;
    ObjectNumber n = ResolveNoun(noun);
    ObjectNumber m = ResolveNoun(object);
    parser.noun_number = n;
    parser.object_number = m;
    RunBuiltInVerb(parser.verb_word, parser.noun_word, parser.preposition_word, parser.object_word);
    return TakeMemoryOutput();
}
