// The saved games panel (the saves kept in this browser, downloads and
// uploads of .$AV files), the printer's paper as a download, and the games
// opened from the player's files that this browser keeps to play again.
import {isPaper, isSave} from './session.js';

const $ = id => document.getElementById(id);
const KEPT_GAMES = 'taleplay-kept-games';

export function download(name, bytes) {
    const url = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// The games opened from files, kept in IndexedDB: [{id, base}].
export function keptGames() {
    try {
        return JSON.parse(localStorage.getItem(KEPT_GAMES)) || [];
    } catch (e) {
        return [];
    }
}
export function keepGame(id, base) {
    const games = keptGames().filter(game => game.id !== id);
    games.unshift({id, base});
    try {
        localStorage.setItem(KEPT_GAMES, JSON.stringify(games));
    } catch (e) { /* the game plays; it is only not offered again */
    }
}

function listItem(text, ...children) {
    const item = document.createElement('li');
    item.textContent = text;
    item.append(...children);
    return item;
}

// session() is the game in play or null; playKept(game) plays a kept game.
export function setUpSaves({session, say, focusGame, playKept}) {
    function refresh() {
        const list = $('saves-list');
        list.replaceChildren();
        const current = session();
        refreshKept(current);
        if (!current || !current.FS) return;
        const saves = current.names().filter(isSave).sort();
        if (!saves.length) list.appendChild(listItem('none yet (type SAVE in the game)'));
        for (const name of saves) {
            const link = document.createElement('a');
            link.href = '#';
            link.textContent = 'download';
            link.setAttribute('aria-label', 'download ' + name);
            link.addEventListener('click', event => {
                event.preventDefault();
                download(name, current.readFile(name));
            });
            list.appendChild(listItem(name, link));
        }
    }

    function refreshKept(current) {
        const list = $('kept-list');
        list.replaceChildren();
        for (const game of keptGames()) {
            const button = document.createElement('button');
            button.type = 'button';
            button.textContent = 'Play ' + game.base;
            button.disabled = Boolean(current && current.id === game.id && !current.ended);
            button.addEventListener('click', () => playKept(game));
            list.appendChild(listItem('', button));
        }
        $('kept').hidden = !list.childElementCount;
    }

    $('saves-button').addEventListener('click', () => {
        const panel = $('saves');
        panel.hidden = !panel.hidden;
        $('saves-button').setAttribute('aria-expanded', String(!panel.hidden));
        refresh();
        focusGame();
    });

    $('save-files').addEventListener('change', async event => {
        const current = session();
        if (!current || !current.FS) return;
        const refused = [];
        for (const file of Array.from(event.target.files)) {
            if (isSave(file.name)) current.addFile(file.name, new Uint8Array(await file.arrayBuffer()));
            else refused.push(file.name);
        }
        event.target.value = '';
        say(refused.length ? 'Not a saved game (its name must end in .$AV): ' + refused.join(', ') : '');
        await current.storeIfChanged();
        refresh();
    });

    $('printer-button').addEventListener('click', () => {
        const current = session();
        if (!current || !current.FS) return;
        const paper = current.names().filter(isPaper).sort()[0];
        if (!paper) {
            say('Nothing has been printed yet: type SCRIPT in the game to start the printer.');
            return;
        }
        download(paper, current.readFile(paper));
        focusGame();
    });

    return refresh;
}
