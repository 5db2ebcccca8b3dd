"""A small terminal emulator for the pty tests: enough of xterm to follow
what ncurses sends, keeping each cell's character and colours."""

import codecs
import re

CSI = re.compile(r"\x1b\[([?>=]?)([0-9;]*)([ -/]*)([@-~])")
# What a sequence cut off by the end of a read may look like so far.
UNFINISHED = re.compile(r"\x1b(\[[?>=]?[0-9;]*[ -/]*|[()])?")


class Screen:
    def __init__(self, rows=25, columns=80):
        self.rows, self.columns = rows, columns
        self.fg, self.bg, self.bold, self.reverse = 7, 0, False, False
        self.cells = [[self.blank() for _ in range(columns)] for _ in range(rows)]
        self.x = self.y = 0
        self.top, self.bottom = 0, rows - 1
        self.last = " "
        self.saved = (0, 0)
        # A read may end inside a character or an escape sequence: the rest comes
        # with the next one.
        self.decoder = codecs.getincrementaldecoder("utf-8")("replace")
        self.unfinished = ""

    def resize(self, rows, columns):
        """A new size, as a terminal window keeps what fits of its cells."""
        cells = [[(" ", 7, 0) for _ in range(columns)] for _ in range(rows)]
        for y in range(min(rows, self.rows)):
            for x in range(min(columns, self.columns)):
                cells[y][x] = self.cells[y][x]
        self.cells, self.rows, self.columns = cells, rows, columns
        self.top, self.bottom = 0, rows - 1
        self.x, self.y = min(self.x, columns - 1), min(self.y, rows - 1)

    def blank(self):
        return (" ", 7, self.bg if hasattr(self, "bg") else 0)

    def row_text(self, row):
        """Row `row` (1-based) as text."""
        return "".join(c[0] for c in self.cells[row - 1])

    def colours_at(self, column, row):
        """(foreground, background) of a cell, 1-based."""
        _, fg, bg = self.cells[row - 1][column - 1]
        return fg, bg

    def feed(self, data):
        text = self.unfinished + self.decoder.decode(data)
        self.unfinished = ""
        i = 0
        while i < len(text):
            c = text[i]
            if c == "\x1b":
                if UNFINISHED.fullmatch(text, i):
                    self.unfinished = text[i:]
                    return
                i = self.escape(text, i)
                continue
            self.control_or_put(c)
            i += 1

    def escape(self, text, i):
        m = CSI.match(text, i)
        if m:
            self.csi(m.group(1), m.group(2), m.group(4))
            return m.end()
        nxt = text[i + 1:i + 2]
        if nxt in "()":
            return i + 3
        if nxt == "M":
            if self.y == self.top:
                self.scroll(-1)
            else:
                self.y = max(0, self.y - 1)
        elif nxt == "7":
            self.saved = (self.x, self.y)
        elif nxt == "8":
            self.x, self.y = self.saved
        return i + 2

    def control_or_put(self, c):
        if c == "\r":
            self.x = 0
        elif c == "\n":
            self.index()
        elif c == "\b":
            self.x = max(0, self.x - 1)
        elif c in "\a\x0e\x0f":
            pass
        else:
            self.put(c)

    def index(self):
        if self.y == self.bottom:
            self.scroll(1)
        elif self.y < self.rows - 1:
            self.y += 1

    def scroll(self, n):
        for _ in range(abs(n)):
            blank = [(" ", 7, self.bg)] * self.columns
            if n > 0:
                del self.cells[self.top]
                self.cells.insert(self.bottom, list(blank))
            else:
                del self.cells[self.bottom]
                self.cells.insert(self.top, list(blank))

    def put(self, c):
        if self.x >= self.columns:
            self.x = 0
            self.index()
        fg, bg = (self.bg, self.fg) if self.reverse else (self.fg, self.bg)
        if self.bold and fg < 8:
            fg += 8
        self.cells[self.y][self.x] = (c, fg, bg)
        self.last = c
        self.x += 1

    def erase(self, row, start, end):
        for x in range(start, end):
            self.cells[row][x] = (" ", 7, self.bg)

    def csi(self, private, params, final):
        args = [int(p) if p else 0 for p in params.split(";")] if params else []
        a = args[0] if args else 0
        n = max(1, a)
        if private:
            return
        if final in "Hf":
            self.y = min(self.rows, max(1, a)) - 1
            self.x = min(self.columns, max(1, args[1] if len(args) > 1 else 1)) - 1
        elif final == "d":
            self.y = min(self.rows, n) - 1
        elif final == "G" or final == "`":
            self.x = min(self.columns, n) - 1
        elif final == "A":
            self.y = max(0, self.y - n)
        elif final == "B":
            self.y = min(self.rows - 1, self.y + n)
        elif final == "C":
            self.x = min(self.columns - 1, self.x + n)
        elif final == "D":
            self.x = max(0, self.x - n)
        elif final == "J":
            if a == 0:
                self.erase(self.y, self.x, self.columns)
                for row in range(self.y + 1, self.rows):
                    self.erase(row, 0, self.columns)
            elif a == 1:
                for row in range(self.y):
                    self.erase(row, 0, self.columns)
                self.erase(self.y, 0, self.x + 1)
            else:
                for row in range(self.rows):
                    self.erase(row, 0, self.columns)
        elif final == "K":
            start, end = {0: (self.x, self.columns), 1: (0, self.x + 1), 2: (0, self.columns)}[a]
            self.erase(self.y, start, end)
        elif final == "X":
            self.erase(self.y, self.x, min(self.columns, self.x + n))
        elif final == "b":
            for _ in range(n):
                self.put(self.last)
        elif final == "@":
            row = self.cells[self.y]
            for _ in range(n):
                row.insert(self.x, (" ", 7, self.bg))
                row.pop()
        elif final == "P":
            row = self.cells[self.y]
            for _ in range(n):
                row.pop(self.x)
                row.append((" ", 7, self.bg))
        elif final in "LM":
            saved_top = self.top
            self.top = self.y
            self.scroll(-n if final == "L" else n)
            self.top = saved_top
        elif final == "S":
            self.scroll(n)
        elif final == "T":
            self.scroll(-n)
        elif final == "r":
            self.top = max(1, a) - 1
            self.bottom = (args[1] if len(args) > 1 and args[1] else self.rows) - 1
            self.x = self.y = 0
        elif final == "m":
            self.sgr(args or [0])

    def sgr(self, args):
        i = 0
        while i < len(args):
            a = args[i]
            if a == 0:
                self.fg, self.bg, self.bold, self.reverse = 7, 0, False, False
            elif a == 1:
                self.bold = True
            elif a == 22:
                self.bold = False
            elif a == 7:
                self.reverse = True
            elif a == 27:
                self.reverse = False
            elif 30 <= a <= 37:
                self.fg = a - 30
            elif 90 <= a <= 97:
                self.fg = a - 90 + 8
            elif 40 <= a <= 47:
                self.bg = a - 40
            elif 100 <= a <= 107:
                self.bg = a - 100 + 8
            elif a == 39:
                self.fg = 7
            elif a == 49:
                self.bg = 0
            elif a in (38, 48) and i + 2 < len(args) and args[i + 1] == 5:
                if a == 38:
                    self.fg = args[i + 2]
                else:
                    self.bg = args[i + 2]
                i += 2
            i += 1
