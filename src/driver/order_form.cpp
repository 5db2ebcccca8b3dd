// PRINT ORDER FORM: the order form that comes with the player program, shown
// and printed through the transcript.
#include "console/console.h"
#include "driver/driver.h"
#include "text/text.h"

void PrintOrderForm() {
    const char* form_name = "ORDERFRM.YFG";
    if (!FileExists(form_name, Links::kRefuse)) {
        GameWriteLine("THE ORDER FORM FILE (ORDERFRM.YFG) IS NOT ON THE DISK.");
        GameWriteLine("Write or call Brindlecove for information on ordering the");
        GameWriteLine("Yarnforge (YFG) and its associated Adventure games.");
        return;
    }
    // The form is printed even without a transcript; one that was on stays on.
    bool was_on = console.transcript_on;
    if (!was_on) StartTranscript();
    TextFileReader form(form_name, Links::kRefuse);
    for (std::string text; form.ReadLine(text);) {
        Line line = text;
        GameWriteLine(line.view());
        if (line.view().find("END OF FILE") != std::string_view::npos) break;
    }
    if (!was_on) StopTranscript();
}
