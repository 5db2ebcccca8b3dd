// The line input of the RETURN pauses, for a device that shows and edits
// the typed line itself.
#pragma once

#include <string>

#include "console/console.h"

// Keys are shown with WriteEcho, Backspace takes one back, Enter ends the
// line; false (after a line end) when the input has ended.
bool ReadEditedLine(ConsoleDevice& device, std::string& line);
