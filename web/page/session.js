// A game in play: one instance of the program, its keys, and its directory
// in the browser's storage (IndexedDB through the emscripten file system),
// which keeps the game's files, its saved games and its printer paper.
export const isSave = name => /\.\$av$/i.test(name);
export const isPaper = name => /\.prn$/i.test(name);

const root = document.documentElement;

// The program's WebAssembly, compiled once while the game's files come and
// then shared by every game played on the page.
let program = null;
export function compileProgram() {
    program ??= WebAssembly.compileStreaming(fetch('taleplay.wasm'))
                    .catch(
                        () => fetch('taleplay.wasm')
                                  .then(response => response.arrayBuffer())
                                  .then(bytes => WebAssembly.compile(bytes)));
    return program;
}
function instantiateProgram(imports, receive) {
    compileProgram().then(async module => receive(await WebAssembly.instantiate(module, imports), module));
    return {};
}

export class Session {
    // page: the screen's and log's hooks of the contract (drawRow, scrolled,
    // cursor, log, tone), and what the page is told: say(text), stored(),
    // timings.
    constructor(id, base, page) {
        this.id = id;      // the game's name in upper case: its storage
        this.base = base;  // the base name as given
        this.page = page;
        this.directory = '/play/' + id;
        this.keys = [];
        this.waiter = null;
        this.stopping = false;
        this.ended = false;
        this.inCallMain = false;
        this.waited = false;  // the program has waited once (it runs on after callMain)
        this.signature = '';
        this.faults = [];  // what the program wrote to standard error
        this.syncing = Promise.resolve();
        this.endedPromise = new Promise(resolve => {
            this.resolveEnded = resolve;
        });
    }

    hooks() {
        const {drawRow, scrolled, cursor, log, tone} = this.page;
        return {
            drawRow,
            scrolled,
            cursor,
            log,
            tone,
            nextKey: () => this.nextKey(),
            sleep: milliseconds => this.sleep(milliseconds),
            ended: status => this.finish(status),
            fault: line => this.faults.push(line),
        };
    }

    type(code) {
        if (code === 13) this.enterAt = performance.now();
        this.keys.push(code);
        if (this.waiter) {
            const waiter = this.waiter;
            this.waiter = null;
            waiter(this.keys.shift());
        }
    }

    nextKey() {
        this.waited = true;
        this.noteWait();
        this.storeIfChanged();
        if (this.stopping) return Promise.resolve(-1);
        if (this.keys.length) return Promise.resolve(this.keys.shift());
        document.dispatchEvent(new CustomEvent('taleplay:waiting', {detail: this.module}));
        root.dataset.waiting = 'key';
        return new Promise(resolve => {
            this.waiter = key => {
                root.dataset.waiting = '';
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
        const now = performance.now(), timings = this.page.timings;
        if (timings.firstScreen === null) timings.firstScreen = now;
        if (this.enterAt !== undefined && this.keys.length === 0) {
            timings.answers.push(now - this.enterAt);
            this.enterAt = undefined;
        }
    }

    // files: [name, bytes] pairs that replace the game's files kept before,
    // or null to play the files kept.
    async start(files, options, words) {
        this.module = await createTaleplay({
            page: this.hooks(),
            instantiateWasm: instantiateProgram,
            print: text => console.log(text),
            printErr: text => console.warn(text),
            quit: (status, toThrow) => {
                this.quit(status);
                throw toThrow;
            },
            onAbort: what => {
                this.page.say('The player stopped: ' + what);
                this.finish(1);
            },
        });
        const FS = this.module.FS;
        this.FS = FS;
        if (!FS.analyzePath('/play').exists) FS.mkdir('/play');
        FS.mkdir(this.directory);
        FS.mount(FS.filesystems.IDBFS, {}, this.directory);
        await this.sync(true);
        if (files) {
            // The game's files are written fresh; only its saves and paper stay.
            for (const name of this.names()) {
                if (!isSave(name) && !isPaper(name)) FS.unlink(this.directory + '/' + name);
            }
            for (const [name, bytes] of files) this.addFile(name, bytes);
        }
        this.signature = this.storedSignature();
        await this.sync(false);
        this.inCallMain = true;
        root.dataset.game = 'playing';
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
        if (this.page.current() === this) root.dataset.game = 'ended';
        await this.storeIfChanged();
        if (this.page.current() === this && !this.stopping) this.page.gameEnded(status, this.faults);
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

    readFile(name) { return this.FS.readFile(this.directory + '/' + name); }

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
        const done = this.syncing.then(() => new Promise(resolve => {
                                           root.dataset.storage = 'saving';
                                           this.FS.syncfs(populate, error => {
                                               if (error)
                                                   this.page.say(
                                                       'The browser did not store the saved games: ' + error);
                                               root.dataset.storage = 'stored';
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
        this.page.stored();
        return this.sync(false);
    }
}
