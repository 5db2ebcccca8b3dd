// The web player's page: puts the screen, the keys, the game's files and its
// saves together, chooses the grid or the narrow view, and starts the game
// asked for (?game=PATH, or the bundled demo).
import {missingFiles, missingMessage, pickedGame, siteGame} from './files.js';
import {listenToKeys, listenToTouchKeys} from './keys.js';
import {Log} from './log.js';
import {keepGame, setUpSaves} from './saves.js';
import {Screen} from './screen.js';
import {compileProgram, Session} from './session.js';
import {tone, wakeSound} from './sound.js';

const $ = id => document.getElementById(id);
const root = document.documentElement;
const params = new URLSearchParams(location.search);
// Milliseconds since the page was opened: the first screen shown, and each
// command's answer from its Enter to the next wait for a key.
const timings = {
    firstScreen: null,
    answers: []
};
window.taleplayTimings = timings;

const keyboard = $('keyboard');
const screen = new Screen({
    frame: $('frame'),
    screen: $('screen'),
    rows: $('rows'),
    cursor: $('cursor'),
    keyboard,
    statusBar: $('status-bar'),
});
const log = new Log($('log'), $('log-pending'));
screen.onStatus = status => {
    log.status = status;
};

const say = text => {
    $('message').textContent = text;
};
const focusGame = () => keyboard.focus({preventScroll: true});

let session = null;

const page = {
    drawRow: (row, text, attributes) => screen.drawRow(row, text, attributes),
    scrolled: (texts, attributes) => screen.scrolled(texts, attributes),
    cursor: (column, row, shape) => screen.placeCursor(column, row, shape),
    log: (finished, pending) => log.add(finished, pending),
    tone,
    timings,
    say,
    current: () => session,
    stored: () => refreshSaves(),
    gameEnded(status, faults) {
        if (status === 0) return say('The game has ended. Reload the page or open a game to play again.');
        const missing = missingFiles(session.base, session.names());
        if (missing.length) return say(missingMessage(missing) + '.');
        const fault = faults.filter(line => line.trim()).at(-1);
        say(fault ? 'The game cannot be played: ' + fault :
                    'The game stopped (see the screen). Open a game to play another.');
    },
};

function type(code) {
    if (!session) return;
    wakeSound();
    screen.goLive();
    session.type(code);
}

const refreshSaves = setUpSaves({
    session: () => session,
    say,
    focusGame,
    playKept: game => play(game.id, game.base, null),
});

// files: [name, bytes], or null to play the files this browser keeps.
async function play(id, base, files) {
    if (session) await session.stop();
    const options = [];
    if (params.has('nodelay') || params.has('no-delay')) options.push('--no-delay');
    if (/^\d+$/.test(params.get('seed') || '')) options.push('--seed=' + params.get('seed'));
    if (params.has('nocolor') || params.has('no-color')) options.push('--no-color');
    const words = params.has('l') ? ['/L'] : [];
    session = new Session(id, base, page);
    root.dataset.game = 'loading';
    log.clear();
    $('game-name').textContent = base;
    $('saves-game').textContent = base;
    document.title = base + ' - TALEPLAY';
    say('');
    focusGame();
    await session.start(files, options, words);
    refreshSaves();
}

async function playFromSite(urlBase) {
    say('Loading …');
    const game = await siteGame(urlBase);
    if (game.refused) return say(game.refused);
    await play(game.base.toUpperCase(), game.base, game.files);
}

async function playFromFiles(fileList) {
    const game = await pickedGame(fileList);
    if (!game) return;
    const id = game.base.toUpperCase();
    await play(id, game.base, game.files);
    if (!missingFiles(game.base, game.files.map(([name]) => name)).length) keepGame(id, game.base);
    refreshSaves();
}

// ---- The view: the grid where it can be read, else flowing text ----

let chosenView = null;  // 'grid' or 'narrow' once the view button is used
function fitView() {
    const touchKeys = $('touch-keys');
    const fit = screen.fit(
        $('frame').getBoundingClientRect().top + 16 + (touchKeys.hidden ? 0 : touchKeys.offsetHeight));
    const narrow = chosenView ? chosenView === 'narrow' : fit.tooSmall;
    root.style.setProperty('--screen-size', (narrow ? fit.narrow : fit.grid).toFixed(2) + 'px');
    screen.setNarrow(narrow);
    screen.fitFrame();
    $('view-button').setAttribute('aria-pressed', String(narrow));
    showTouchKeys();
    screen.refresh();
}
$('view-button').addEventListener('click', () => {
    chosenView = screen.narrow ? 'grid' : 'narrow';
    fitView();
    focusGame();
});

// Touch keys: shown on touch screens and in the narrow view, unless hidden.
let touchKeysChosen = null;
function showTouchKeys() {
    const shown = touchKeysChosen ?? (matchMedia('(pointer: coarse)').matches || screen.narrow);
    $('touch-keys').hidden = !shown;
    $('touch-button').setAttribute('aria-pressed', String(shown));
}
$('touch-button').addEventListener('click', () => {
    touchKeysChosen = $('touch-keys').hidden;
    fitView();
    focusGame();
});
listenToTouchKeys($('touch-keys'), type);

$('status-button').addEventListener('click', () => {
    if (!log.tellStatus()) say('No status line yet.');
    focusGame();
});

listenToKeys({
    keyboard,
    screen: $('screen'),
    type,
    actions: {scroll: direction => screen.page(direction), tellStatus: () => log.tellStatus()},
});
$('screen').addEventListener('mouseup', () => {
    if (String(window.getSelection())) return;  // selecting text to copy
    focusGame();
});
keyboard.addEventListener('focus', () => $('screen').classList.add('focused'));
keyboard.addEventListener('blur', () => $('screen').classList.remove('focused'));
window.addEventListener('resize', fitView);
fitView();

// ---- Games from the player's own files ----

$('open-button').addEventListener('click', () => $('game-files').click());
$('game-files').addEventListener('change', event => {
    playFromFiles(event.target.files);
    event.target.value = '';
});
let dragDepth = 0;
document.addEventListener('dragenter', event => {
    event.preventDefault();
    if (++dragDepth === 1) $('drop-hint').hidden = false;
});
document.addEventListener('dragleave', () => {
    if (--dragDepth <= 0) {
        dragDepth = 0;
        $('drop-hint').hidden = true;
    }
});
document.addEventListener('dragover', event => event.preventDefault());
document.addEventListener('drop', event => {
    event.preventDefault();
    dragDepth = 0;
    $('drop-hint').hidden = true;
    if (event.dataTransfer && event.dataTransfer.files.length) playFromFiles(event.dataTransfer.files);
});

// The program's exit() ends a game started from a key's promise; anything
// else that goes wrong is said on the page.
window.addEventListener('unhandledrejection', event => {
    if (event.reason && event.reason.name === 'ExitStatus') event.preventDefault();
    else say('The player stopped: ' + event.reason);
});

// Offline: the page, the program and the site's games from the cache, kept
// once the first game is on the screen.
function keepForOffline() {
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('service-worker.js').catch(() => {});
}

compileProgram();
playFromSite(params.get('game') || 'games/demo/DEMO').finally(keepForOffline);
