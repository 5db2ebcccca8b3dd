// The consoles that show the screen as a stream of lines (the plain stream
// and the memory console of the tests): no windows, colours or status line.
#pragma once

#include <string>

#include "console/console.h"
#include "console/screen_lines.h"

class StreamConsole : public ConsoleDevice {
  public:
    void Write(std::string_view text) override { lines_.Put(text); }
    void WriteLine(std::string_view text) override { lines_.PutLine(text); }
    void WriteEcho(std::string_view text) override {
        if (echoes_) Write(text);
    }
    int ReadKey() override;
    bool KeyWaiting() override { return ByteWaiting(); }
    std::string_view WaitingCharacters() override;
    void SkipCharacters(std::size_t count) override;
    bool ReadLine(std::string& line) override;
    void SelectWindow(Window) override {}
    void ClearWindow() override {}
    void MoveTo(int, int) override {}
    int Column() override { return static_cast<int>(lines_.Column() % 80) + 1; }
    int Row() override { return 1; }
    void SetColours(int, int) override {}
    void SetCursor(CursorShape) override {}
    bool IsMonochrome() override { return monochrome_; }
    void Delay(int) override {}
    void Tone(int, int) override {}
    DeviceKind Kind() const final { return DeviceKind::kStream; }

    bool monochrome_ = false;

  protected:
    // The next byte of the keyboard stream, or -1 when it has ended.
    virtual int NextByte() = 0;
    // Whether NextByte has a byte without waiting.
    virtual bool ByteWaiting() const = 0;
    // The bytes NextByte has without waiting, and taking the first `count` of them.
    virtual std::string_view WaitingBytes() const = 0;
    virtual void SkipBytes(std::size_t count) = 0;

    ScreenLines lines_;
    bool echoes_ = true;

  private:
    bool after_cr_ = false;
};

// The memory console of the tests (for the tests' own settings).
StreamConsole* MemoryConsole();
