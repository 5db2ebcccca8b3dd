// The web player in a real browser (Debian's chromium through playwright-core):
// the demo starts and plays as in plain mode, the status line, the command
// keys, saved games kept over a reload, a game opened from the player's files.
//
// node web_test.mjs --site DIR --transcripts DIR --talebuild FILE --taleplay FILE
//                   --games DIR --demo DIR --artifacts DIR
import { execFileSync, spawnSync } from "node:child_process";
import {
  mkdirSync, mkdtempSync, readFileSync, readdirSync, renameSync, statSync, truncateSync, unlinkSync, writeFileSync,
} from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";
import { addTests } from "./everyone_test.mjs";
import { serve } from "./serve.mjs";

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];

// ---- The transcript file's sections, as run_transcript.py reads them ----
function readTranscript(path) {
  const sections = {};
  let name = null, body = [];
  for (const line of readFileSync(path, "utf8").split("\n")) {
    const match = line.match(/^== (\w+)(?::\s?(.*))?$/);
    if (match) {
      if (name) sections[name] = body.join("\n");
      name = match[1];
      body = [];
      if (match[2] !== undefined) { sections[name] = match[2]; name = null; }
      continue;
    }
    if (name) body.push(line);
  }
  if (name) sections[name] = body.join("\n");
  return sections;
}

// ---- The page ----
async function openPage(context, query = "?nodelay&seed=1") {
  const page = await context.newPage();
  page.on("pageerror", error => console.log("  page error: " + error.message));
  await page.goto(site.url + query);
  return page;
}

// The game's lines in the log, without the status lines told between them.
const logLines = page => page.evaluate(() => {
  const lines = [...document.querySelectorAll("#log > :not(.status)")].map(line => line.textContent);
  const pending = document.getElementById("log-pending").textContent;
  if (pending) lines.push(pending);
  return lines;
});
const screenRows = page => page.$$eval("#rows .row", rows => rows.map(row => row.textContent));

// Waits until the game waits for a key with `text` at the end of its log.
async function waitForPrompt(page, text = "What Now? ") {
  try {
    await page.waitForFunction(text => {
      const pending = document.getElementById("log-pending").textContent;
      return document.documentElement.dataset.waiting === "key" && pending.endsWith(text);
    }, text, { timeout: 20000 });
  } catch (error) {
    const last = (await logLines(page)).slice(-8).join("\n");
    throw new Error(`no ${JSON.stringify(text)} came; the page's text ends:\n${last}`);
  }
}

async function typeLine(page, line) {
  for (const part of line.split(/(\\x08)/)) {
    if (part === "\\x08") await page.keyboard.press("Backspace");
    else if (part) await page.keyboard.type(part);
  }
  await page.keyboard.press("Enter");
}

// The demo from its first screen to the first "What Now? ".
async function startDemo(page) {
  await waitForPrompt(page, "-- Hit <RETURN> to continue --");
  await page.keyboard.press("Enter");
  await waitForPrompt(page, "instructions ? ");
  await typeLine(page, "n");
  await waitForPrompt(page);
}

async function command(page, line) {
  await typeLine(page, line);
  await waitForPrompt(page);
}

function check(condition, message) {
  if (!condition) throw new Error(message);
}

// The first line where two texts differ, shown with its neighbours.
function compareLines(expected, got) {
  const count = Math.max(expected.length, got.length);
  for (let i = 0; i < count; ++i) {
    if (expected[i] !== got[i]) {
      const show = (lines, from) => lines.slice(from, i + 3).map((line, n) =>
        `    ${String(from + n + 1).padStart(4)}: ${JSON.stringify(line)}`).join("\n");
      const from = Math.max(0, i - 3);
      throw new Error(`line ${i + 1} differs\n  expected (plain mode):\n${show(expected, from)}\n` +
                      `  the page showed:\n${show(got, from)}`);
    }
  }
}

// ---- The tests ----
const tests = [];
// A test's body gets a fresh context, or with { ownContext: true } the browser.
const test = (name, body, options = {}) => tests.push({ name, body, ...options });

test("the demo starts with its title and introduction", async context => {
  const page = await openPage(context);
  await waitForPrompt(page, "-- Hit <RETURN> to continue --");
  const log = (await logLines(page)).join("\n");
  check(log.includes("The Silent Mill"), "no title in the page's text:\n" + log);
  const rows = await screenRows(page);
  check(rows.some(row => row.startsWith("Maud was your great-aunt.")),
        "the screen does not show the introduction:\n" + rows.join("\n"));
});

test("the walk-through typed into the page shows the plain-mode transcript line for line", async context => {
  const transcript = readTranscript(join(args.transcripts, "demo_walkthrough.transcript"));
  const page = await openPage(context);
  await page.waitForFunction(() => document.documentElement.dataset.game === "playing");
  for (const line of transcript.input.split("\n")) await typeLine(page, line);
  await page.waitForFunction(() => document.documentElement.dataset.game === "ended", null, { timeout: 60000 });
  const expected = transcript.output.replace(/\n$/, "").split("\n");
  compareLines(expected, await logLines(page));
  // The status line as it was drawn for the last command: room, score, moves.
  const status = (await screenRows(page))[0];
  check(status.slice(1).startsWith("Wheel Pit") && status.slice(50, 56) === "SCORE:" &&
        status.slice(57).startsWith("105") && status.slice(65, 70) === "MOVE:" &&
        status.slice(71).startsWith("52"), "status line: " + JSON.stringify(status));
  const colours = await page.$$eval("#rows .row:first-child span", spans => spans.map(span => span.className));
  check(colours.length === 1 && colours[0] === "f1 b7", "status line colours (the demo's BLUE on LIGHTGRAY): " + colours);
  await page.screenshot({ path: join(args.artifacts, "web-player.png") });
});

test("the status line shows the room and the score from the first move", async context => {
  const page = await openPage(context);
  await startDemo(page);
  let status = (await screenRows(page))[0];
  check(status === " Mill Lane".padEnd(50) + "SCORE: 0".padEnd(15) + "MOVE: 0".padEnd(15),
        "status line at the start: " + JSON.stringify(status));
  await command(page, "n");
  status = (await screenRows(page))[0];
  check(status.startsWith(" Mill Yard ") && status.slice(71).startsWith("1 "),
        "status line after a move: " + JSON.stringify(status));
});

test("the map pane shows the rooms visited, the current one marked, and hides", async context => {
  const page = await openPage(context);
  await startDemo(page);
  for (const line of ["n", "w"]) await command(page, line);
  await page.waitForFunction(() => document.querySelector("#map-pane .current title")?.textContent === "Pond Bank");
  const names = await page.$$eval("#map-pane .room title", titles => titles.map(title => title.textContent).sort());
  check(names.join(",") === "Mill Lane,Mill Yard,Pond Bank", "rooms on the map: " + names.join(","));
  await page.click("#map-pane .map-toggle");
  check(await page.$eval("#map-pane .map-view", view => view.hidden), "the map did not hide");
  await page.click("#map-pane .map-toggle");
});

test("?nocolor gives the monochrome screen's colours", async context => {
  const page = await openPage(context, "?nodelay&nocolor");
  await startDemo(page);
  const classes = await page.$$eval("#rows .row", rows => rows.slice(0, 4).map(row =>
    [...new Set([...row.children].map(span => span.className))].join(",")));
  check(classes[0] === "f0 b7" && classes.slice(1).every(pair => /^(f7|f15) b0$/.test(pair)),
        "colours of the first rows: " + classes.join(" | "));
});

test("F7 gives the inventory, the cursor keys move", async context => {
  const page = await openPage(context);
  await startDemo(page);
  await page.keyboard.press("ArrowUp");
  await waitForPrompt(page);
  await page.keyboard.press("F7");
  await waitForPrompt(page);
  const log = (await logLines(page)).join("\n");
  check(log.includes("What Now? NORTH\n\nA yard of worn cobbles"), "cursor up did not go north:\n" + log);
  check(/What Now\? INVENTORY\n\n.*carrying/.test(log), "F7 gave no inventory:\n" + log);
});

const pendingLine = page => page.$eval("#log-pending", pending => pending.textContent);

test("Ctrl-P and Ctrl-N bring back the lines typed at the prompt, Enter plays the one shown", async context => {
  const page = await openPage(context);
  await startDemo(page);
  for (const line of ["look", "n"]) await command(page, line);
  const steps = [["Control+P", "What Now? N"], ["Control+P", "What Now? LOOK"], ["Control+P", "What Now? LOOK"],
                 ["Control+N", "What Now? N"], ["Control+N", "What Now? "], ["Control+P", "What Now? N"],
                 ["Control+P", "What Now? LOOK"]];
  for (const [key, shown] of steps) {
    await page.keyboard.press(key);
    await waitForPrompt(page, shown);
  }
  await page.keyboard.press("Enter");
  await waitForPrompt(page);
  const log = (await logLines(page)).join("\n");
  check(/What Now\? LOOK\n\nA yard of worn cobbles[^]*What Now\? $/.test(log), "the recalled LOOK did not play:\n" + log);
});

test("Tab completes the word typed, a second Tab lists the choices, and the focus stays", async context => {
  const page = await openPage(context);
  await startDemo(page);
  const focused = () => page.evaluate(() => document.activeElement?.id ?? "");
  const before = await focused();
  await page.keyboard.type("inv");
  await page.keyboard.press("Tab");
  await waitForPrompt(page, "What Now? INVENTORY");
  check(await focused() === before, "Tab moved the focus from " + before + " to " + (await focused()));
  await page.keyboard.press("Enter");
  await waitForPrompt(page);
  await page.keyboard.type("go ex");
  for (let n = 0; n < 2; ++n) await page.keyboard.press("Tab");
  await waitForPrompt(page, "What Now? GO EX");
  const log = (await logLines(page)).join("\n");
  check(/\nWhat Now\? GO EX\nEXAMINE  EXIT  EXTINGUISH\nWhat Now\? GO EX$/.test(log), "the choices were not listed:\n" + log);
});

test("a SAVE survives a reload of the page and RESTORE brings it back", async context => {
  let page = await openPage(context);
  await startDemo(page);
  for (const line of ["n", "w", "s", "get jar"]) await command(page, line);
  await typeLine(page, "save");
  await waitForPrompt(page, "CR to abort): ");
  await typeLine(page, "webtest");
  await waitForPrompt(page);
  await page.waitForFunction(() => document.documentElement.dataset.storage === "stored");
  await page.close();

  page = await openPage(context);
  await startDemo(page);
  await page.click("#saves-button");
  const listed = await page.$eval("#saves-list", list => list.textContent);
  check(listed.includes("WEBTEST.$AV"), "the saves list shows: " + listed);
  await typeLine(page, "restore");
  await waitForPrompt(page, "CR to abort): ");
  await typeLine(page, "webtest");
  await waitForPrompt(page);
  await command(page, "inventory");
  const log = (await logLines(page)).join("\n");
  check(log.includes("Saved files on this disk: WEBTEST"), "RESTORE did not list the save:\n" + log);
  check(/INVENTORY\n\n.*carrying[^]*jar/.test(log), "the restored game has no jar:\n" + log);
});

// A game of the tests' own, its files renamed to lower and mixed case.
function buildUploadGame() {
  const directory = mkdtempSync(join(tmpdir(), "taleplay-web-"));
  execFileSync(args.talebuild, [join(args.games, "loop.toml"), join(directory, "LOOP")]);
  for (const name of readdirSync(directory)) {
    const renamed = name.endsWith(".DA1") ? "Loop.Da1" : name.toLowerCase();
    renameSync(join(directory, name), join(directory, renamed));
  }
  return directory;
}

// The two ways of giving the page a game's files: the button's file picker,
// and dropping them on the page.
async function pickFiles(page, paths) {
  await page.setInputFiles("#game-files", paths);
}
async function dropFiles(page, paths) {
  const files = paths.map(path => ({ name: path.split("/").pop(), bytes: [...readFileSync(path)] }));
  await page.evaluate(files => {
    const transfer = new DataTransfer();
    for (const file of files) transfer.items.add(new File([new Uint8Array(file.bytes)], file.name));
    document.body.dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true }));
  }, files);
}

for (const [way, give] of [["picked", pickFiles], ["dropped on the page", dropFiles]]) {
  test(`a game's files ${way} in any case of names play`, async context => {
    const directory = buildUploadGame();
    const page = await openPage(context);
    await page.waitForFunction(() => document.documentElement.dataset.game === "playing");
    await give(page, readdirSync(directory).map(name => join(directory, name)));
    await page.waitForFunction(() => document.getElementById("game-name").textContent === "Loop");
    await waitForPrompt(page);
    await command(page, "get lamp and north");
    const log = (await logLines(page)).join("\n");
    check(log.includes("A bare hall.") && log.includes("What Now? GET LAMP AND NORTH") &&
          log.includes("A damp cellar."), "the game did not play:\n" + log);
  });
}

test("?game= plays a game from the same site, its files named in lower case", async context => {
  const page = await openPage(context, "?nodelay&game=fixtures/loop");
  await waitForPrompt(page);
  await command(page, "get lamp and north");
  const log = (await logLines(page)).join("\n");
  check(await page.$eval("#game-name", name => name.textContent) === "loop", "not the game asked for");
  check(log.includes("A bare hall.") && log.includes("A damp cellar."), "the site's game did not play:\n" + log);
});

// Bad game files: the page shows the lines the Linux player writes for them.
const BAD_GAMES = [
  { name: "a file missing", base: "Loop", spoil: directory => unlinkSync(join(directory, "loop.da2")) },
  { name: "a damaged record file", base: "Loop",
    spoil: directory => truncateSync(join(directory, "loop.da3"), 10) },
  { name: "files that are not a game", base: "notes",
    spoil: directory => writeFileSync(join(directory, "notes.txt"), "shopping list\n") },
];
for (const bad of BAD_GAMES) {
  test(`a game with ${bad.name} gets the lines the Linux player writes`, async context => {
    const directory = buildUploadGame();
    bad.spoil(directory);
    const files = bad.base === "Loop" ? readdirSync(directory) : ["notes.txt"];
    const linux = spawnSync(args.taleplay, ["--plain", "--no-delay", join(directory, bad.base)],
                            { input: "", encoding: "utf8" });
    const expected = linux.stdout.replace(/\n$/, "").split("\n");
    const page = await openPage(context);
    await page.waitForFunction(() => document.documentElement.dataset.game === "playing");
    await pickFiles(page, files.map(name => join(directory, name)));
    await page.waitForFunction(base => document.getElementById("game-name").textContent === base &&
                                       document.documentElement.dataset.game === "ended", bad.base);
    compareLines(expected, await logLines(page));
  });
}

// The demo's files in a directory of their own, for the Linux player.
function buildDemo() {
  const directory = mkdtempSync(join(tmpdir(), "taleplay-web-"));
  execFileSync(args.talebuild, [join(args.demo, "demo.toml"), join(directory, "DEMO")]);
  return directory;
}
const playOnLinux = (directory, keys) => spawnSync(args.taleplay, ["--plain", "--no-delay", join(directory, "DEMO")],
                                                   { input: keys, encoding: "utf8" }).stdout;

test("a save moves from the Linux player to the page and back", async context => {
  const directory = buildDemo();
  playOnLinux(directory, "\nn\nn\nw\ns\nget jar\nsave\nlinux1\nquit\ny\n");
  const page = await openPage(context);
  await startDemo(page);
  await page.click("#saves-button");
  await page.setInputFiles("#save-files", join(directory, "LINUX1.$AV"));
  await page.waitForFunction(() => document.getElementById("saves-list").textContent.includes("LINUX1.$AV"));
  await typeLine(page, "restore");
  await waitForPrompt(page, "CR to abort): ");
  await typeLine(page, "linux1");
  await waitForPrompt(page);
  await command(page, "inventory");
  check(/INVENTORY\n\n.*carrying[^]*jar/.test((await logLines(page)).join("\n")), "the Linux save did not restore");
  await command(page, "get jug");
  await typeLine(page, "save");
  await waitForPrompt(page, "CR to abort): ");
  await typeLine(page, "fromweb");
  await waitForPrompt(page);
  await page.waitForSelector('a[aria-label="download FROMWEB.$AV"]');
  const [download] = await Promise.all([page.waitForEvent("download"),
                                        page.click('a[aria-label="download FROMWEB.$AV"]')]);
  check(download.suggestedFilename() === "FROMWEB.$AV", "download named " + download.suggestedFilename());
  await download.saveAs(join(directory, "FROMWEB.$AV"));
  const linux = playOnLinux(directory, "\nn\nrestore\nfromweb\ninventory\nquit\ny\n");
  check(/INVENTORY\n\n.*carrying[^]*jar[^]*jug/.test(linux), "the page's save did not restore on Linux:\n" + linux);
});

test("a damaged save file is refused with the Linux player's line and the world stays", async context => {
  const directory = buildDemo();
  playOnLinux(directory, "\nn\nn\nw\ns\nget jar\nsave\nbroken\nquit\ny\n");
  const save = join(directory, "BROKEN.$AV");
  writeFileSync(save, readFileSync(save, "latin1").split("\r\n").slice(0, 20).join("\r\n"), "latin1");
  const linux = playOnLinux(directory, "\nn\nrestore\nbroken\nquit\ny\n");
  const refusal = linux.split("\n").find(line => line.includes("BROKEN.$AV"));
  const page = await openPage(context);
  await startDemo(page);
  await page.click("#saves-button");
  await page.setInputFiles("#save-files", save);
  await page.waitForFunction(() => document.getElementById("saves-list").textContent.includes("BROKEN.$AV"));
  await typeLine(page, "restore");
  await waitForPrompt(page, "CR to abort): ");
  await typeLine(page, "broken");
  await waitForPrompt(page);
  await command(page, "inventory");
  const log = (await logLines(page)).join("\n");
  check(refusal && log.includes(refusal), `the Linux player's line ${JSON.stringify(refusal)} is not on the page:\n` + log);
  check(!/INVENTORY\n\n[^]*jar/.test(log), "the damaged save changed the world:\n" + log);
});

test("an uploaded save replaces a kept one of the same name only when the player agrees", async context => {
  const directory = mkdtempSync(join(tmpdir(), "taleplay-web-"));
  writeFileSync(join(directory, "keep.$av"), "not a saved game\r\n");
  const page = await openPage(context);
  await startDemo(page);
  await typeLine(page, "save");
  await waitForPrompt(page, "CR to abort): ");
  await typeLine(page, "keep");
  await waitForPrompt(page);
  await page.click("#saves-button");
  const restore = async () => {
    await typeLine(page, "restore");
    await waitForPrompt(page, "CR to abort): ");
    await typeLine(page, "keep");
    await waitForPrompt(page);
    return (await logLines(page)).slice(-4).join("\n");
  };
  for (const agree of [false, true]) {
    page.once("dialog", dialog => (agree ? dialog.accept() : dialog.dismiss()));
    await page.setInputFiles("#save-files", join(directory, "keep.$av"));
    await page.waitForFunction(() => document.documentElement.dataset.storage === "stored");
    const answer = await restore();
    check(answer.includes("damaged") === agree, `${agree ? "replaced" : "kept"} save restored as:\n` + answer);
  }
});

test("SCRIPT prints to paper that the page offers as a download", async context => {
  const page = await openPage(context);
  await startDemo(page);
  for (const line of ["script", "look", "unscript"]) await command(page, line);
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#printer-button")]);
  const paper = readFileSync(await download.path(), "utf8");
  check(download.suggestedFilename() === "DEMO.PRN", "download named " + download.suggestedFilename());
  check(paper.includes("What Now? LOOK\n") && paper.includes("You stand in a muddy lane"),
        "the paper holds:\n" + paper);
});

test("on a phone's width the rows keep their lines and the screen scrolls sideways", async context => {
  const page = await openPage(context);
  await page.setViewportSize({ width: 360, height: 640 });
  await startDemo(page);
  await page.click("#view-button");  // the grid, where the page would show the narrow view
  await page.waitForFunction(() => !document.documentElement.classList.contains("narrow"));
  const shape = await page.evaluate(() => {
    const rows = [...document.querySelectorAll("#rows .row")].map(row => row.getBoundingClientRect().height);
    const frame = document.getElementById("frame");
    return { rows, wide: frame.scrollWidth > frame.clientWidth,
             cursor: document.getElementById("cursor").className };
  });
  check(shape.rows.every(height => Math.abs(height - shape.rows[0]) < 0.5), "rows of unequal height: " + shape.rows);
  check(shape.wide, "the screen does not scroll sideways");
  check(shape.cursor === "cursor block", "the prompt's cursor: " + shape.cursor);
});

addTests(test, {
  openPage, startDemo, command, typeLine, waitForPrompt, logLines, check, args, buildUploadGame, pickFiles,
  get site() { return site; },
});

// ---- The goals, measured and reported (never a pass or a fail) ----
async function measure(context) {
  const page = await openPage(context, "?seed=1");
  await page.waitForFunction(() => window.taleplayTimings && window.taleplayTimings.firstScreen !== null);
  const firstScreen = await page.evaluate(() => window.taleplayTimings.firstScreen);
  await page.close();
  const playing = await openPage(context);
  await startDemo(playing);
  for (const line of ["look", "n", "s", "inventory", "look", "n", "w", "e", "look", "score"]) {
    await command(playing, line);
  }
  const answers = (await playing.evaluate(() => window.taleplayTimings.answers)).sort((a, b) => a - b);
  const wasm = statSync(join(args.site, "taleplay.wasm")).size;
  console.log(`measured: first screen after ${firstScreen.toFixed(0)} ms; .wasm ${wasm} bytes;` +
              ` a command answered in ${answers[Math.floor(answers.length / 2)].toFixed(1)} ms` +
              ` (median of ${answers.length}, slowest ${answers[answers.length - 1].toFixed(1)} ms)`);
}

// ---- Running them ----
mkdirSync(args.artifacts, { recursive: true });
// The site, and a game of the tests' own beside it in lower-case names.
const fixtures = mkdtempSync(join(tmpdir(), "taleplay-web-site-"));
execFileSync(args.talebuild, [join(args.games, "loop.toml"), join(fixtures, "LOOP")]);
for (const name of readdirSync(fixtures)) renameSync(join(fixtures, name), join(fixtures, name.toLowerCase()));
const site = await serve(args.site, { "/fixtures/": fixtures });
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
                                        args: ["--no-sandbox", "--disable-dev-shm-usage"] });
let failed = 0;
// WEB_TESTS=PATTERN runs only the tests whose names match it.
const only = process.env.WEB_TESTS ? new RegExp(process.env.WEB_TESTS) : null;
for (const { name, body, ownContext } of tests.filter(({ name }) => !only || only.test(name))) {
  const context = ownContext ? null : await browser.newContext({ viewport: { width: 1280, height: 800 } });
  try {
    await body(ownContext ? browser : context);
    console.log("ok   " + name);
  } catch (error) {
    ++failed;
    console.log("FAIL " + name + "\n" + error.message);
  } finally {
    if (context) await context.close();
  }
}
try {
  const context = await browser.newContext();
  await measure(context);
  await context.close();
} catch (error) {
  console.log("measuring failed: " + error.message);
}
await browser.close();
site.server.close();
console.log(failed ? `${failed} of ${tests.length} web tests failed` : `all ${tests.length} web tests passed`);
process.exit(failed ? 1 : 0);
