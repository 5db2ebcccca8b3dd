// Upper and lower case of the game's ASCII letters; other bytes stay as they are.
#pragma once

#include <string>
#include <string_view>

void LowerCase(std::string& text);
std::string LowerCased(std::string_view text);
std::string UpperCased(std::string_view text);
