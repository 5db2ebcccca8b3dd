// The configuration file: the player's own defaults, long options without
// their dashes one per line, and a [GAME] section for one game's.
#include <strings.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/files.h"
#include "base/words.h"
#include "driver/option_table.h"

namespace {

// A configuration file may be written with tabs and DOS line ends.
constexpr std::string_view kBlanks = " \t\r";

// A "#" at the start of a line or after a blank begins a comment.
std::string_view WithoutComment(std::string_view line) {
    for (std::size_t k = 0; k < line.size(); ++k)
        if (line[k] == '#' && (k == 0 || line[k - 1] == ' ' || line[k - 1] == '\t')) return line.substr(0, k);
    return line;
}

// "~/" at the start of a value is the home directory, as in a shell.
std::string ExpandHome(std::string_view value) {
    const char* home = std::getenv("HOME");
    if (value.starts_with("~/") && home && *home) return std::string(home) + std::string(value.substr(1));
    return std::string(value);
}

// One option line: the setting, or the reason it cannot be one.
std::string ReadSetting(std::string_view line, ConfigSetting& setting) {
    std::size_t equals = line.find('=');
    std::string_view name = Trimmed(line.substr(0, equals), kBlanks);
    if (name.starts_with("--")) name.remove_prefix(2);
    std::string_view value =
        equals == std::string_view::npos ? "" : Trimmed(line.substr(equals + 1), kBlanks);
    const OptionRow* row = FindOption(name);
    std::string quoted = "\"" + std::string(name) + "\"";
    if (!row || name.starts_with("-")) return "no option " + quoted;
    if (!row->in_config_file) return quoted + " is for the command line only";
    if (row->value_name && value.empty())
        return quoted + " needs a value: " + std::string(name) + "=" + row->value_name;
    if (!row->value_name && equals != std::string_view::npos) return quoted + " takes no value";
    setting.row = row;
    setting.value = ExpandHome(value);
    return "";
}

}  // namespace

std::string ConfigFilePath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return std::string(config) + "/taleplay/taleplay.conf";
    const char* home = std::getenv("HOME");
    if (!home || !*home) return "";
    return std::string(home) + "/.config/taleplay/taleplay.conf";
}

std::vector<ConfigSetting> ReadConfigFile(const std::string& path, std::string_view game) {
    std::vector<ConfigSetting> settings;
    TextFileReader file(path, Links::kFollow, TextKind::kPlain);
    if (!file.is_open()) {
        if (errno != ENOENT)
            std::fprintf(stderr, "taleplay: %s: cannot be read: %s\n", path.c_str(), std::strerror(errno));
        return settings;
    }
    auto warn = [&](const std::string& why) {
        std::fprintf(stderr, "taleplay: %s:%d: %s\n", path.c_str(), file.line_number(), why.c_str());
    };
    bool for_this_game = true;
    std::string text;
    while (file.ReadLine(text)) {
        std::string_view line = Trimmed(WithoutComment(text), kBlanks);
        if (line.empty()) continue;
        if (line.front() == '[') {
            std::string_view section = line.substr(1, line.size() - 1 - (line.back() == ']'));
            if (line.back() != ']' || Trimmed(section, kBlanks).empty()) {
                warn("a section is a game's name in brackets: [GAME]");
                for_this_game = false;
                continue;
            }
            section = Trimmed(section, kBlanks);
            for_this_game =
                section.size() == game.size() && strncasecmp(section.data(), game.data(), game.size()) == 0;
            continue;
        }
        ConfigSetting setting{nullptr, "", file.line_number()};
        std::string fault = ReadSetting(line, setting);
        if (!fault.empty()) {
            warn(fault);
        } else if (for_this_game) {
            settings.push_back(setting);
        }
    }
    if (file.failed()) std::fprintf(stderr, "taleplay: %s: cannot be read to the end\n", path.c_str());
    return settings;
}
