// A game's files: from the site (?game=PATH, or the bundled demo), whose list
// of game files (games.json, written by tools/build-web.sh) says which exist
// so that no request is made for a file that is not there; or from the
// player's own files, picked or dropped on the page.
import {GAME_EXTENSIONS, ORDER_FORM, REQUIRED_EXTENSIONS} from './contract.js';

async function fetchFile(url) {
    try {
        const response = await fetch(url);
        return response.ok ? new Uint8Array(await response.arrayBuffer()) : null;
    } catch (e) {
        return null;
    }
}

// The site's game files by directory ({"games/demo/": ["DEMO.DA1", ...]}),
// or null when the site has no list.
let siteList;
function siteFiles() {
    siteList ??=
        fetch('games.json').then(response => (response.ok ? response.json() : null)).catch(() => null);
    return siteList;
}

// The names to ask for: each file by its name in upper case, else in lower
// case; from the site's list when it has the directory.
function wantedNames(base, listed) {
    const stems =
        GAME_EXTENSIONS.map(extension => [base, extension]).concat([[ORDER_FORM.slice(0, -4), '.YFG']]);
    return stems.map(([stem, extension]) => {
        const names = [...new Set([stem + extension, stem.toLowerCase() + extension.toLowerCase()])];
        if (!listed) return names;
        return listed.filter(name => name.toUpperCase() === (stem + extension).toUpperCase()).slice(0, 1);
    });
}

// The files of the game at urlBase on this site: {base, files} or {refused}.
export async function siteGame(urlBase) {
    const url = new URL(urlBase, location.href);
    if (url.origin !== location.origin)
        return {refused: 'Only games on this site can be opened with ?game=: ' + urlBase};
    const slash = url.pathname.lastIndexOf('/');
    const directory = url.pathname.slice(0, slash + 1);
    const base = decodeURIComponent(url.pathname.slice(slash + 1));
    const siteRoot = new URL('.', location.href).pathname;
    const list = await siteFiles();
    const listed =
        list && directory.startsWith(siteRoot) ? list[directory.slice(siteRoot.length)] : undefined;
    const found = await Promise.all(wantedNames(base, listed).map(async names => {
        for (const name of names) {
            const bytes = await fetchFile(url.origin + directory + encodeURIComponent(name));
            if (bytes) return [name, bytes];
        }
        return null;
    }));
    return {base, files: found.filter(Boolean)};
}

// The files picked or dropped: the game is named by its DA1.
export async function pickedGame(fileList) {
    const files = Array.from(fileList);
    if (!files.length) return null;
    const main = files.find(file => /\.da1$/i.test(file.name)) || files[0];
    const base = main.name.replace(/\.[^.]*$/, '');
    const contents =
        await Promise.all(files.map(async file => [file.name, new Uint8Array(await file.arrayBuffer())]));
    return {base, files: contents};
}

// The game's files that are not among the names given, as the player would
// look for them: "DEMO.DA2 and DEMO.D$$".
export function missingFiles(base, names) {
    const have = new Set(names.map(name => name.toUpperCase()));
    return REQUIRED_EXTENSIONS.map(extension => base.toUpperCase() + extension)
        .filter(name => !have.has(name));
}

export function missingMessage(missing) {
    const list =
        missing.length === 1 ? missing[0] : missing.slice(0, -1).join(', ') + ' and ' + missing.at(-1);
    return `${list} ${missing.length === 1 ? 'is' : 'are'} missing; pick all files of one game`;
}
