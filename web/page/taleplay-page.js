// The web player's page: draws the screen the game keeps, queues the keys,
// loads a game's files, and keeps each game's saved games and printer paper
// in the browser's storage (IndexedDB through the emscripten file system).
'use strict';

(() => {
    const ROWS = 25, COLUMNS = 80;
    const ROW_HEIGHT = 1.15;  // in em: the box lines of one row meet those of the next
    const SCAN = 0x10000;     // a key without a character: 0x10000 + its PC scan code
    const GAME_EXTENSIONS = ['.DA1', '.DA2', '.DA3', '.DA4', '.DA5', '.D$$', '.TTL', '.INS'];
    const KEEP_LOG_LINES = 5000;

    const $ = id => document.getElementById(id);
    const params = new URLSearchParams(location.search);
    // Milliseconds since the page was opened: the first screen shown, and each
    // command's answer from its Enter to the next wait for a key.
    const timings = {firstScreen: null, answers: []};
    window.taleplayTimings = timings;

    // ---- The screen ----

    const rowsElement = $('rows'), cursorElement = $('cursor'), screen = $('screen');
    const rowElements = [];
    for (let row = 0; row < ROWS; ++row) {
        const element = document.createElement('div');
        element.className = 'row';
        element.textContent = ' '.repeat(COLUMNS);
        rowsElement.appendChild(element);
        rowElements.push(element);
    }

    // One row as runs of text in one colour pair.
    function drawRow(row, text, attributes) {
        const characters = Array.from(text);
        const spans = [];
        for (let start = 0; start < COLUMNS;) {
            const attribute = attributes[start];
            let end = start + 1;
            while (end < COLUMNS && attributes[end] === attribute) ++end;
            const span = document.createElement('span');
            span.className = 'f' + (attribute & 15) + ' b' + ((attribute >> 4) & 7);
            span.textContent = characters.slice(start, end).join('');
            spans.push(span);
            start = end;
        }
        rowElements[row].replaceChildren(...spans);
    }

    function placeCursor(column, row, shape) {
        cursorElement.className = 'cursor' + (shape === 1 ? ' block' : shape === 2 ? ' line' : '');
        cursorElement.style.left = column + 'ch';
        cursorElement.style.top = row * ROW_HEIGHT + 'em';
        keyboard.style.left = cursorElement.offsetLeft + 'px';
        keyboard.style.top = cursorElement.offsetTop + 'px';
    }

    // The game's text as lines, told to screen readers as it comes.
    const logElement = $('log'), pendingElement = $('log-pending');
    function addToLog(finished, pending) {
        if (finished) {
            const lines = finished.split('\n');
            lines.pop();
            const fragment = document.createDocumentFragment();
            for (const line of lines) {
                const element = document.createElement('div');
                element.textContent = line;
                fragment.appendChild(element);
            }
            logElement.appendChild(fragment);
            while (logElement.childElementCount > KEEP_LOG_LINES) logElement.firstElementChild.remove();
        }
        pendingElement.textContent = pending;
    }

    // The screen fills the window's width, down to a size still readable on a
    // phone; below that the page scrolls sideways.
    function scaleScreen() {
        const probe = document.createElement('span');
        probe.style.font = '100px ' + getComputedStyle(screen).fontFamily;
        probe.style.position = 'absolute';
        probe.style.visibility = 'hidden';
        probe.textContent = '0'.repeat(10);
        document.body.appendChild(probe);
        const cellWidth = probe.getBoundingClientRect().width / 1000;  // per pixel of font size
        probe.remove();
        const width = document.documentElement.clientWidth - 24;
        const height = window.innerHeight - screen.getBoundingClientRect().top - 40;
        const byWidth = width / (COLUMNS * cellWidth);
        const byHeight = height / (ROWS * ROW_HEIGHT);
        const size = Math.max(10, Math.min(byWidth, Math.max(byHeight, 12), 32));
        document.documentElement.style.setProperty('--screen-size', size.toFixed(2) + 'px');
    }
    window.addEventListener('resize', scaleScreen);
    scaleScreen();

    // ---- Sound: the PC speaker as a square wave ----

    let audio = null;
    function tone(frequency, milliseconds) {
        try {
            audio = audio || new AudioContext();
            if (audio.state !== 'running') return;
            const oscillator = audio.createOscillator(), gain = audio.createGain();
            oscillator.type = 'square';
            oscillator.frequency.value = Math.max(20, Math.min(frequency, 20000));
            gain.gain.value = 0.05;
            oscillator.connect(gain).connect(audio.destination);
            oscillator.start();
            oscillator.stop(audio.currentTime + Math.max(milliseconds, 10) / 1000);
        } catch (e) { /* no sound here */
        }
    }

    // ---- Keys ----

    const keyboard = $('keyboard');
    const SCAN_CODES = {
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
    const CODES = {Enter: 13, Backspace: 8, Escape: 27};

    function keyCode(event) {
        if (event.ctrlKey || event.altKey || event.metaKey) return null;
        if (event.key in SCAN_CODES) return SCAN + SCAN_CODES[event.key];
        if (event.key in CODES) return CODES[event.key];
        if ([...event.key].length === 1) return event.key.codePointAt(0);
        return null;
    }

    // Keys meant for a button or a file field stay there.
    function keyIsForGame(event) {
        const target = event.target;
        return target === keyboard || target === document.body || target === screen ||
            !(target instanceof HTMLElement) || !target.closest('button, input, a, select, textarea');
    }

    document.addEventListener('keydown', event => {
        if (!keyIsForGame(event) || event.isComposing) return;
        const code = keyCode(event);
        if (code === null) return;
        event.preventDefault();
        if (audio && audio.state === 'suspended') audio.resume();
        typeKey(code);
    });
    // Phone keyboards give their characters as input, not as keys.
    keyboard.addEventListener('input', () => {
        for (const character of keyboard.value) typeKey(character === '\n' ? 13 : character.codePointAt(0));
        keyboard.value = '';
    });
    document.addEventListener('paste', event => {
        if (!keyIsForGame(event)) return;
        event.preventDefault();
        const text = (event.clipboardData || window.clipboardData).getData('text').replace(/\r\n?/g, '\n');
        for (const character of text) typeKey(character === '\n' ? 13 : character.codePointAt(0));
    });
    screen.addEventListener('mouseup', () => {
        if (String(window.getSelection())) return;  // selecting text to copy
        keyboard.focus({preventScroll: true});
    });
    keyboard.addEventListener('focus', () => screen.classList.add('focused'));
    keyboard.addEventListener('blur', () => screen.classList.remove('focused'));

    function typeKey(code) {
        if (!session) return;
        if (code === 13) session.enterAt = performance.now();
        session.keys.push(code);
        if (session.waiter) {
            const waiter = session.waiter;
            session.waiter = null;
            waiter(session.keys.shift());
        }
    }

    // ---- Messages ----

    function say(text) { $('message').textContent = text; }

    // ---- Storage: one directory per game, kept in IndexedDB ----

    const isSave = name => /\.\$av$/i.test(name);
    const isPaper = name => /\.prn$/i.test(name);

    function download(name, bytes) {
        const url = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
        const link = document.createElement('a');
        link.href = url;
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(url), 10000);
    }

    // ---- A game in play: one instance of the program ----

    let session = null;

    class Session {
        constructor(id, base) {
            this.id = id;      // the game's name in upper case: its storage
            this.base = base;  // the base name as given
            this.directory = '/play/' + id;
            this.keys = [];
            this.waiter = null;
            this.stopping = false;
            this.ended = false;
            this.inCallMain = false;
            this.waited = false;  // the program has waited once (it runs on after callMain)
            this.signature = '';
            this.syncing = Promise.resolve();
            this.endedPromise = new Promise(resolve => {
                this.resolveEnded = resolve;
            });
        }

        hooks() {
            return {
                drawRow,
                tone,
                cursor: placeCursor,
                log: addToLog,
                nextKey: () => this.nextKey(),
                sleep: milliseconds => this.sleep(milliseconds),
                ended: status => this.finish(status),
            };
        }

        nextKey() {
            this.waited = true;
            this.noteWait();
            this.storeIfChanged();
            if (this.stopping) return Promise.resolve(-1);
            if (this.keys.length) return Promise.resolve(this.keys.shift());
            document.documentElement.dataset.waiting = 'key';
            return new Promise(resolve => {
                this.waiter = key => {
                    document.documentElement.dataset.waiting = '';
                    resolve(key);
                };
            });
        }

        // A timed wait of the game (the credits, a script's pause).
        sleep(milliseconds) {
            this.waited = true;
            this.noteWait();
            return new Promise(resolve => setTimeout(resolve, milliseconds));
        }

        // When the page first waits, the first screen is there; after Enter the
        // next wait is the answer to a command.
        noteWait() {
            const now = performance.now();
            if (timings.firstScreen === null) timings.firstScreen = now;
            if (this.enterAt !== undefined && this.keys.length === 0) {
                timings.answers.push(now - this.enterAt);
                this.enterAt = undefined;
            }
        }

        async start(files, options, words) {
            this.module = await createTaleplay({
                page: this.hooks(),
                print: text => console.log(text),
                printErr: text => console.warn(text),
                quit: (status, toThrow) => {
                    this.quit(status);
                    throw toThrow;
                },
                onAbort: what => {
                    say('The player stopped: ' + what);
                    this.finish(1);
                },
            });
            const FS = this.module.FS;
            this.FS = FS;
            if (!FS.analyzePath('/play').exists) FS.mkdir('/play');
            FS.mkdir(this.directory);
            FS.mount(FS.filesystems.IDBFS, {}, this.directory);
            await this.sync(true);
            // The game's files are written fresh; only its saves and paper stay.
            for (const name of this.names()) {
                if (!isSave(name) && !isPaper(name)) FS.unlink(this.directory + '/' + name);
            }
            for (const [name, bytes] of files) this.addFile(name, bytes);
            this.signature = this.storedSignature();
            await this.sync(false);
            this.inCallMain = true;
            document.documentElement.dataset.game = 'playing';
            try {
                this.module.callMain(options.concat([this.directory + '/' + this.base], words));
            } catch (e) {
                if (!(e && e.name === 'ExitStatus')) throw e;
            } finally {
                this.inCallMain = false;
            }
        }

        // The program's exit(): the first return of main() as it starts waiting
        // is not one (the program goes on once a key comes).
        quit(status) {
            if (this.inCallMain && this.waited) return;
            this.finish(status);
        }

        async finish(status) {
            if (this.ended) return;
            this.ended = true;
            if (session === this) document.documentElement.dataset.game = 'ended';
            await this.storeIfChanged();
            if (session === this && !this.stopping) {
                say(status === 0 ? 'The game has ended. Reload the page or open a game to play again.' :
                                   'The game stopped (see the screen). Open a game to play another.');
            }
            this.resolveEnded(status);
        }

        // Ends the game as the end of its input would: every question answered
        // empty, the closing summary, the program's end.
        async stop() {
            this.stopping = true;
            if (this.waiter) {
                const waiter = this.waiter;
                this.waiter = null;
                waiter(-1);
            }
            await Promise.race([this.endedPromise, new Promise(resolve => setTimeout(resolve, 3000))]);
            await this.syncing;
        }

        // Writes a file into the game's directory. A kept save is replaced
        // (whatever the case of its name) only when the player says so.
        addFile(name, bytes) {
            const same = this.names().filter(kept => kept.toUpperCase() === name.toUpperCase());
            if (same.length && isSave(name) &&
                !window.confirm('Replace the saved game ' + name + ' kept in this browser?'))
                return;
            for (const kept of same) this.FS.unlink(this.directory + '/' + kept);
            this.FS.writeFile(this.directory + '/' + name, bytes);
        }

        names() {
            return this.FS.readdir(this.directory)
                .filter(name => name !== '.' && name !== '..')
                .filter(name => this.FS.isFile(this.FS.stat(this.directory + '/' + name).mode));
        }

        storedSignature() {
            return this.names()
                .sort()
                .map(name => {
                    const stat = this.FS.stat(this.directory + '/' + name);
                    return name + ':' + stat.size + ':' + stat.mtime.getTime();
                })
                .join('|');
        }

        sync(populate) {
            const done =
                this.syncing.then(() => new Promise(resolve => {
                                      document.documentElement.dataset.storage = 'saving';
                                      this.FS.syncfs(populate, error => {
                                          if (error)
                                              say('The browser did not store the saved games: ' + error);
                                          document.documentElement.dataset.storage = 'stored';
                                          resolve();
                                      });
                                  }));
            this.syncing = done;
            return done;
        }

        // A new or changed save (or printed paper) goes to the browser's storage.
        storeIfChanged() {
            if (!this.FS) return Promise.resolve();
            const signature = this.storedSignature();
            if (signature === this.signature) return this.syncing;
            this.signature = signature;
            refreshSaves();
            return this.sync(false);
        }
    }

    async function play(id, base, files) {
        if (session) await session.stop();
        const options = [];
        if (params.has('nodelay') || params.has('no-delay')) options.push('--no-delay');
        if (/^\d+$/.test(params.get('seed') || '')) options.push('--seed=' + params.get('seed'));
        if (params.has('nocolor') || params.has('no-color')) options.push('--no-color');
        const words = params.has('l') ? ['/L'] : [];
        session = new Session(id, base);
        document.documentElement.dataset.game = 'loading';
        logElement.replaceChildren();
        pendingElement.textContent = '';
        $('game-name').textContent = base;
        $('saves-game').textContent = base;
        document.title = base + ' - TALEPLAY';
        say('');
        keyboard.focus({preventScroll: true});
        await session.start(files, options, words);
        refreshSaves();
    }

    // ---- Games from the site: ?game=URL-BASE, or the bundled demo ----

    async function fetchFile(url) {
        try {
            const response = await fetch(url);
            return response.ok ? new Uint8Array(await response.arrayBuffer()) : null;
        } catch (e) {
            return null;
        }
    }

    async function playFromSite(urlBase) {
        const url = new URL(urlBase, location.href);
        if (url.origin !== location.origin) {
            say('Only games on this site can be opened with ?game=: ' + urlBase);
            return;
        }
        const slash = url.pathname.lastIndexOf('/');
        const directory = url.origin + url.pathname.slice(0, slash + 1);
        const base = decodeURIComponent(url.pathname.slice(slash + 1));
        say('Loading ' + base + ' …');
        // Each file by its name in upper case, else in lower case.
        const wanted = GAME_EXTENSIONS.map(extension => [base, extension]).concat([['ORDERFRM', '.YFG']]);
        const found = await Promise.all(wanted.map(async ([stem, extension]) => {
            for (const name of new Set([stem + extension, stem.toLowerCase() + extension.toLowerCase()])) {
                const bytes = await fetchFile(directory + encodeURIComponent(name));
                if (bytes) return [name, bytes];
            }
            return null;
        }));
        await play(base.toUpperCase(), base, found.filter(Boolean));
    }

    // ---- Games from the player's own files ----

    async function playFromFiles(fileList) {
        const files = Array.from(fileList);
        if (!files.length) return;
        const main = files.find(file => /\.da1$/i.test(file.name)) || files[0];
        const base = main.name.replace(/\.[^.]*$/, '');
        const contents =
            await Promise.all(files.map(async file => [file.name, new Uint8Array(await file.arrayBuffer())]));
        await play(base.toUpperCase(), base, contents);
    }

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

    // ---- Saved games and printer paper ----

    function refreshSaves() {
        const list = $('saves-list');
        list.replaceChildren();
        if (!session || !session.FS) return;
        const saves = session.names().filter(isSave).sort();
        if (!saves.length) {
            const item = document.createElement('li');
            item.textContent = 'none yet (type SAVE in the game)';
            list.appendChild(item);
        }
        for (const name of saves) {
            const item = document.createElement('li');
            item.textContent = name;
            const link = document.createElement('a');
            link.href = '#';
            link.textContent = 'download';
            link.setAttribute('aria-label', 'download ' + name);
            link.addEventListener('click', event => {
                event.preventDefault();
                download(name, session.FS.readFile(session.directory + '/' + name));
            });
            item.appendChild(link);
            list.appendChild(item);
        }
    }

    $('saves-button').addEventListener('click', () => {
        const panel = $('saves');
        panel.hidden = !panel.hidden;
        $('saves-button').setAttribute('aria-expanded', String(!panel.hidden));
        refreshSaves();
        keyboard.focus({preventScroll: true});
    });

    $('save-files').addEventListener('change', async event => {
        if (!session || !session.FS) return;
        const refused = [];
        for (const file of Array.from(event.target.files)) {
            if (isSave(file.name)) session.addFile(file.name, new Uint8Array(await file.arrayBuffer()));
            else refused.push(file.name);
        }
        event.target.value = '';
        say(refused.length ? 'Not a saved game (its name must end in .$AV): ' + refused.join(', ') : '');
        await session.storeIfChanged();
        refreshSaves();
    });

    $('printer-button').addEventListener('click', () => {
        if (!session || !session.FS) return;
        const paper = session.names().filter(isPaper).sort()[0];
        if (!paper) {
            say('Nothing has been printed yet: type SCRIPT in the game to start the printer.');
            return;
        }
        download(paper, session.FS.readFile(session.directory + '/' + paper));
        keyboard.focus({preventScroll: true});
    });

    // The program's exit() ends a game started from a key's promise; anything
    // else that goes wrong is said on the page.
    window.addEventListener('unhandledrejection', event => {
        if (event.reason && event.reason.name === 'ExitStatus') event.preventDefault();
        else say('The player stopped: ' + event.reason);
    });

    playFromSite(params.get('game') || 'games/demo/DEMO');
})();
