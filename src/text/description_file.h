// The open description file's records, read a block at a time into a
// bounded cache, for the texts of the game.
#pragma once

#include <string>
#include <string_view>

// Whether record `record` is in memory already, so that showing it reads nothing.
bool DescriptionLineCached(long record);
// The text of record `record` of the open description file, valid until the
// next read; any failure ends the game.
std::string_view ReadDescriptionLine(long record);
// Whether record `record` was found to hold no placeholder, and marking it so.
bool DescriptionLineKnownPlain(long record);
void MarkDescriptionLinePlain(long record);
// A text whose lines all hold no placeholder shows the same every time: the
// screen's form of records first..first+count-1 once kept, or null.
const std::string* KeptPlainText(long first, long count);
void KeepPlainText(long first, long count, std::string shown);
