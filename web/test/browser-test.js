// Plays the browser build in chromium as a phone would (390x844 CSS pixels at pixel ratio 3, touch):
// the garage loads, a language is chosen, a tap starts a drive, a finger draws a stroke and the car
// drives on, coins are counted, and (once the player has paused and switched away and back) a reload
// and a closed tab keep the coins and the language. Writes a screenshot of each step and the figures it
// measured.
// Usage: node browser-test.js URL OUT_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [url, outDir] = process.argv.slice(2);
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const userAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36';
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

const results = [];
function check(name, ok, detail) {
  results.push({ name, ok });
  console.log(`${ok ? 'PASS' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
  return ok;
}

// The game's probe (engine/web/BrowserProbe.cpp), called in the page once the runtime runs.
async function probe(page, fn, ...args) {
  return page.evaluate((fn, args) => {
    if (typeof Module === 'undefined' || !Module.calledRun) return '';
    const types = args.map(a => (typeof a === 'number' ? 'number' : 'string'));
    const answer = Module.ccall(fn, 'number', types, args);
    return fn === 'velmora_pref_int' ? String(answer) : UTF8ToString(answer);
  }, fn, args);
}
const numbers = text => (text ? text.split(' ').map(Number) : null);
const scene = page => probe(page, 'velmora_scene');
// The coins the counter on the screen shows (garage and drive alike).
const coins = async page => Number(await probe(page, 'velmora_ui_text', 'CoinText'));
const storedCoins = async page => Number(await probe(page, 'velmora_pref_int', 1, 'Inventory_Coin'));
const language = page => probe(page, 'velmora_pref_string', 1, 'SelectedLanguage');

// A named element's rectangle in CSS pixels.
async function rect(page, name) {
  const r = numbers(await probe(page, 'velmora_ui_rect', name));
  if (!r) throw new Error(`no element ${name} on the screen`);
  const d = phone.deviceScaleFactor;
  return { x: r[0] / d, y: r[1] / d, w: r[2] / d, h: r[3] / d };
}
async function tap(page, name) {
  const r = await rect(page, name);
  await page.touchscreen.tap(r.x + r.w / 2, r.y + r.h / 2);
}
async function waitFor(what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}
const waitForScene = (page, name, seconds = 30) => waitFor(`scene ${name}`, async () => (await scene(page)) === name, seconds);
// The page's storage has taken every sync asked for.
const waitForStorage = page => waitFor('storage sync', () => page.evaluate(() => Module.velmoraStorageIdle()), 10);

let shot = 0;
async function screenshot(page, name) {
  const file = path.join(outDir, `${String(++shot).padStart(2, '0')}-${name}.png`);
  await page.screenshot({ path: file });
  console.log(`screenshot ${file}`);
}

// Milliseconds from the page's navigation to the garage's first frame (the first that takes input).
async function waitForGarage(page) {
  const ready = await page.evaluate(() => new Promise(resolve => {
    const frame = () => {
      const inGarage = typeof Module !== 'undefined' && Module.calledRun &&
        UTF8ToString(Module._velmora_scene()) === 'CarSelection';
      if (inGarage) resolve(performance.now()); else requestAnimationFrame(frame);
    };
    frame();
  }));
  await sleep(500);  // let its opening tweens settle for the picture
  return ready;
}

// Opens the game in a new tab; answers the tab and when the garage was ready.
async function openGame(browser) {
  const page = await browser.newPage();
  await page.emulate({ viewport: phone, userAgent });
  page.on('console', m => { if (/error|warn/i.test(m.type()) && !/GL Driver|ScriptProcessor/.test(m.text())) console.log(`page: ${m.text()}`); });
  page.on('pageerror', e => console.log(`page error: ${e.message}`));
  await page.goto(url);
  return { page, ready: await waitForGarage(page) };
}

// The player switches to another tab and back: the game, hidden, saves (as a phone's app sent to the
// background does) and its data reaches the page's storage.
async function switchAwayAndBack(browser, page) {
  const other = await browser.newPage();
  await other.bringToFront();
  await waitFor('the game hidden', () => page.evaluate(() => document.visibilityState === 'hidden'), 5);
  await waitForStorage(page);
  await other.close();
  await page.bringToFront();
}

// Frames the page shows per second over `seconds`, counted with the browser's own animation frames (the
// game's loop runs on them).
function frameRate(page, seconds) {
  return page.evaluate(ms => new Promise(resolve => {
    let frames = 0;
    const start = performance.now();
    const count = now => {
      frames++;
      if (now - start < ms) requestAnimationFrame(count); else resolve(frames * 1000 / (now - start));
    };
    requestAnimationFrame(count);
  }), seconds * 1000);
}

// A finger stroke from `from` to `to` (CSS pixels) in `steps` moves; `whileHeld` runs before it lifts.
async function stroke(page, from, to, steps, whileHeld) {
  await page.touchscreen.touchStart(from.x, from.y);
  for (let i = 1; i <= steps; i++) {
    await page.touchscreen.touchMove(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
    await sleep(30);
  }
  await sleep(100);
  if (whileHeld) await whileHeld();
  await page.touchscreen.touchEnd();
}

async function run() {
  fs.mkdirSync(outDir, { recursive: true });
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           '--ignore-gpu-blocklist', '--autoplay-policy=user-gesture-required'],
  });
  const figures = {};
  try {
    let { page, ready } = await openGame(browser);
    figures.firstInteractiveFrameMs = Math.round(ready);
    check('loads to the garage', (await scene(page)) === 'CarSelection', `first interactive frame at ${Math.round(ready)} ms`);
    const canvasSize = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    check('canvas at the device pixel density', canvasSize[0] === 1170 && canvasSize[1] === 2532, canvasSize.join('x'));
    await screenshot(page, 'garage');
    const home = await page.evaluate(async () => {
      const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
      const icons = await Promise.all(manifest.icons.map(async i => (await fetch(i.src)).ok));
      return { name: manifest.name, orientation: manifest.orientation, icons: icons.length, allFound: icons.every(Boolean) };
    });
    check('an app manifest and icons for the home screen', home.name === 'Velmora' && home.allFound && home.icons > 0,
          JSON.stringify(home));

    // A phone turned on its side, then back: the canvas follows at the same density.
    await page.setViewport({ ...phone, width: phone.height, height: phone.width });
    await sleep(500);
    const turned = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    const hint = () => page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
    const hintTurned = await hint();
    await screenshot(page, 'garage-landscape');
    await page.setViewport(phone);
    await sleep(500);
    const back = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    check('the canvas follows a turned phone', turned[0] === 2532 && turned[1] === 1170 && back[0] === 1170 && back[1] === 2532,
          `${turned.join('x')}, back ${back.join('x')}`);
    check('a phone on its side is asked to turn upright', hintTurned && !(await hint()));

    // Headless chromium starts sound without waiting for a gesture; a phone's browser holds it back as
    // suspended until one comes, which is what the page is made for: so hold it back here too.
    const audioBefore = await page.evaluate(async () => {
      if (!Module.SDL2 || !Module.SDL2.audioContext) return 'none';
      await Module.SDL2.audioContext.suspend();
      return Module.SDL2.audioContext.state;
    });
    await tap(page, 'SettingsButton');
    const audioAfter = await waitFor('sound', () => page.evaluate(() => {
      const state = Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none';
      return state === 'running' ? state : '';
    }), 3).catch(() => 'not running');
    check('sound starts with the first touch', audioAfter === 'running', `${audioBefore} -> ${audioAfter}`);
    await waitFor('settings', () => probe(page, 'velmora_ui_rect', 'LanguageButton'), 5);
    await sleep(400);
    await tap(page, 'LanguageButton');
    await waitFor('languages', () => probe(page, 'velmora_ui_rect', 'Language_German'), 5);
    await sleep(400);
    await tap(page, 'Language_German');
    await sleep(600);
    check('a tapped language is selected', (await language(page)) === 'German', await language(page));
    if (await probe(page, 'velmora_ui_rect', 'CloseButton')) { await tap(page, 'CloseButton'); await sleep(600); }
    await screenshot(page, 'garage-german');

    const coinsBefore = await coins(page);
    await tap(page, 'PlayButton');
    await waitFor('the game-mode pop-up', () => probe(page, 'velmora_ui_rect', 'LevelsButton'), 5);
    await sleep(600);
    await tap(page, 'LevelsButton');
    await waitForScene(page, 'MapSelection', 10);
    await sleep(400);
    await tap(page, 'PlayButton');
    await waitForScene(page, 'GameScene', 10);
    check('a tap starts a drive', true);
    await sleep(1500);
    await screenshot(page, 'drive-start');

    const carAt = async () => numbers(await probe(page, 'velmora_tagged_position', 'Car'));
    const startCar = await carAt();
    const d = phone.deviceScaleFactor;
    const from = { x: startCar[2] / d + 50, y: startCar[3] / d + 40 };  // starts under the road: the car rolls onto it
    const to = { x: phone.width - 10, y: from.y - 25 };
    let lineAtFinger = null;
    await stroke(page, from, to, 25, async () => {
      lineAtFinger = numbers(await probe(page, 'velmora_line', 'Line'));
      await screenshot(page, 'stroke');
    });
    const still = await page.evaluate(() => ({ scrollY: window.scrollY, scrollX: window.scrollX, zoom: visualViewport.scale }));
    check('drawing neither scrolls nor zooms the page', still.scrollX === 0 && still.scrollY === 0 && still.zoom === 1,
          JSON.stringify(still));
    const gap = lineAtFinger ? Math.hypot(lineAtFinger[1] / d - to.x, lineAtFinger[2] / d - to.y) : Infinity;
    check('a drawn stroke appears under the finger', lineAtFinger && lineAtFinger[0] >= 2 && gap < 40,
          lineAtFinger ? `${lineAtFinger[0]} points, the last ${gap.toFixed(1)} px from the finger` : 'no line');

    await sleep(800);
    await screenshot(page, 'driving');
    figures.driveFramesPerSecond = Number((await frameRate(page, 5)).toFixed(1));
    const movedCar = await carAt();
    check('the car drives on', movedCar && movedCar[0] - startCar[0] > 3,
          `from x ${startCar[0].toFixed(2)} to ${movedCar[0].toFixed(2)} in the world; ${figures.driveFramesPerSecond} frames/s`);
    const coinsAfter = await waitFor('coins', async () => ((await coins(page)) > coinsBefore ? coins(page) : 0), 25)
      .catch(() => coins(page));
    check('coins are counted', coinsAfter > coinsBefore, `${coinsBefore} -> ${coinsAfter}`);
    await screenshot(page, 'coins');

    // Paused, the drive stands still (no coin comes in meanwhile); switched away, the game saves.
    await tap(page, 'PauseButton');
    await sleep(600);
    await switchAwayAndBack(browser, page);
    const saved = await storedCoins(page);
    check('the coins are saved when the page is hidden', saved === (await coins(page)) && saved > coinsBefore, `${saved}`);
    await page.reload();
    await waitForGarage(page);
    check('a reload keeps the coins', (await coins(page)) === saved && (await storedCoins(page)) === saved, `${await coins(page)}`);
    check('a reload keeps the language', (await language(page)) === 'German', await language(page));
    await screenshot(page, 'after-reload');

    await waitForStorage(page);
    await page.close();  // the same profile, a new tab: only the stored data carries over
    ({ page } = await openGame(browser));
    check('a closed tab keeps the coins and the language',
          (await coins(page)) === saved && (await language(page)) === 'German',
          `${await coins(page)}, ${await language(page)}`);
    await page.close();
  } catch (error) {
    check('the run completes', false, error.message);
  } finally {
    await browser.close();
  }
  fs.writeFileSync(path.join(outDir, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  console.log(`figures: ${JSON.stringify(figures)}`);
  const failed = results.filter(r => !r.ok).length;
  console.log(`${results.length - failed} passed, ${failed} failed`);
  process.exitCode = failed ? 1 : 0;
}

run();
