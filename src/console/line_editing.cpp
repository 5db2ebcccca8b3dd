// The line input of the RETURN pauses.
#include "console/line_editing.h"

bool ReadEditedLine(ConsoleDevice& device, std::string& line) {
    line.clear();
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
            if (!line.empty()) {
                line.pop_back();
                device.WriteEcho("\b \b");
            }
        } else if (line.size() < 80) {
            line += static_cast<char>(key);
            device.WriteEcho(std::string(1, static_cast<char>(key)));
        }
    }
}
