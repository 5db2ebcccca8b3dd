// One command handed to the built-in verbs as the parser leaves it: the four
// words set and the noun and object resolved, without the presence check.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "fixture.h"
#include "parser/parser.h"
#include "text/text.h"
#include "verbs/verbs.h"

inline std::string RunCommand(std::string_view verb, std::string_view noun, std::string_view preposition = "",
                              std::string_view object = "") {
    fixture::Parsed(verb, LowerCased(verb), noun, preposition, object);
    RunBuiltInVerb(parser.verb_word, parser.noun_word, parser.preposition_word, parser.object_word);
    return TakeMemoryOutput();
}
