// Writes the game files through temporary files renamed into place under a
// journal, so that no reader ever takes a mix of two builds for a game: the
// player refuses a game whose journal is there, and the next build finishes it.
#include "write_game.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "base/fixed_string.h"
#include "base/letter_case.h"
#include "base/writing.h"
#include "format/game_files.h"
#include "game_bytes.h"

namespace talebuild {

namespace {

using Bytes = std::string;

struct OutputFile {
    std::string path;
    Bytes bytes;
};

std::string Reason(const std::string& path) { return "cannot write " + path + ": " + std::strerror(errno); }
std::string Reason(const std::string& path, const std::string& why) {
    return "cannot write " + path + ": " + why;
}

// A file of the earlier game that could not be replaced (a directory of that
// name) is found before anything is written.
std::string CheckTarget(const OutputFile& file) {
    struct stat info {};
    if (lstat(file.path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return "";
    errno = EISDIR;
    return Reason(file.path);
}

std::vector<OutputFile> GameFiles(const CompiledGame& game, const std::string& stem) {
    std::vector<OutputFile> files;
    for (GameFileBytes& file : GameFilesAsBytes(game))
        files.push_back({stem + file.extension, std::move(file.bytes)});
    return files;
}

std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

constexpr const char* kGameExtensions[] = {".DA1", ".DA2", ".DA3", ".DA4", ".DA5", ".D$$", ".TTL", ".INS"};

// The temporaries, and the ".old.XXXXXX" copies of earlier versions, that
// builds of these files left when they were killed or failed.
void RemoveStrays(const std::string& stem) {
    for (const char* extension : kGameExtensions) RemoveStrayTemporaries(stem + extension);
    RemoveStrayTemporaries(stem + kBuildJournalExtension);
    std::filesystem::path stem_path(stem);
    std::filesystem::path directory = stem_path.parent_path().empty() ? "." : stem_path.parent_path();
    std::string base = stem_path.filename().string();
    std::error_code error;
    for (const char* extension : kGameExtensions) {
        std::string old = base + extension + ".old.";
        for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
            std::string name = entry.path().filename().string();
            if (name.size() == old.size() + 6 && name.starts_with(old))
                std::filesystem::remove(entry.path(), error);
        }
    }
}

// Carries out one line of a journal within `in` (the directory, with its "/").
std::string CarryOut(const std::string& in, const std::string& line) {
    std::size_t blank = line.find(' ', 7);
    if (line.starts_with("rename ") && blank != std::string::npos) {
        std::string from = in + line.substr(7, blank - 7), to = in + line.substr(blank + 1);
        // A temporary no longer there was put in place before the build stopped.
        if (access(from.c_str(), F_OK) == 0 && std::rename(from.c_str(), to.c_str()) != 0) return Reason(to);
    } else if (line.starts_with("remove ")) {
        std::string gone = in + line.substr(7);
        if (unlink(gone.c_str()) != 0 && errno != ENOENT) return Reason(gone);
    }
    return "";
}

// The journal of a build names, in the game's directory, each temporary and
// the file it becomes, and each file the new game no longer has:
//     talebuild journal
//     rename CASTLE.DA1.tmp1a2b3c CASTLE.DA1
//     remove CASTLE.TTL
// It is written (whole, by a rename) only once every temporary is complete
// and synced, so that whatever stopped the build, the journal can be
// carried out to its end.
std::string FinishInterruptedBuild(const std::string& stem) {
    std::string journal = stem + kBuildJournalExtension;
    std::FILE* file = std::fopen(journal.c_str(), "rb");
    if (!file) return "";
    std::string directory = std::filesystem::path(stem).parent_path().string();
    std::string in = directory.empty() ? "" : directory + "/";
    char line[512];
    bool ours =
        std::fgets(line, sizeof line, file) && std::string(line) == std::string(kBuildJournalMark) + "\n";
    std::string fault;
    while (ours && fault.empty() && std::fgets(line, sizeof line, file)) {
        std::string text(line);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        fault = CarryOut(in, text);
    }
    std::fclose(file);
    if (!ours || !fault.empty()) return fault;
    SyncDirectoryOf(journal);
    if (unlink(journal.c_str()) != 0) return Reason(journal);
    SyncDirectoryOf(journal);
    return "";
}

// Puts the written temporaries in place under the journal. A rename that
// fails leaves the journal and the temporaries: the player refuses the game
// until a later run finishes the build.
std::string ReplaceUnderJournal(const std::string& stem, std::vector<ReplacingFile>& written,
                                const std::vector<std::string>& gone) {
    std::string journal = std::string(kBuildJournalMark) + "\n";
    for (const ReplacingFile& file : written)
        journal += "rename " + NameOf(file.temporary()) + " " + NameOf(file.path()) + "\n";
    for (const std::string& path : gone) journal += "remove " + NameOf(path) + "\n";
    std::string journal_path = stem + kBuildJournalExtension;
    std::string why = WriteFileReplacing(journal_path, journal);
    if (!why.empty()) return Reason(journal_path, why);
    for (ReplacingFile& file : written) {
        why = file.PutInPlace();
        if (why.empty()) continue;
        for (ReplacingFile& left : written) left.Leave();
        return Reason(file.path(), why) + " (the build is unfinished: run talebuild again)";
    }
    return FinishInterruptedBuild(stem);
}

}  // namespace

std::string WriteGameFiles(const CompiledGame& game, const std::string& target) {
    std::filesystem::path path(target);
    std::filesystem::path directory = path.parent_path();
    std::string base = UpperCased(path.filename().string());
    if (base.empty()) return "no base name in " + target;
    std::error_code error;
    if (!directory.empty()) std::filesystem::create_directories(directory, error);
    std::string stem = (directory / base).string();
    std::string fault = FinishInterruptedBuild(stem);
    if (!fault.empty()) return fault;
    RemoveStrays(stem);
    std::vector<OutputFile> files = GameFiles(game, stem);
    for (const OutputFile& file : files) {
        std::string reason = CheckTarget(file);
        if (!reason.empty()) return reason;
    }
    std::vector<ReplacingFile> written;
    written.reserve(files.size());
    for (OutputFile& file : files) {
        written.emplace_back(file.path);
        std::string why = written.back().Write(file.bytes);
        if (!why.empty()) return Reason(file.path, why);  // the temporaries go with `written`
    }
    // A title or instructions left from an earlier build would show in a game that has none.
    std::vector<std::string> gone;
    if (!game.title) gone.push_back(stem + ".TTL");
    if (!game.instructions) gone.push_back(stem + ".INS");
    return ReplaceUnderJournal(stem, written, gone);
}

}  // namespace talebuild
