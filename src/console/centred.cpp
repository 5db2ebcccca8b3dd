// A centred line of the opening screens, with its own screenful pause.
#include <string>

#include "console/console.h"

void WriteCentred(std::string_view line) {
    if (console.pager.Full(23)) {
        WaitForReturn();
        console.pager.Restart();
    }
    while (line.size() > 1 && line.front() == ' ') line.remove_prefix(1);
    if (line.size() > 80) line = line.substr(0, 80);
    std::string centred((80 - line.size()) / 2, ' ');
    centred += line;
    centred += "\r\n";
    GameWrite(centred);
    console.pager.Count(1);
}
