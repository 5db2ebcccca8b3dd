// A page of PC text larger than the text window, shown a window at a time
// and moved about with the cursor keys (the player's map).
#include <algorithm>
#include <string>
#include <vector>

#include "console/console.h"

namespace {

constexpr int kWidth = 79;  // the last column left free, so that no row wraps or scrolls
constexpr int kUpKey = 72, kDownKey = 80, kLeftKey = 75, kRightKey = 77;

int NextKey() {
    if (console.input_ended || !console.device) return -1;
    int key = console.device->ReadKey();
    if (key < 0) console.input_ended = true;
    return key;
}

// Where a view of `shown` out of `total` begins so that `focus` is in its middle.
int Centred(int focus, int shown, int total) {
    return std::clamp(focus - shown / 2, 0, std::max(0, total - shown));
}

struct View {
    int left = 0, top = 0;
    int columns = kWidth, rows = 1;
    int width = 0, height = 0;  // of the page

    // True when `scan_code` moved the view (or would have, at an edge).
    bool Move(int scan_code) {
        int step_rows = std::max(1, rows / 2), step_columns = columns / 2;
        if (scan_code == kUpKey) top -= step_rows;
        else if (scan_code == kDownKey) top += step_rows;
        else if (scan_code == kLeftKey) left -= step_columns;
        else if (scan_code == kRightKey) left += step_columns;
        else return false;
        top = std::clamp(top, 0, std::max(0, height - rows));
        left = std::clamp(left, 0, std::max(0, width - columns));
        return true;
    }
};

void Draw(ConsoleDevice& device, const std::vector<std::string>& lines, const View& view,
          std::string_view footer) {
    ClearScreen();
    for (int row = 0; row < view.rows && view.top + row < view.height; ++row) {
        const std::string& line = lines[static_cast<std::size_t>(view.top + row)];
        if (static_cast<int>(line.size()) <= view.left) continue;
        device.MoveTo(1, row + 1);
        device.Write(std::string_view(line).substr(static_cast<std::size_t>(view.left),
                                                   static_cast<std::size_t>(view.columns)));
    }
    device.MoveTo(1, view.rows + 1);
    device.Write(footer.substr(0, kWidth));
}

}  // namespace

bool ShowPannedPage(const std::vector<std::string>& lines, int column, int row, std::string_view footer) {
    ConsoleDevice* device = console.device.get();
    if (!device || device->Innermost().WindowRows() < 2) return false;
    View view;
    view.rows = device->Innermost().WindowRows() - 1;
    view.height = static_cast<int>(lines.size());
    for (const std::string& line : lines) view.width = std::max(view.width, static_cast<int>(line.size()));
    view.top = Centred(row, view.rows, view.height);
    view.left = Centred(column, view.columns, view.width);
    HideCursor();
    TextColours();
    for (;;) {
        Draw(*device, lines, view, footer);
        int key = NextKey();
        if (key != 27 || !view.Move(NextKey())) break;
    }
    ClearScreen();
    device->LineFinished();  // the keys that moved the map are a line of their own in a recording
    return true;
}
