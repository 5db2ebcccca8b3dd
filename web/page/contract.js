// The contract between the page and the program compiled to WebAssembly, in
// one place. The program (web/web_console.cpp, web/web_main.cpp) calls the
// page through Module.page, an object with these members:
//
//   drawRow(row, text, attributes)  row 0..24 of the 80x25 screen changed: its
//       80 characters (Unicode, from the PC character set) and 80 PC
//       attributes (background * 16 + foreground).
//   scrolled(texts, attributes)     rows that scrolled out of the window since
//       the last draw, oldest first: their texts and 80 attributes for each.
//   cursor(column, row, shape)      the cursor at column 0..79, row 0..24;
//       shape 0 hidden, 1 block, 2 normal (CURSOR below).
//   log(finished, pending)          the game's text as the plain stream shows
//       it: lines finished since the last call (each ending in "\n"), and the
//       unfinished last line as it stands.
//   tone(frequency, milliseconds)   the PC speaker.
//   nextKey() -> Promise<int>       the next key (KEYS below), or -1 to end the
//       game as the end of input ends it.
//   sleep(milliseconds) -> Promise  a timed wait of the game.
//   ended(status) -> Promise        main() is about to return its exit status.
//   fault(line)                     the one-line fault that ends the program,
//       such as a damaged game file ("LOOP.DA3: 0 noun records, 2 needed").
//
// The page starts the program with callMain([options..., PATH, words...]),
// PATH the game's base name in the emscripten file system.
//
// Every call of drawRow, scrolled and cursor for one wait for a key comes
// before its log call, so the page may treat log as the end of a screen.

export const COLUMNS = 80, ROWS = 25;

// A key without a character: SCAN + its PC scan code.
export const SCAN = 0x10000;
export const KEYS = {
    enter: 13,
    backspace: 8,
    escape: 27,
    tab: 9,
    ctrlN: 14,
    ctrlP: 16
};
export const SCAN_CODES = {
    F1: 59,
    F2: 60,
    F3: 61,
    F4: 62,
    F5: 63,
    F6: 64,
    F7: 65,
    F8: 66,
    F9: 67,
    F10: 68,
    Home: 71,
    ArrowUp: 72,
    PageUp: 73,
    ArrowLeft: 75,
    ArrowRight: 77,
    End: 79,
    ArrowDown: 80,
    PageDown: 81,
    Insert: 82,
    Delete: 83,
};
export const CURSOR = {
    hidden: 0,
    block: 1,
    normal: 2
};

// The game's files: the six it cannot play without, then the optional ones.
export const REQUIRED_EXTENSIONS = ['.DA1', '.DA2', '.DA3', '.DA4', '.DA5', '.D$$'];
export const GAME_EXTENSIONS = REQUIRED_EXTENSIONS.concat(['.TTL', '.INS']);
export const ORDER_FORM = 'ORDERFRM.YFG';

// The status line as the game draws it on row 0: the room name from column 2,
// "SCORE:" at column 51 with the score from 58, "MOVE:" at 66 with the moves
// from 72. Null when row 0 holds something else (the opening screens).
export function parseStatusRow(text) {
    const characters = Array.from(text);
    const field = (from, to) => characters.slice(from, to).join('').trim();
    if (field(50, 56) !== 'SCORE:' || field(65, 70) !== 'MOVE:') return null;
    return {room: field(1, 50), score: field(57, 65), moves: field(71, 80)};
}
