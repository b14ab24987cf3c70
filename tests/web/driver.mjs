// Loads the browser driver pinned in a folder's package.json (this one's, or the
// bench's), or says in one line what is missing: a pinned module, the pinned
// release of it (a folder installed before the pin moved), or a Node new enough
// for it. Run on its own (`node tests/web/driver.mjs [FOLDER STAGE]`), it only
// checks, for scripts/deps; it is written for old Nodes too, so that they get
// that line and not a syntax error.
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const DRIVER = 'playwright-core';

const readJson = (file) => {
  try {
    return JSON.parse(fs.readFileSync(file, 'utf8'));
  } catch {
    return null;
  }
};

const parts = (version) => String(version).split('.').map(Number);
const older = (a, b) => {
  for (let i = 0; i < 3; ++i)
    if ((a[i] || 0) !== (b[i] || 0)) return (a[i] || 0) < (b[i] || 0);
  return false;
};

// The lowest Node an engines range such as ">=18.16" or "^18.0.0 || >=20" lets
// in, as "18.16.0"; null for a range of any other form.
export function lowestNode(range) {
  const lows = String(range).split('||').map((part) => /^\s*(?:>=|\^|~)?\s*v?(\d+(?:\.\d+){0,2})\s*$/.exec(part));
  if (!lows.every(Boolean)) return null;
  const low = lows.map((m) => parts(m[1])).reduce((a, b) => (older(b, a) ? b : a));
  return [0, 1, 2].map((i) => low[i] || 0).join('.');
}

// Why the modules pinned in DIR cannot run on that Node, in one line naming
// the scripts/deps STAGE that cures it, or '' when they can.
export function driverProblem(dir = here, nodeVersion = process.versions.node, stage = '--browser') {
  const manifest = readJson(path.join(dir, 'package.json')) || {};
  const pins = manifest.dependencies || {};
  for (const name of Object.keys(pins)) {
    const installed = readJson(path.join(dir, 'node_modules', name, 'package.json'));
    if (!installed) return `no ${name}; scripts/deps ${stage} installs it`;
    if (installed.version !== pins[name])
      return `${name} ${installed.version} is installed but ${pins[name]} is pinned; scripts/deps ${stage} installs it`;
    const needs = lowestNode((installed.engines || {}).node || '');
    if (needs !== null && older(parts(nodeVersion), parts(needs)))
      return `${name} ${installed.version} needs Node ${needs} or newer, and this is Node ${nodeVersion}` +
             ' (Debian 12\'s nodejs is new enough)';
  }
  return '';
}

// The driver's module, once driverProblem has nothing to say of DIR; otherwise
// that line on standard error, prefixed by who asks, and exit 2.
export async function loadDriver(who, dir = here, stage = '--browser') {
  const problem = driverProblem(dir, process.versions.node, stage);
  if (problem) {
    console.error(`${who}: ${problem}`);
    process.exit(2);
  }
  return import(pathToFileURL(path.join(dir, 'node_modules', DRIVER, 'index.mjs')).href);
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const dir = path.resolve(process.argv[2] || here);
  const problem = driverProblem(dir, process.versions.node, process.argv[3] || '--browser');
  if (problem) {
    console.error(`node modules of ${path.relative(process.cwd(), dir) || '.'}: ${problem}`);
    process.exit(2);
  }
}
