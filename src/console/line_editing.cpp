// The line input of the RETURN pauses.
#include "console/line_editing.h"

// Every typed key is shown, as at the command prompt; the line keeps at most
// 80 of them, and a Backspace takes back the last one shown.
bool ReadEditedLine(ConsoleDevice& device, std::string& line) {
    line.clear();
    std::size_t shown = 0;
    for (;;) {
        int key = device.ReadKey();
        if (key < 0) {
            device.Write("\r\n");
            return false;
        }
        if (key == 13) {
            device.WriteEcho("\r\n");
            return true;
        }
        if (key == 8) {
            if (shown > 0) {
                if (line.size() == shown) line.pop_back();
                --shown;
                device.WriteEcho("\b \b");
            }
        } else {
            if (line.size() < 80) line += static_cast<char>(key);
            ++shown;
            device.WriteEcho(std::string(1, static_cast<char>(key)));
        }
    }
}
