// The copyright and licence lines that --version of both programs shows.
#pragma once

inline constexpr const char* kCopyrightLines =
    "Copyright (c) 2026 The TALEPLAY developers\n"
    "MIT licence: you may use, copy, change and share the program; it comes with no warranty.\n";
