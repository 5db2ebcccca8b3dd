// The game's screen on the page: the 80x25 grid of PC cells the program
// draws, the rows that scrolled out above it (the scrollback), and the narrow
// view, which shows the same rows as flowing text with a compact status bar.
import {COLUMNS, CURSOR, parseStatusRow, ROWS} from './contract.js';

const KEEP_HISTORY = 2000;  // scrolled-out rows kept above the screen
const ROW_HEIGHT = 1.15;    // in em: the box lines of one row meet those of the next
const MIN_TEXT = 12;        // px: below this the grid gives way to the narrow view

// A row the game filled nearly to its end, followed by one that goes on
// without an indent, is one paragraph: the narrow view runs them together.
const FULL_ROW = 64;
const flowsOn = (line, next) =>
    next.text.trimEnd().length > 0 && next.text[0] !== ' ' && line.text.trimEnd().length >= FULL_ROW;
function markFlow(element, line, before, after) {
    element.classList.toggle('joined', Boolean(before && flowsOn(before, line)));
    element.classList.toggle('joins', Boolean(after && flowsOn(line, after)));
}

const blankRow = () => ({text: ' '.repeat(COLUMNS), attributes: new Uint8Array(COLUMNS).fill(7)});
const colourClass = attribute => 'f' + (attribute & 15) + ' b' + ((attribute >> 4) & 7);

// The cells of a row as runs of one colour pair: the whole row in the grid;
// in the narrow view without its trailing blanks, but up to the cursor.
function rowSpans(characters, attributes, length, cursorColumn, cursorShape) {
    const spans = [];
    const cut = new Set(cursorColumn >= 0 ? [cursorColumn, cursorColumn + 1] : []);
    for (let start = 0; start < length;) {
        let end = start + 1;
        while (end < length && attributes[end] === attributes[start] && !cut.has(end)) ++end;
        const span = document.createElement('span');
        span.className = colourClass(attributes[start]);
        if (start === cursorColumn)
            span.className += cursorShape === CURSOR.block ? ' at-cursor block' : ' at-cursor line';
        span.textContent = characters.slice(start, end).join('');
        spans.push(span);
        start = end;
    }
    return spans;
}

function usedLength(characters) {
    let length = characters.length;
    while (length > 0 && characters[length - 1] === ' ') --length;
    return length;
}

export class Screen {
    constructor({frame, screen, rows, cursor, keyboard, statusBar}) {
        Object.assign(this, {frame, screen, cursorElement: cursor, keyboard, statusBar});
        this.cells = Array.from({length: ROWS}, blankRow);
        this.history = [];
        this.at = {column: 0, row: 0, shape: CURSOR.hidden};
        this.narrow = false;
        this.live = true;
        this.status = null;
        this.onStatus = null;  // told the status line each time row 0 shows a new one
        this.rowElements = [];
        this.historyElement = document.createElement('div');
        this.historyElement.className = 'history';
        for (let row = 0; row < ROWS; ++row) {
            const element = document.createElement('div');
            element.className = 'row';
            element.textContent = ' '.repeat(COLUMNS);
            rows.appendChild(element);
            if (row === 0) rows.appendChild(this.historyElement);
            this.rowElements.push(element);
        }
        frame.addEventListener('scroll', () => {
            this.live = frame.scrollTop + frame.clientHeight >= frame.scrollHeight - 4;
        });
    }

    drawRow(row, text, attributes) {
        this.cells[row] = {text, attributes};
        this.renderRow(row);
        if (row === 0) this.noteStatus(parseStatusRow(text));
    }

    scrolled(texts, attributes) {
        const fragment = document.createDocumentFragment();
        const previous = this.historyElement.lastElementChild;
        texts.forEach((text, n) => {
            const line = {text, attributes: attributes.subarray(n * COLUMNS, (n + 1) * COLUMNS)};
            this.history.push(line);
            fragment.appendChild(this.renderLine(document.createElement('div'), line));
        });
        this.historyElement.appendChild(fragment);
        this.markHistoryFlow(previous ? this.history.length - texts.length - 1 : 0);
        const excess = this.history.length - KEEP_HISTORY;
        if (excess > 0) {
            this.history.splice(0, excess);
            for (let n = 0; n < excess; ++n) this.historyElement.firstElementChild.remove();
        }
    }

    placeCursor(column, row, shape) {
        const moved = this.at.row !== row || this.at.column !== column || this.at.shape !== shape;
        const before = this.at.row;
        this.at = {column, row, shape};
        if (this.narrow && moved) {
            this.renderRow(before);
            this.renderRow(row);
        }
        this.refresh();
    }

    renderLine(element, {text, attributes}, cursorColumn = -1) {
        const characters = Array.from(text);
        element.className = 'line';
        if (!this.narrow) {
            element.replaceChildren(...rowSpans(characters, attributes, COLUMNS, -1));
            return element;
        }
        const length = Math.max(usedLength(characters), cursorColumn + 1);
        element.replaceChildren(...rowSpans(characters, attributes, length, cursorColumn, this.at.shape));
        element.classList.add('b' + ((attributes[COLUMNS - 1] >> 4) & 7));
        return element;
    }

    renderRow(row) {
        const element = this.rowElements[row];
        const showsCursor = this.narrow && row === this.at.row && this.at.shape !== CURSOR.hidden;
        this.renderLine(element, this.cells[row], showsCursor ? this.at.column : -1);
        element.className = element.className.replace('line', 'row');
    }

    // The rows of the text window below both the text and the cursor are left
    // out of the narrow view, so that its last line is the one being typed.
    markUnusedRows() {
        let last = this.at.row;
        for (let row = ROWS - 1; row > last; --row) {
            if (this.cells[row].text.trim()) last = row;
        }
        this.rowElements.forEach((element, row) => {
            element.classList.toggle('unused', row > last);
            if (row > 0)
                markFlow(element, this.cells[row], row > 1 ? this.cells[row - 1] : null, this.cells[row + 1]);
        });
    }

    markHistoryFlow(from) {
        const elements = this.historyElement.children;
        for (let n = from; n < this.history.length; ++n)
            markFlow(elements[n], this.history[n], this.history[n - 1], this.history[n + 1]);
    }

    noteStatus(status) {
        const text = status ? `${status.room} · Score ${status.score} · Moves ${status.moves}` : '';
        this.statusBar.textContent = text;
        this.statusBar.className = 'status-bar ' + colourClass(this.cells[0].attributes[0]);
        this.screen.classList.toggle('has-status', Boolean(status));
        const changed = JSON.stringify(status) !== JSON.stringify(this.status);
        this.status = status;
        if (status && changed && this.onStatus) this.onStatus(status);
    }

    // After each draw: the cursor in place, and the live screen in view.
    refresh() {
        if (this.narrow) this.markUnusedRows();
        // Around the flowing text, the text window's background.
        const background = 'b' + ((this.cells[this.at.row].attributes[COLUMNS - 1] >> 4) & 7);
        this.frame.className = this.narrow ? 'frame ' + background : 'frame';
        const {column, row, shape} = this.at;
        const rowElement = this.rowElements[row];
        this.cursorElement.className = 'cursor' + (shape === CURSOR.block ? ' block' : shape ? ' line' : '');
        this.cursorElement.style.left = column + 'ch';
        this.cursorElement.style.top = rowElement.offsetTop + 'px';
        const cell = this.narrow ? rowElement.querySelector('.at-cursor') : this.cursorElement;
        const screenBox = this.screen.getBoundingClientRect();
        const cellBox = (cell || rowElement).getBoundingClientRect();
        this.keyboard.style.left = Math.min(cellBox.left - screenBox.left, screenBox.width - 2) + 'px';
        this.keyboard.style.top = cellBox.top - screenBox.top + 'px';
        if (this.live) this.frame.scrollTop = this.frame.scrollHeight;
    }

    goLive() {
        this.live = true;
        this.frame.scrollTop = this.frame.scrollHeight;
    }

    // Shift+PageUp and Shift+PageDown: a screenful back or on, two rows kept.
    page(direction) {
        const row = this.rowElements[1].getBoundingClientRect().height;
        this.frame.scrollBy(0, direction * Math.max(row, this.frame.clientHeight - 2 * row));
        this.live = this.frame.scrollTop + this.frame.clientHeight >= this.frame.scrollHeight - 4;
    }

    // The grid's region is exactly its 25 rows high: at the bottom of the
    // scrollback, the status row covers the last row that scrolled out.
    fitFrame() {
        const rows = this.rowElements.map(element => element.getBoundingClientRect());
        const height = rows[0].height + rows[ROWS - 1].bottom - rows[1].top;
        this.frame.style.height = this.narrow ? '' : height + 'px';
    }

    setNarrow(narrow) {
        if (narrow === this.narrow) return;
        this.narrow = narrow;
        document.documentElement.classList.toggle('narrow', narrow);
        for (let row = 0; row < ROWS; ++row) this.renderRow(row);
        this.history.forEach((line, n) => this.renderLine(this.historyElement.children[n], line));
        this.markHistoryFlow(0);
        if (!narrow) this.rowElements.forEach(element => element.classList.remove('unused'));
        this.goLive();
        this.refresh();
    }

    // The grid's text size that fills the window's width (and its height when
    // that is smaller), and whether that is too small to read: then the
    // narrow view's size instead.
    fit(chrome) {
        const cellWidth = measureCellWidth(this.screen);
        const width = document.documentElement.clientWidth - 24;
        const height = window.innerHeight - chrome;
        const byWidth = width / (COLUMNS * cellWidth);
        const byHeight = height / (ROWS * ROW_HEIGHT);
        return {
            tooSmall: byWidth < MIN_TEXT,
            grid: Math.max(MIN_TEXT, Math.min(byWidth, Math.max(byHeight, MIN_TEXT), 32)),
            narrow: Math.max(13, Math.min(width / (42 * cellWidth), 17)),
        };
    }
}

// The width of one character cell per pixel of font size.
function measureCellWidth(screen) {
    const probe = document.createElement('span');
    probe.style.font = '100px ' + getComputedStyle(screen).fontFamily;
    probe.style.position = 'absolute';
    probe.style.visibility = 'hidden';
    probe.textContent = '0'.repeat(10);
    document.body.appendChild(probe);
    const width = probe.getBoundingClientRect().width / 1000;
    probe.remove();
    return width;
}
