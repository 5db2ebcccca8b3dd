// Faults and warnings about the author's source, reported as FILE:LINE: message.
#pragma once

#include <string>

namespace talebuild {

// A fault in the source: compiling stops and nothing is written.
struct SourceError {
    int line = 0;
    std::string message;
};

[[noreturn]] inline void Fail(int line, std::string message) { throw SourceError{line, std::move(message)}; }

// Something the author probably did not mean, such as a text cut to fit its
// field; the game is still written.
void Warn(int line, const std::string& message);
// The source file's name as given on the command line, for the reports.
void SetSourceName(const std::string& name);
const std::string& SourceName();

}  // namespace talebuild
