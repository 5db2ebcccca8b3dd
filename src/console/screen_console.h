// The consoles that show a PcScreen (the terminal, the web page, the tests'
// screen): the screen, its windows and colours, the scan code that follows
// an extended key, and the line input of the RETURN pauses are kept here;
// the device behind draws the rows the screen marks changed and maps keys.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/pc_screen.h"

class ScreenConsole : public ConsoleDevice {
  public:
    explicit ScreenConsole(PcScreen screen) : screen_(std::move(screen)) {}

    void Write(std::string_view text) override;
    int ReadKey() override;
    bool ReadLine(std::string& line) override;
    void SelectWindow(Window window) override { screen_.SelectWindow(window); }
    void ClearWindow() override;
    void MoveTo(int column, int row) override { screen_.MoveTo(column, row); }
    int Column() override { return screen_.Column(); }
    int Row() override { return screen_.Row(); }
    void SetColours(int foreground, int background) override { screen_.SetColours(foreground, background); }
    int WindowRows() override { return screen_.WindowRows(); }
    DeviceKind Kind() const final { return DeviceKind::kScreen; }

    const PcScreen& Screen() const { return screen_; }

  protected:
    static constexpr int kScanCodeKey = 0x10000;  // + a PC scan code: a key without a character
    static constexpr int kNoKey = -2;             // a key that means nothing to the game

    // The next key typed, waiting for one: a PC byte, kScanCodeKey + a scan
    // code, kNoKey, or -1 when the input has ended.
    virtual int NextKey() = 0;
    // Draws what changed and places the cursor: the program is about to wait.
    virtual void Show() = 0;
    virtual void Bell() = 0;
    // Text written outside the status row (for a log, or the copy left after the game).
    virtual void Shown(std::string_view) {}
    virtual void Cleared() {}

    PcScreen screen_;
    bool open_ = true;  // false once the device has given the terminal back

  private:
    int pending_scan_code_ = -1;
    bool editing_line_ = false;  // in a RETURN pause
};
