// The web target in headless Chromium as on a phone (390 x 844 CSS pixels, touch): the page loads
// without console errors, the first frame shows the dogfight, a touch drag turns the view, the
// browser's language is the game's, the bot wins level 1, the level counter lands in local storage
// and a reload starts level 2.
//   node tests/web/browser-test.mjs URL SHOTS-FOLDER
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

const [base, shots] = process.argv.slice(2);
if (!base || !shots) {
  console.error('usage: node tests/web/browser-test.mjs URL SHOTS-FOLDER');
  process.exit(2);
}
mkdirSync(shots, { recursive: true });

const phone = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, locale: 'en-US' };
let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
}

// A page of the game with its console errors and trace events (the trace goes to the console).
async function openGame(context, query) {
  const page = await context.newPage();
  const game = { page, errors: [], events: [], bytes: 0 };
  page.on('console', message => {
    const text = message.text();
    if (message.type() === 'error') game.errors.push(text);
    if (text.startsWith('{"t":')) game.events.push(JSON.parse(text));
  });
  page.on('pageerror', error => game.errors.push(error.message));
  page.on('response', async response => {
    const body = await response.body().catch(() => null);
    if (body) game.bytes += body.length;
  });
  await page.goto(base + query, { waitUntil: 'domcontentloaded' });
  game.loadingShown = await page.evaluate(() => document.getElementById('loading') !== null);
  await page.waitForFunction(() => window.aircombat?.firstFrameMs != null, null, { timeout: 60000 });
  return game;
}

async function waitForEvent(game, test, timeout) {
  const end = Date.now() + timeout;
  for (;;) {
    const found = game.events.find(test);
    if (found) return found;
    if (Date.now() > end) return null;
    await game.page.waitForTimeout(100);
  }
}

// What the screenshot shows, read back in the page: the number of distinct colours on a grid, and
// per row of the middle column the brightness (to find the horizon).
async function look(page, file) {
  const png = await page.screenshot({ path: join(shots, file) });
  return page.evaluate(async data => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const colours = new Set();
    for (let y = 0; y < image.height; y += 8) {
      for (let x = 0; x < image.width; x += 8) {
        const i = (y * image.width + x) * 4;
        colours.add((pixels[i] >> 3) << 10 | (pixels[i + 1] >> 3) << 5 | pixels[i + 2] >> 3);
      }
    }
    const column = [];
    const x = Math.floor(image.width / 2);
    for (let y = 0; y < image.height; y++) {
      const i = (y * image.width + x) * 4;
      column.push(pixels[i] + pixels[i + 1] + pixels[i + 2]);
    }
    return { colours: colours.size, column };
  }, png.toString('base64'));
}

// The row of the sharpest brightness step in the sky-and-sea part of the view (the horizon).
function horizon(column) {
  let best = 0;
  let row = 0;
  for (let y = Math.floor(column.length * 0.3); y < Math.floor(column.length * 0.84); y++) {
    const step = Math.abs(column[y + 2] - column[y - 2]);
    if (step > best) {
      best = step;
      row = y;
    }
  }
  return row;
}

async function drag(page, from, to) {
  const session = await page.context().newCDPSession(page);
  const point = p => [{ x: p.x, y: p.y, id: 1 }];
  await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
  for (let step = 1; step <= 12; step++) {
    const at = { x: from.x + (to.x - from.x) * step / 12, y: from.y + (to.y - from.y) * step / 12 };
    await session.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(at) });
    await page.waitForTimeout(50);
  }
  await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

function levelCounter(storage) {
  try {
    const entry = JSON.parse(storage).entries.find(candidate => candidate.key === 'HCLevel');
    return entry ? entry.int : null;
  } catch {
    return null;
  }
}

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox'],
});
try {
  // A high-density phone: the canvas has a pixel per device pixel; the dogfight shows; a drag aims.
  {
    const context = await browser.newContext({ ...phone, deviceScaleFactor: 3 });
    const game = await openGame(context, '?trace=-');
    check(game.loadingShown, 'a loading indicator shows until the first frame');
    check(await game.page.evaluate(() => document.getElementById('loading') === null), 'the first frame drops it');
    const firstFrame = await game.page.evaluate(() => window.aircombat.firstFrameMs);
    const size = await game.page.evaluate(() => [canvas.width, canvas.height]);
    check(size[0] === 1170 && size[1] === 2532, `the canvas has the screen's device pixels (${size.join(' x ')})`);
    check(await waitForEvent(game, e => e.event === 'level_instantiated', 30000), 'the level starts');
    await game.page.waitForTimeout(1500);
    const before = await look(game.page, 'dogfight.png');
    check(before.colours > 20, `the dogfight view is not blank (${before.colours} colours)`);
    await drag(game.page, { x: 195, y: 420 }, { x: 255, y: 620 });
    check(await waitForEvent(game, e => e.event === 'hand_prompt_stopped', 10000), 'the drag reaches the aiming');
    // The view turns over the next frames; a slow machine may need a while to draw them.
    let moved = 0;
    for (const end = Date.now() + 15000; Math.abs(moved) <= 20 && Date.now() < end;) {
      await game.page.waitForTimeout(500);
      const after = await look(game.page, 'dogfight-after-drag.png');
      moved = horizon(after.column) - horizon(before.column);
    }
    check(Math.abs(moved) > 20, `the drag turns the view (the horizon moved ${moved} pixels)`);
    // Turned to landscape and back: the canvas follows with the device pixels.
    // The canvas follows on the next frame; a software-rendered frame this size can take a while.
    await game.page.setViewportSize({ width: 844, height: 390 });
    await game.page.waitForFunction(() => canvas.width === 2532 && canvas.height === 1170, null, { timeout: 15000 })
      .catch(() => {});
    const turned = await game.page.evaluate(() => [canvas.width, canvas.height]);
    check(turned[0] === 2532 && turned[1] === 1170, `a rotation resizes the canvas (${turned.join(' x ')})`);
    await game.page.setViewportSize(phone.viewport);
    await game.page.waitForFunction(() => canvas.width === 1170 && canvas.height === 2532, null, { timeout: 15000 })
      .catch(() => {});
    await game.page.touchscreen.tap(195, 300);
    await game.page.waitForTimeout(500);
    check((await game.page.evaluate(() => window.aircombat.audioState())).includes('running'),
          'sound runs after the first touch');
    check(game.errors.length === 0, `no console errors (${game.errors.join(' | ')})`);
    console.log(`first frame ${Math.round(firstFrame)} ms after the page started loading; ` +
                `download ${(game.bytes / 1048576).toFixed(2)} MB`);
    await context.close();
  }

  // The game's language is the browser's: Turkish in a Turkish browser, English in an English one.
  for (const [locale, language] of [['tr-TR', 1], ['en-US', 0]]) {
    const context = await browser.newContext({ ...phone, locale, deviceScaleFactor: 1 });
    const game = await openGame(context, '?trace=-');
    const chosen = await waitForEvent(game, e => e.event === 'pref_set' && e.key === 'LANGUAGE', 30000);
    check(chosen && chosen.value === language, `a ${locale} browser plays in language ${chosen ? chosen.value : 'none'}`);
    if (locale === 'tr-TR') {
      await waitForEvent(game, e => e.event === 'level_instantiated', 30000);
      await game.page.waitForTimeout(1500);
      await look(game.page, 'dogfight-tr.png');
    }
    check(game.errors.length === 0, `no console errors (${game.errors.join(' | ')})`);
    await context.close();
  }

  // The bot plays level 1 (fixed steps, so the run repeats), the counter is saved in local storage,
  // and a reload of the page starts level 2.
  {
    const context = await browser.newContext({ ...phone, deviceScaleFactor: 1 });
    const game = await openGame(context, '?trace=-&autoplay&fixed-step&fps=20');
    const level = await waitForEvent(game, e => e.event === 'level_instantiated', 30000);
    check(level && level.level === 0, 'a fresh browser starts level 1');
    const outcome = await waitForEvent(game, e => e.event === 'win' || e.event === 'lose', 600000);
    check(outcome && outcome.event === 'win', `the bot wins level 1 (${outcome ? outcome.event : 'no outcome'})`);
    // Shortly after it shows, well before the bot presses its button (1.5 s of game time later).
    await waitForEvent(game, e => e.event === 'win_screen_shown', 30000);
    await game.page.waitForTimeout(300);
    await look(game.page, 'win.png');
    let counter = null;
    for (const end = Date.now() + 120000; Date.now() < end && counter !== 1;) {
      await game.page.waitForTimeout(250);
      counter = levelCounter(await game.page.evaluate(() => localStorage.getItem('aircombat/prefs.json')));
    }
    check(counter === 1, `the level counter in local storage is 1 (${counter})`);
    check(game.errors.length === 0, `no console errors (${game.errors.join(' | ')})`);
    await game.page.close();

    const again = await openGame(context, '?trace=-');
    const next = await waitForEvent(again, e => e.event === 'level_instantiated', 30000);
    check(next && next.level === 1, `after a reload the game starts level 2 (${next ? next.name : 'none'})`);
    await again.page.waitForTimeout(1500);
    await look(again.page, 'level2.png');
    check(again.errors.length === 0, `no console errors after the reload (${again.errors.join(' | ')})`);
    await context.close();
  }
} finally {
  await browser.close();
}
console.log(failures === 0 ? 'browser test passed' : `browser test: ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
