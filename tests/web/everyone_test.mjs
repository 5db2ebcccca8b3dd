// The web player for every device and reader: the phone's narrow view and its
// touch keys, the status line told in the log, the scrollback, playing
// offline, faults named on the page, no failed request, no accessibility
// fault that axe-core finds. Added to web_test.mjs's list of tests.
import { readFileSync, readdirSync, statSync, truncateSync } from "node:fs";
import { createRequire } from "node:module";
import { join, resolve } from "node:path";
import { serve } from "./serve.mjs";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

async function axeViolations(page) {
  await page.addScriptTag({ content: axeSource });
  const result = await page.evaluate(() => window.axe.run(document));
  return result.violations.map(v => `${v.id}: ${v.nodes.map(node => node.target.join(" ")).join(", ")}`);
}

// Every visible element of the page that reaches past the window's right
// edge, and every piece of text smaller than 12 px.
const phoneFaults = page => page.evaluate(() => {
  const width = document.documentElement.clientWidth, faults = [];
  for (const element of document.body.querySelectorAll("*")) {
    const box = element.getBoundingClientRect();
    if (!box.width || !box.height || getComputedStyle(element).visibility === "hidden") continue;
    const name = element.id || element.className || element.tagName;
    if (box.right > width + 0.5) faults.push(`${name} reaches ${box.right.toFixed(0)} px`);
    const hasText = [...element.childNodes].some(node => node.nodeType === 3 && node.textContent.trim());
    const size = parseFloat(getComputedStyle(element).fontSize);
    if (hasText && size < 12) faults.push(`${name} has text of ${size} px`);
  }
  if (document.documentElement.scrollWidth > width) faults.push("the page scrolls sideways");
  return faults;
});

export function addTests(test, h) {
  const { openPage, startDemo, command, waitForPrompt, logLines, check, args } = h;

  test("at 390x844 the narrow view fits the phone and its touch keys walk and take", async browser => {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
    const page = await openPage(context);
    await waitForPrompt(page, "-- Hit <RETURN> to continue --");
    const mapHeight = () => page.$eval("#map-pane", pane => pane.getBoundingClientRect().height);
    const emptyMap = await mapHeight();
    check(emptyMap < 100, `the map pane takes ${emptyMap} px of the phone before the map has anything to show`);
    await startDemo(page);
    check(await page.evaluate(() => document.documentElement.classList.contains("narrow")), "not the narrow view");
    const faults = await phoneFaults(page);
    check(!faults.length, "on the phone:\n  " + faults.join("\n  "));
    const keys = await page.$$eval("#touch-keys button", buttons => buttons.filter(b => b.offsetWidth).length);
    check(keys >= 10, `${keys} touch keys`);
    for (const key of ["N", "W", "S", "GET"]) {
      await page.tap(`#touch-keys button:text-is("${key}")`);
      if (key !== "GET") await waitForPrompt(page);
    }
    await page.keyboard.type("jar");
    await page.tap('#touch-keys button[aria-label="Enter"]');
    await waitForPrompt(page);
    const log = (await logLines(page)).join("\n");
    check(log.includes("What Now? NORTH\n") && log.includes("What Now? SOUTH\n") &&
          log.includes("What Now? GET JAR\n\nYou are now carrying the glass jar."), "the touch keys gave:\n" + log);
    await page.waitForFunction(() => document.querySelectorAll("#map-pane .room").length > 1);
    await page.waitForFunction(small => document.getElementById("map-pane").getBoundingClientRect().height > small,
                               emptyMap + 100);
    const bar = await page.$eval("#status-bar", bar => bar.textContent);
    check(bar.startsWith("Boathouse") && bar.includes("Moves 4"), "the status bar: " + bar);
    await page.screenshot({ path: join(args.artifacts, "web-phone.png") });
    await context.close();
  }, { ownContext: true });

  test("the view button switches between the grid and flowing text and the game goes on", async context => {
    const page = await openPage(context);
    await startDemo(page);
    await command(page, "n");
    for (const narrow of [true, false]) {
      await page.click("#view-button");
      check(await page.evaluate(() => document.documentElement.classList.contains("narrow")) === narrow,
            "the view did not switch");
      await page.keyboard.press("F7");
      await waitForPrompt(page);
    }
    const log = (await logLines(page)).join("\n");
    check((log.match(/What Now\? INVENTORY/g) || []).length === 2, "the game did not go on:\n" + log);
  });

  test("the log tells the status line after a move and when asked", async context => {
    const page = await openPage(context);
    await startDemo(page);
    await command(page, "n");
    const told = () => page.$$eval("[role=log] .status", lines => lines.map(line => line.textContent));
    let lines = await told();
    check(/^Mill Yard\. Score \d+\. Moves 1\.$/.test(lines.at(-1)), "the log told: " + lines.join(" | "));
    await page.click("#status-button");
    await page.keyboard.press("Alt+s");
    lines = await told();
    check(lines.length >= 3 && lines.slice(-3).every(line => line === lines.at(-1)),
          "asked twice, the log told: " + lines.join(" | "));
  });

  test("after 30 commands the first can still be read above the screen", async context => {
    const page = await openPage(context);
    await startDemo(page);
    await command(page, "score");
    for (let n = 1; n < 30; ++n) await command(page, n % 2 ? "n" : "s");
    const main = () => page.evaluate(() => {
      const frame = document.querySelector("main");
      return { text: frame.innerText, top: frame.scrollTop, bottom: frame.scrollHeight - frame.clientHeight };
    });
    let region = await main();
    const rows = (await page.$$eval("#rows .row", rows => rows.map(row => row.textContent))).join("\n");
    check(!rows.includes("What Now? SCORE") && region.text.includes("What Now? SCORE"),
          "the first command is not in the scrollback");
    check(Math.abs(region.top - region.bottom) < 2, "the main region is not at the live screen");
    for (let n = 0; n < 5; ++n) await page.keyboard.press("Shift+PageUp");
    region = await main();
    check(region.top < region.bottom - 100, "Shift+PageUp did not scroll back");
    await page.keyboard.press("F8");
    await waitForPrompt(page);
    region = await main();
    check(Math.abs(region.top - region.bottom) < 2, "a key did not bring back the live screen");
  });

  test("after a first visit the page and the demo play offline", async browser => {
    const own = await serve(args.site);  // a site of its own, to be shut down
    const context = await browser.newContext();
    let page = await context.newPage();
    await page.goto(own.url + "?nodelay&seed=1");
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null || location.reload());
    await page.waitForFunction(() => document.documentElement.dataset.waiting === "key");
    own.server.closeAllConnections();
    own.server.close();
    await context.setOffline(true);
    await page.close();
    page = await context.newPage();
    page.on("pageerror", error => console.log("  page error: " + error.message));
    await page.goto(own.url + "?nodelay&seed=1");
    await startDemo(page);
    await command(page, "n");
    check((await logLines(page)).join("\n").includes("A yard of worn cobbles"), "the demo did not play offline");
    await context.close();
  }, { ownContext: true });

  test("loading the demo makes no request that fails and writes no error", async context => {
    const page = await context.newPage();
    const failures = [];
    page.on("requestfailed", request => failures.push("failed: " + request.url()));
    page.on("response", response => { if (response.status() >= 400) failures.push(response.status() + ": " + response.url()); });
    page.on("console", message => { if (message.type() === "error") failures.push("console: " + message.text()); });
    await page.goto(h.site.url + "?nodelay&seed=1");
    await startDemo(page);
    await command(page, "n");
    check(!failures.length, "during the load:\n  " + failures.join("\n  "));
  });

  test("a game given only its DA1 names the files that are missing", async context => {
    const directory = h.buildUploadGame();
    const page = await openPage(context);
    await page.waitForFunction(() => document.documentElement.dataset.game === "playing");
    await h.pickFiles(page, [join(directory, "Loop.Da1")]);
    await page.waitForFunction(() => document.documentElement.dataset.game === "ended" &&
                                     document.getElementById("game-name").textContent === "Loop");
    const message = await page.$eval("#message", message => message.textContent);
    check(message === "LOOP.DA2, LOOP.DA3, LOOP.DA4, LOOP.DA5 and LOOP.D$$ are missing; pick all files of one game.",
          "the page says: " + message);
  });

  test("a damaged file is named with the loader's fault", async context => {
    const directory = h.buildUploadGame();
    truncateSync(join(directory, "loop.da3"), 10);
    const page = await openPage(context);
    await page.waitForFunction(() => document.documentElement.dataset.game === "playing");
    await h.pickFiles(page, readdirSync(directory).map(name => join(directory, name)));
    await page.waitForFunction(() => document.documentElement.dataset.game === "ended" &&
                                     document.getElementById("game-name").textContent === "Loop");
    const message = await page.$eval("#message", message => message.textContent);
    check(/^The game cannot be played: LOOP\.DA3: .*records/i.test(message), "the page says: " + message);
  });

  test("a game opened from files is kept in the browser and plays again after a reload", async context => {
    const directory = h.buildUploadGame();
    let page = await openPage(context);
    await page.waitForFunction(() => document.documentElement.dataset.game === "playing");
    await h.pickFiles(page, readdirSync(directory).map(name => join(directory, name)));
    await page.waitForFunction(() => document.getElementById("game-name").textContent === "Loop");
    await waitForPrompt(page);
    await page.waitForFunction(() => document.documentElement.dataset.storage === "stored");
    await page.close();
    page = await openPage(context);
    await startDemo(page);
    await page.click("#saves-button");
    await page.click('#kept-list button:text-is("Play Loop")');
    await page.waitForFunction(() => document.getElementById("game-name").textContent === "Loop");
    await waitForPrompt(page);
    await command(page, "get lamp and north");
    const log = (await logLines(page)).join("\n");
    check(log.includes("A bare hall.") && log.includes("A damp cellar."), "the kept game did not play:\n" + log);
  });

  test("a page opened from the disk says how to serve it", async context => {
    const page = await context.newPage();
    await page.goto("file://" + resolve(args.site, "index.html"));
    const text = await page.textContent("body");
    check(text.includes("python3 -m http.server"), "the page from the disk says:\n" + text);
  });

  for (const [name, size] of [["wide", { width: 1280, height: 900 }], ["narrow", { width: 390, height: 844 }]]) {
    test(`axe-core finds nothing wrong with the ${name} page`, async browser => {
      const context = await browser.newContext({ viewport: size });
      const page = await openPage(context);
      await startDemo(page);
      await command(page, "n");
      await page.click("#saves-button");
      const violations = await axeViolations(page);
      check(!violations.length, "axe-core:\n  " + violations.join("\n  "));
      if (name === "wide") await page.screenshot({ path: join(args.artifacts, "web-wide.png") });
      await context.close();
    }, { ownContext: true });
  }

  test("the program's .wasm is under 450 KB", async () => {
    const bytes = statSync(join(args.site, "taleplay.wasm")).size;
    check(bytes < 450 * 1024, `taleplay.wasm has ${bytes} bytes`);
  }, { ownContext: true });
}
