// A tiny world for the description, room and verb tests: a description file
// written by the test itself and the memory console.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "console/console.h"
#include "driver/driver.h"
#include "fixture.h"
#include "parser/parser.h"
#include "text/text.h"
#include "verbs/verbs.h"
#include "world/world.h"

class DescribeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fixture::FreshGame();
        fixture::Size(10, 209, 301);
        fixture::StartIn(2);
        fixture::Place(2, "Hall");
        fixture::Place(3, "Cellar");
        fixture::EveryNounPositioned("none");
    }
    void TearDown() override {
        ResetProgram();  // closes the description file and leaves no state behind
        if (!path_.empty()) std::remove(path_.c_str());
        if (!printer_.empty()) std::remove(printer_.c_str());
    }

    // Switches the transcript on, with a fresh file as the printer's paper.
    void UsePrinter() {
        printer_ = TempName(".PRN");
        std::remove(printer_.c_str());
        console.printer_path = printer_;
        console.transcript_on = true;
    }
    std::string Paper() {
        std::string text;
        if (std::FILE* file = std::fopen(printer_.c_str(), "rb")) {
            for (int c; (c = std::fgetc(file)) != EOF;) text.push_back(static_cast<char>(c));
            std::fclose(file);
        }
        return text;
    }

    // Writes the lines as records 1.. of a fresh description file (record 0
    // never begins a text) and opens it; returns the reference to all of them.
    DescriptionRef UseLines(const std::vector<std::string>& lines) {
        CloseDescriptionFile();
        path_ = TempName(".D$$");
        fixture::WriteDescriptionLines(path_, lines);
        EXPECT_TRUE(OpenDescriptionFile(path_));
        return DescriptionRef{1, static_cast<int16_t>(lines.size())};
    }

    // A noun with a name, a listing text and a place.
    NounRecord& Thing(int n, const char* name, const char* text, int location, bool open = false) {
        NounRecord& noun = fixture::Thing(n, name, location);
        noun.short_description = text;
        noun.is_open = open;
        return noun;
    }

    std::string Output() { return TakeMemoryOutput(); }
    // The description file UseLines wrote.
    const std::string& DescriptionPath() const { return path_; }

  private:
    static std::string TempName(const char* extension) {
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : test)
            if (c == '/') c = '_';
        return ::testing::TempDir() + "describe_" + std::to_string(getpid()) + "_" + test + extension;
    }

    std::string path_, printer_;
};
