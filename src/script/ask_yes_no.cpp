// The yes-or-no question of the PlayerSaysYes and PlayerSaysNo conditions.
#include "console/console.h"
#include "script/script.h"

// The first character of the answer, a letter upper-cased; a blank for an empty answer.
char AskYesNo() {
    GameWrite("Please answer Yes or No: ");
    Line answer = ReadCommandLine();
    if (answer.empty()) return ' ';
    char first = answer[0];
    return first >= 'a' && first <= 'z' ? static_cast<char>(first - 'a' + 'A') : first;
}
