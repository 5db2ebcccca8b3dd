// PRINT ORDER FORM: the form shown and printed up to its end mark, with the
// transcript left as it was.
#include "saved_games_world.h"

namespace order_form_test {
namespace {

class OrderForm : public GameDirectoryTest {
  protected:
    // The base set-up runs first, then the printer is pointed at a plain file. The path is
    // relative, and ReadFile looks for the printed copy under the same name.
    void SetUp() override {
        GameDirectoryTest::SetUp();
        console.printer_path = "PAPER.PRN";
    }
    // The console is installed afresh on each call, so two calls in one test return one form each,
    // while the printer file keeps growing across them.
    std::string Print() {
        InstallMemoryConsole();
        PrintOrderForm();
        return TakeMemoryOutput();
    }
};

// Ten characters longer than the 80 the form keeps of a line, so the expected text has only the
// first 80.
const std::string kLong(90, 'X');

TEST_F(OrderForm, WithoutTheFileThreeLinesSayWhereToOrder) {
    EXPECT_EQ(Print(),
              "THE ORDER FORM FILE (ORDERFRM.YFG) IS NOT ON THE DISK.\n"
              "Write or call Brindlecove for information on ordering the\n"
              "Yarnforge (YFG) and its associated Adventure games.\n");
    EXPECT_FALSE(console.transcript_on);
}

TEST_F(OrderForm, TheFormIsPrintedUpToItsEndMarkAndTheTranscriptStopsAgain) {
    // The lower-case name must be found as well. The CRLF ends come out as single newlines, and
    // the end mark itself is still shown.
    WriteFile("orderfrm.yfg", "ORDER FORM\r\n\r\n" + kLong + "\r\n--- END OF FILE ---\r\nnot printed\r\n");
    const std::string shown = "ORDER FORM\n\n" + kLong.substr(0, 80) + "\n--- END OF FILE ---\n";
    EXPECT_EQ(Print(), shown);
    EXPECT_FALSE(console.transcript_on);
    EXPECT_EQ(ReadFile("PAPER.PRN"), shown);
    EXPECT_EQ(Print(), shown);  // a second time prints it again
    EXPECT_EQ(ReadFile("PAPER.PRN"), shown + shown);
}

TEST_F(OrderForm, ARunningTranscriptStaysOn) {
    WriteFile("ORDERFRM.YFG", "FORM\nlast line without an end");
    // Started before printing, so the form has to leave this transcript open. "more" reaching the
    // same file shows that it does.
    StartTranscript();
    EXPECT_EQ(Print(), "FORM\nlast line without an end\n");
    EXPECT_TRUE(console.transcript_on);
    GameWriteLine("more");
    StopTranscript();
    EXPECT_EQ(ReadFile("PAPER.PRN"), "FORM\nlast line without an end\nmore\n");
}

TEST_F(OrderForm, WithoutAPrinterTheFormIsOnlyShown) {
    WriteFile("ORDERFRM.YFG", "FORM\n");
    console.printer_path = "NO/SUCH/DIRECTORY/PAPER.PRN";
    EXPECT_EQ(Print(), " *** Printer is not ready to Print ***\nFORM\n");
    EXPECT_FALSE(console.transcript_on);
}

}  // namespace
}  // namespace order_form_test
