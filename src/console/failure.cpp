// Failure lines on standard error when standard output is not a terminal.
#include "console/failure.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Both streams into one pipe or file: the line is there once already.
bool SameAsStandardOutput() {
    struct stat out {
    }, err{};
    return fstat(STDOUT_FILENO, &out) == 0 && fstat(STDERR_FILENO, &err) == 0 && out.st_dev == err.st_dev &&
           out.st_ino == err.st_ino;
}

}  // namespace

void AlsoOnStandardError(std::string_view line) {
    if (isatty(STDOUT_FILENO) || SameAsStandardOutput()) return;
    std::string text(line);
    text += '\n';
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
}

void (*fatal_error_hook)(const std::string& message, int exit_status) = nullptr;

void EndProgram(const std::string& message, int exit_status) {
    if (fatal_error_hook) fatal_error_hook(message, exit_status);
    std::exit(exit_status);
}

void OutputFailed(int error) {
    std::string line = std::string("taleplay: cannot write the game's output: ") + std::strerror(error);
    std::fputs((line + "\n").c_str(), stderr);
    std::fflush(stderr);
    EndProgram(line, 1);
}
