// The program's options, one row each: a row drives the command line, the
// configuration file and the --help text alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "driver/driver.h"

// What taking an option's value came to.
enum class OptionVerdict { kTaken, kWrongValue, kUnusable };

struct OptionRow {
    const char* name;        // as typed after "--", and as a line of the configuration file
    const char* value_name;  // what the value is ("FILE", "N"); nullptr for an option without one
    const char* help;        // the --help line after the option's form
    bool in_config_file;     // may stand in the configuration file
    // Sets the option; kUnusable leaves the reason in `fault`. Null for the
    // options that end the program at once (--help, --version).
    OptionVerdict (*take)(Options& options, std::string_view value, std::string& fault);
    const char* short_form = nullptr;  // "-h"
};

// The row of an option named as typed after "--", or of its short form ("-h"); null for none.
const OptionRow* FindOption(std::string_view name);

// One setting read from the configuration file, with where it stands.
struct ConfigSetting {
    const OptionRow* row;
    std::string value;
    int line;
};

// The configuration file's place: $XDG_CONFIG_HOME/taleplay/taleplay.conf,
// by default ~/.config/taleplay/taleplay.conf; "" when neither is known.
std::string ConfigFilePath();
// The settings of the file at `path` for the game `game` (its base name):
// those before any [GAME] line and those under [game]. A missing file holds
// none; each bad line is named on standard error in one line and skipped.
std::vector<ConfigSetting> ReadConfigFile(const std::string& path, std::string_view game);
