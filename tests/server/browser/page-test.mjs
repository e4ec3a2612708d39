// The parents' page in the distribution's Chromium, driven by playwright-core: at 390 and
// 1280 px wide nothing overflows, the chart is drawn, no console error; the delete button (with
// its confirmation, script off) removes the child's data.
//
//   node page-test.mjs SERVER_PROGRAM [SCREENSHOT_FOLDER]
//
// Everything talks to 127.0.0.1 only; Chromium resolves no other name.

import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { chromium } from 'playwright-core';

const CHROMIUM = '/usr/bin/chromium';
const [program, screenshots] = process.argv.slice(2);
const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); };

function fail(message) {
  console.error(`page test: ${message}`);
  process.exit(1);
}
if (!program || !existsSync(program)) fail(`no server program at ${program}`);
if (!existsSync(CHROMIUM)) fail(`${CHROMIUM} is missing (the Debian package chromium; tools/setup.sh installs it)`);

const folder = mkdtempSync(join(tmpdir(), 'learnapp-page-'));
const server = spawn(program, ['--listen', '127.0.0.1:0', '--database', `sqlite:${folder}/server.db`,
  '--rate-limit', '0', '--settings-out', `${folder}/app-settings.txt`], { stdio: ['ignore', 'pipe', 'inherit'] });
const timer = setTimeout(() => { server.kill('SIGKILL'); fail('timed out'); }, 60000);

// SIGKILL: on SIGTERM the server lets its keep-alive connections run out first (node's fetch
// holds them up to the 30 s the server allows), and how it stops is not what this test checks.
async function cleanUp() {
  clearTimeout(timer);
  if (server.exitCode === null && server.signalCode === null) {
    const exited = new Promise((resolve) => server.once('exit', resolve));
    server.kill('SIGKILL');
    await exited;
  }
  rmSync(folder, { recursive: true, force: true });
}

const base = await new Promise((resolve, reject) => {
  createInterface({ input: server.stdout }).once('line', (line) => {
    const match = line.match(/http:\/\/127\.0\.0\.1:\d+/);
    match ? resolve(match[0]) : reject(new Error(`the server did not start: ${line}`));
  });
  server.once('exit', (code) => reject(new Error(`the server ended with ${code}`)));
});

// A UUIDv7 for a time: 48 bits of milliseconds, version 7, variant 10.
let counter = 0;
function eventId(millis) {
  const hex = millis.toString(16).padStart(12, '0');
  const tail = (++counter).toString(16).padStart(15, '0');
  return `${hex.slice(0, 8)}-${hex.slice(8)}-7${tail.slice(0, 3)}-8${tail.slice(3, 6)}-${tail.slice(6).padStart(12, '0')}`;
}

const id = 'a1b2c3d4e5f60718293a4b5c6d7e8f9012345678';
async function post(game, fields) {
  const response = await fetch(`${base}/?id=${id}&setLng=en&game_id=${game}`, {
    method: 'POST', headers: { 'Content-Type': 'application/x-www-form-urlencoded' },
    body: new URLSearchParams(fields).toString(),
  });
  if (response.status !== 200) throw new Error(`post answered ${response.status}: ${await response.text()}`);
}

// Three weeks of play on both games, with task names that are long or look like markup.
const day = 86400000;
const now = Date.now();
const kinds = ['CompareTask', 'CountObjectTask', 'CalculationTask', 'MiniGameTask1', "<b>Quoted 'kind'</b>",
  'AVeryLongTaskKindNameWithoutAnySpaceInItAtAllToTestWrappingX'];
for (let d = 20; d >= 0; d -= 1) {
  const at = now - d * day;
  await post('math', { task: 'GameLaunched', date: '1', measure: '1', event_id: eventId(at) });
  for (let i = 0; i < 3 + (d % 5); i += 1) {
    await post('math', { task: kinds[(d + i) % kinds.length], action: 'Finished', label: i % 3 ? 'success' : 'failure',
      date: '1', measure: '0', level: '0', event_id: eventId(at + i) });
  }
  await post('math', { task: 'TotalTime', date: '1', measure: String(60 + d * 10), event_id: eventId(at + 50) });
  if (d % 3 === 0) {
    await post('letters', { task: 'WhichLetterTask', action: 'Finished', label: 'success', date: '1', measure: '0',
      level: '0', event_id: eventId(at + 60) });
  }
}

const root = process.getuid && process.getuid() === 0;
const profile = mkdtempSync(join(tmpdir(), 'learnapp-chromium-'));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: CHROMIUM,
  headless: true,
  chromiumSandbox: !root,  // --no-sandbox only as root
  javaScriptEnabled: false,  // the page works without script
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'],
});

try {
  for (const [width, height] of [[390, 844], [1280, 800]]) {
    const page = await context.newPage();
    await page.setViewportSize({ width, height });
    const errors = [];
    page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
    page.on('pageerror', (error) => errors.push(String(error)));
    const response = await page.goto(`${base}/?id=${id}&setLng=en&game_id=math`);
    check(response.status() === 200, `${width}px: the page answered ${response.status()}`);
    const layout = await page.evaluate(() => {
      const viewport = document.documentElement.clientWidth;
      const over = [];
      for (const element of document.querySelectorAll('body *')) {
        const box = element.getBoundingClientRect();
        if (box.width > 0 && (box.right > viewport + 0.5 || box.left < -0.5)) over.push(`${element.tagName}.${element.className.baseVal ?? element.className}`);
      }
      const chart = document.querySelector('svg.day-chart');
      const bars = chart ? [...chart.querySelectorAll('rect.right, rect.wrong')] : [];
      const chartBox = chart ? chart.getBoundingClientRect() : { width: 0, height: 0 };
      return {
        viewport, scrollWidth: document.documentElement.scrollWidth, over,
        charts: document.querySelectorAll('svg.day-chart').length,
        drawnBars: bars.filter((bar) => bar.getBoundingClientRect().height > 0).length,
        chartWidth: chartBox.width, chartHeight: chartBox.height,
        styled: getComputedStyle(document.querySelector('main')).maxWidth,
        tasks: [...document.querySelectorAll('td.task')].map((cell) => cell.textContent),
      };
    });
    check(layout.scrollWidth <= layout.viewport, `${width}px: the page is ${layout.scrollWidth}px wide`);
    check(layout.over.length === 0, `${width}px: outside the screen: ${layout.over.slice(0, 5).join(', ')}`);
    check(layout.charts === 2, `${width}px: ${layout.charts} charts, expected one per game`);
    check(layout.drawnBars >= 21, `${width}px: only ${layout.drawnBars} bars drawn`);
    check(layout.chartWidth > 200 && layout.chartHeight > 60, `${width}px: the chart is ${layout.chartWidth}x${layout.chartHeight}`);
    check(layout.styled === '880px', `${width}px: the style sheet was not applied (${layout.styled})`);
    check(layout.tasks.includes("<b>Quoted 'kind'</b>"), `${width}px: the quoted kind is not shown as text`);
    check(errors.length === 0, `${width}px: console errors: ${errors.join(' | ')}`);
    if (screenshots) await page.screenshot({ path: join(screenshots, `parents-page-${width}.png`), fullPage: true });
    await page.close();
  }

  // Delete: the button asks first, then the data goes, and the page says so.
  const page = await context.newPage();
  await page.setViewportSize({ width: 390, height: 844 });
  await page.goto(`${base}/?id=${id}&setLng=fi&game_id=math`);
  await page.click('form.delete button');
  await page.waitForURL(`${base}/delete`);
  check((await page.textContent('h1')).includes('Poistetaanko'), 'no confirmation was asked');
  const before = await (await fetch(`${base}/api/progress?id=${id}&game_id=math`)).json();
  check(before.days.length === 21, `before the confirmation ${before.days.length} days, expected 21`);
  if (screenshots) await page.screenshot({ path: join(screenshots, 'parents-page-confirm-390.png') });
  await page.click('button.danger');
  await page.waitForURL(/deleted=1/);
  check((await page.textContent('.notice')).includes('Tiedot poistettiin'), 'no notice after deleting');
  check(await page.isVisible('section.empty'), 'the page still shows play after deleting');
  for (const game of ['math', 'letters']) {
    const after = await (await fetch(`${base}/api/progress?id=${id}&game_id=${game}`)).json();
    check(after.days.length === 0 && Object.keys(after.tasks).length === 0, `${game}: data left after deleting`);
  }
} catch (error) {
  failures.push(String(error));
} finally {
  await context.close();
  rmSync(profile, { recursive: true, force: true });
  await cleanUp();
}

if (failures.length) {
  for (const failure of failures) console.error(`page test: ${failure}`);
  process.exit(1);
}
console.log('page test: passed at 390 and 1280 px, delete removed the data');
