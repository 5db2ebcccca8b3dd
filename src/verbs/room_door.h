// The room's own door: scenery that OPEN, CLOSE, LOCK and UNLOCK only talk about.
#pragma once

#include "base/fixed_string.h"
#include "verbs/verbs.h"

enum class DoorVerb { kOpen, kClose, kUnlock, kLock };

// The player means the room's door: the word is door or doors and no thing
// of the parsed noun lies openly in the room.
bool MeansRoomDoor(Turn& turn, const Word& noun);
// The answer about the room's door for the verb, from its locked_door byte.
void AnswerRoomDoor(DoorVerb verb);
