// Faults and warnings about the author's source, reported as FILE:LINE: message.
#pragma once

#include <string>
#include <vector>

namespace talebuild {

// A fault in the source: nothing is written. A fault ends the reading of the
// record or setting it is found in; the compiler goes on with the next one,
// so that the author sees every fault of the source at once.
struct SourceError {
    int line = 0;
    std::string message;
};

[[noreturn]] inline void Fail(int line, std::string message) { throw SourceError{line, std::move(message)}; }

// Notes a fault and goes on.
void Report(int line, std::string message);
void Report(const SourceError& error);
// The faults noted so far, in source order (stable for one line).
std::vector<SourceError> Faults();
void ClearFaults();

// Runs one step of the compilation; a fault in it is noted and the step is
// left, the rest of the compilation goes on.
template <typename Step>
void Guarded(Step step) {
    try {
        step();
    } catch (const SourceError& error) {
        Report(error);
    }
}

// Something the author probably did not mean, such as a text cut to fit its
// field; the game is still written.
void Warn(int line, const std::string& message);
// Warnings go to standard output, where --check writes its findings.
void WarnOnStandardOutput();
// Warnings are kept in `into` instead of written, until called with nullptr.
void CollectWarnings(std::vector<SourceError>* into);
// How many warnings have been given.
int WarningCount();
// The source file's name as given on the command line, for the reports.
void SetSourceName(const std::string& name);
const std::string& SourceName();

// The nearest of the candidates to a misspelt word, as a phrase to end a
// report with ("; did you mean \"north\"?"), or "" when none is close.
std::string DidYouMean(std::string_view word, const std::vector<std::string>& candidates);

// A plain message for a TOML syntax error and the line it belongs to: an
// unterminated text is reported where it begins.
SourceError PlainSyntaxError(const std::string& source_text, int line, const std::string& description);

}  // namespace talebuild
