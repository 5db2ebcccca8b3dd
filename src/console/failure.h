// A failure that ends the program is also told on standard error when the
// screen is not a terminal (a script reading standard output still sees it).
#pragma once

#include <string_view>

void AlsoOnStandardError(std::string_view line);
