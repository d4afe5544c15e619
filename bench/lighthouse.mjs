// Lighthouse's performance, accessibility, best-practice and SEO audits of the site, in Debian's
// Chromium: its mobile profile (a phone, the processor 4 times slower, a slow 4G network, both
// simulated) and its desktop profile. The site is served as docs/browser.md recommends: each file's
// .br or .gz copy to a browser that takes it, every file revalidated (Cache-Control: no-cache, with
// its Last-Modified); with --plain as a plain static server sends it, uncompressed and without
// cache headers. Prints the median of each
// figure over the runs, and its range.
//
//   node bench/lighthouse.mjs [--runs N] [--plain] [mobile|desktop …]    (the site of
//                                                                          scripts/web --build)
//   VELMORAT_SITE=FOLDER node bench/lighthouse.mjs …                      another site
//
// Lighthouse (npm, pinned in bench/lighthouse/package.json) is installed into
// bench/lighthouse/node_modules/ on the first run: the browser tests do not need it.
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const PACKAGES = fileURLToPath(new URL('./lighthouse/', import.meta.url));
const SITE = normalize((process.env.VELMORAT_SITE ?? fileURLToPath(new URL('../build-web/site/', import.meta.url))) + sep);
const TYPES = JSON.parse(readFileSync(new URL('../web/mime-types.json', import.meta.url), 'utf8'));
const CHROMIUM = process.env.VELMORAT_CHROMIUM || '/usr/bin/chromium';

const args = process.argv.slice(2);
let runs = 3;
let plain = false;
const profiles = [];
for (let i = 0; i < args.length; ++i) {
  if (args[i] === '--runs' && Number(args[i + 1]) > 0) runs = Number(args[++i]);
  else if (args[i] === '--plain') plain = true;
  else if (args[i] === 'mobile' || args[i] === 'desktop') profiles.push(args[i]);
  else {
    console.error('usage: node bench/lighthouse.mjs [--runs N] [--plain] [mobile|desktop …]');
    process.exit(2);
  }
}
if (profiles.length === 0) profiles.push('mobile', 'desktop');
if (!existsSync(join(SITE, 'index.html'))) {
  console.error(`lighthouse: no site in ${SITE}: build it with scripts/web --build`);
  process.exit(1);
}

// npm ci when the packages are missing or were installed from another lock file.
function installLighthouse() {
  const lock = join(PACKAGES, 'package-lock.json');
  const installed = join(PACKAGES, 'node_modules', '.velmorat-package-lock.json');
  if (existsSync(installed) && readFileSync(installed, 'utf8') === readFileSync(lock, 'utf8')) return;
  execFileSync('npm', ['ci', '--no-audit', '--no-fund'], { cwd: PACKAGES, stdio: ['ignore', process.stderr, 'inherit'] });
  execFileSync('cp', [lock, installed]);
}

// The site as a web server sends it that follows docs/browser.md (or a plain one).
function serve() {
  const server = createServer((request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    const file = normalize(join(SITE, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(SITE) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const headers = { 'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream' };
    let body = file;
    if (!plain) {
      headers['Cache-Control'] = 'no-cache';
      headers['Last-Modified'] = statSync(file).mtime.toUTCString();
      headers.Vary = 'Accept-Encoding';
      const accepted = request.headers['accept-encoding'] ?? '';
      if (/\bbr\b/.test(accepted) && existsSync(file + '.br')) {
        body = file + '.br';
        headers['Content-Encoding'] = 'br';
      } else if (/\bgzip\b/.test(accepted) && existsSync(file + '.gz')) {
        body = file + '.gz';
        headers['Content-Encoding'] = 'gzip';
      }
    }
    response.writeHead(200, headers).end(readFileSync(body));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

installLighthouse();
const { default: lighthouse } = await import(join(PACKAGES, 'node_modules/lighthouse/core/index.js'));
const { default: desktopConfig } = await import(join(PACKAGES, 'node_modules/lighthouse/core/config/desktop-config.js'));
const chromeLauncher = await import(join(PACKAGES, 'node_modules/chrome-launcher/dist/index.js'));

const server = await serve();
const url = `http://127.0.0.1:${server.address().port}/`;
const flags = ['--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
if (process.getuid?.() === 0) flags.push('--no-sandbox');

const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo'];
const METRICS = {
  'first-contentful-paint': 'first contentful paint, ms',
  'largest-contentful-paint': 'largest contentful paint, ms',
  'total-blocking-time': 'total blocking time, ms',
  'speed-index': 'speed index, ms',
  'cumulative-layout-shift': 'cumulative layout shift',
  interactive: 'time to interactive, ms',
};
const columns = {};
try {
  for (const profile of profiles) {
    const figures = {};
    const add = (name, value) => (figures[name] ??= []).push(value);
    for (let run = 0; run < runs; ++run) {
      // A new browser each run: nothing of the site in any cache.
      const chrome = await chromeLauncher.launch({ chromePath: CHROMIUM, chromeFlags: flags });
      try {
        const result = await lighthouse(url, { port: chrome.port, output: 'json', logLevel: 'error', onlyCategories: CATEGORIES },
          profile === 'desktop' ? desktopConfig : undefined);
        const { categories, audits } = result.lhr;
        for (const category of CATEGORIES) add(category, Math.round(categories[category].score * 100));
        for (const [audit, name] of Object.entries(METRICS)) add(name, audits[audit].numericValue);
        // The audits that count towards a score and did not pass.
        for (const category of CATEGORIES) {
          for (const { id, weight } of categories[category].auditRefs) {
            if (weight > 0 && audits[id].score !== null && audits[id].score < 1 && audits[id].scoreDisplayMode === 'binary') {
              console.error(`${profile}, run ${run + 1}: ${category}: not passed: ${id} (${audits[id].title})`);
            }
          }
        }
      } finally {
        await chrome.kill();
      }
    }
    columns[profile] = Object.fromEntries(Object.entries(figures).map(([name, values]) =>
      [name, { median: median(values), low: Math.min(...values), high: Math.max(...values) }]));
  }
} finally {
  server.close();
}

const number = (name, value) => (name.endsWith('ms') ? Math.round(value) : name.includes('shift') ? value.toFixed(3) : value);
const cell = (name, { median: middle, low, high }) =>
  `${number(name, middle)}${low === high ? '' : ` (${number(name, low)} – ${number(name, high)})`}`;
console.log(`Lighthouse ${JSON.parse(readFileSync(join(PACKAGES, 'node_modules/lighthouse/package.json'), 'utf8')).version}, ` +
  `${plain ? 'a plain server' : 'compressed copies, revalidated'}, medians of ${runs} runs`);
console.log(`| figure | ${profiles.join(' | ')} |`);
console.log(`|---|${profiles.map(() => '---').join('|')}|`);
for (const name of Object.keys(columns[profiles[0]])) {
  console.log(`| ${name} | ${profiles.map((profile) => cell(name, columns[profile][name])).join(' | ')} |`);
}
