// The browser's console, the page's 80x25 PC text screen.
#pragma once

#include <memory>

#include "console/console.h"

std::unique_ptr<ConsoleDevice> MakeWebConsole();
