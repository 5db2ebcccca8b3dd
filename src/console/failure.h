// A failure that ends the program is also told on standard error when the
// screen is not a terminal (a script reading standard output still sees it).
#pragma once

#include <string>
#include <string_view>

void AlsoOnStandardError(std::string_view line);

// How a fault that ends the program ends it: with std::exit, unless a fuzz
// target or test has put a function here that ends only its own game (it
// must not return; it throws).
extern void (*fatal_error_hook)(const std::string& message, int exit_status);
[[noreturn]] void EndProgram(const std::string& message, int exit_status);
// A write error on the game's output ends the game at once: one line on
// standard error, exit status 1.
[[noreturn]] void OutputFailed(int error);
