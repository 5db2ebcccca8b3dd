// The keys: the keyboard's keys as the program's key codes, the page's own
// keys (scrollback, the status line told again), typed and pasted text from
// phone keyboards, and the touch keys, which send exactly what the keyboard's
// keys would.
import {KEYS, SCAN, SCAN_CODES} from './contract.js';

// A key of the keyboard as the program's key code, or null for the browser's.
// Ctrl-P, Ctrl-N and Tab go to the program as the terminal gives them.
export function keyCode(event) {
    if (event.altKey || event.metaKey) return null;
    if (event.ctrlKey) return {p: KEYS.ctrlP, n: KEYS.ctrlN}[event.key.toLowerCase()] ?? null;
    if (event.key === 'Tab') return event.shiftKey ? null : KEYS.tab;
    if (event.key in SCAN_CODES) return SCAN + SCAN_CODES[event.key];
    if (event.key === 'Enter') return KEYS.enter;
    if (event.key === 'Backspace') return KEYS.backspace;
    if (event.key === 'Escape') return KEYS.escape;
    if ([...event.key].length === 1) return event.key.codePointAt(0);
    return null;
}

// The page's own keys, which no game key uses: what each does.
function pageAction(event, actions) {
    if (event.shiftKey && !event.ctrlKey && !event.altKey) {
        if (event.key === 'PageUp') return () => actions.scroll(-1);
        if (event.key === 'PageDown') return () => actions.scroll(1);
    }
    if (event.altKey && !event.ctrlKey && event.code === 'KeyS') return actions.tellStatus;
    return null;
}

// Keys meant for a button or a file field stay there.
function keyIsForGame(event, keyboard, screen) {
    const target = event.target;
    return target === keyboard || target === document.body || target === screen ||
        !(target instanceof HTMLElement) || !target.closest('button, input, a, select, textarea');
}

const textCodes = text =>
    Array.from(text.replace(/\r\n?/g, '\n'), c => (c === '\n' ? KEYS.enter : c.codePointAt(0)));

// type(code) queues a key for the game; actions.scroll(direction) and
// actions.tellStatus() are the page's keys.
export function listenToKeys({keyboard, screen, type, actions}) {
    document.addEventListener('keydown', event => {
        if (event.isComposing) return;
        const action = pageAction(event, actions);
        if (action && (event.target === keyboard || !event.target.closest?.('input, textarea, select'))) {
            event.preventDefault();
            action();
            return;
        }
        if (!keyIsForGame(event, keyboard, screen)) return;
        const code = keyCode(event);
        if (code === null) return;
        event.preventDefault();
        type(code);
    });
    // Phone keyboards give their characters as input, not as keys.
    keyboard.addEventListener('input', () => {
        for (const code of textCodes(keyboard.value)) type(code);
        keyboard.value = '';
    });
    document.addEventListener('paste', event => {
        if (!keyIsForGame(event, keyboard, screen)) return;
        event.preventDefault();
        for (const code of textCodes((event.clipboardData || window.clipboardData).getData('text')))
            type(code);
    });
}

// The touch keys' buttons carry the key they send: data-scan (a PC scan
// code) or data-key (a character, or "enter"). A touch on one keeps the
// focus (and the phone's keyboard) where it was.
export function listenToTouchKeys(bar, type) {
    for (const button of bar.querySelectorAll('button[data-scan], button[data-key]')) {
        const code = button.dataset.scan   ? SCAN + Number(button.dataset.scan) :
            button.dataset.key === 'enter' ? KEYS.enter :
                                             button.dataset.key.codePointAt(0);
        button.addEventListener('pointerdown', event => event.preventDefault());
        button.addEventListener('mousedown', event => event.preventDefault());
        button.addEventListener('click', () => type(code));
    }
}
