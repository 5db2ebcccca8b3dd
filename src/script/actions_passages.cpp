// The passage action: a way from the current room opened both ways, or closed.
#include <string>

#include "console/console.h"
#include "script/actions.h"

// Direction 1..12 (north to exit), target 0 to close the way or a room to
// open it; the far side of the passage is rebuilt to match.
void AlterExit(int16_t direction, int16_t target, bool trace) {
    if (direction < 1 || direction > kExitCount) return;
    if (target != 0 && !IsRoom(target)) return;
    const int d = direction - 1;
    const int o = OppositeDirection(d);
    RoomRecord& here = Room(world.current_room);
    const int16_t old = here.exits[static_cast<std::size_t>(d)];
    if (trace) {
        GameWriteLine("Direction   = " + std::to_string(d));
        GameWriteLine("Opposite    = " + std::to_string(o));
        GameWriteLine("Target Room = " + std::to_string(target));
        GameWriteLine("Linked Room = " + std::to_string(old));
    }
    if (target != 0) {
        here.exits[static_cast<std::size_t>(d)] = target;
        Room(target).exits[static_cast<std::size_t>(o)] = world.current_room;
        MarkRecordChanged(target);
    } else {
        here.exits[static_cast<std::size_t>(d)] = 0;
        // A message exit (above 1000) or no exit has no far side to close.
        if (IsRoom(old)) Room(old).exits[static_cast<std::size_t>(o)] = 0;
        MarkRecordChanged(old);
    }
    MarkRecordChanged(world.current_room);
}

int OppositeDirection(int index) {
    static const int kOpposite[kExitCount] = {1, 0, 3, 2, 7, 6, 5, 4, 9, 8, 11, 10};
    return index >= 0 && index < kExitCount ? kOpposite[index] : 0;
}
