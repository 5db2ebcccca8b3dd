// The ALL of OPEN, CLOSE, LOCK, UNLOCK, EAT and DRINK: every thing within reach
// that has the right flag, one ordinary handler call each.
#pragma once

#include <functional>

#include "base/fixed_string.h"
#include "verbs/verbs.h"
#include "world/world.h"

// Hands every noun within reach whose `flag` is set, in number order, to
// `handle` with its name; false when there was none.
bool ForEachPresent(Turn& turn, bool NounRecord::*flag,
                    const std::function<void(Turn&, const Word&)>& handle);
