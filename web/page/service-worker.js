// Keeps the page, the program and the site's games for playing offline: each
// is fetched from the network while there is one (and the copy kept brought
// up to date), and taken from the cache when there is none.
'use strict';

const CACHE = 'taleplay';
const PAGE_FILES = [
    './',          'index.html',   'style.css',     'main.js',
    'contract.js', 'screen.js',    'keys.js',       'log.js',
    'files.js',    'saves.js',     'session.js',    'sound.js',
    'map-pane.js', 'taleplay.js',  'taleplay.wasm', 'manifest.webmanifest',
    'icon.svg',    'icon-192.png', 'icon-512.png',  'games.json',
];

// The page's files and every game file that games.json lists.
async function keepSite() {
    const cache = await caches.open(CACHE);
    await cache.addAll(PAGE_FILES);
    const list = await (await cache.match('games.json')).json();
    const games = Object.entries(list).flatMap(
        ([directory, names]) => names.map(name => directory + encodeURIComponent(name)));
    await cache.addAll(games);
}

self.addEventListener('install', event => event.waitUntil(keepSite().then(() => self.skipWaiting())));
self.addEventListener('activate', event => event.waitUntil(self.clients.claim()));

async function networkFirst(request) {
    const cache = await caches.open(CACHE);
    try {
        const response = await fetch(request);
        if (response.ok) await cache.put(request, response.clone());
        return response;
    } catch (error) {
        const kept = await cache.match(request, {ignoreSearch: true});
        if (kept) return kept;
        if (request.mode === 'navigate') return (await cache.match('./')) || Response.error();
        return Response.error();
    }
}

self.addEventListener('fetch', event => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
    event.respondWith(networkFirst(request));
});
