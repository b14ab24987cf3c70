// Loads the browser driver pinned in package.json, or says in one line what is
// missing: the driver itself, the pinned release of it (a folder installed
// before the pin moved), or a Node new enough for it. Run on its own
// (`node tests/web/driver.mjs`), it only checks, for scripts/deps; it is
// written for old Nodes too, so that they get that line and not a syntax error.
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const NAME = 'playwright-core';

const readJson = (file) => {
  try {
    return JSON.parse(fs.readFileSync(file, 'utf8'));
  } catch {
    return null;
  }
};

// The lowest major version of Node an engines range such as ">=18" or
// "^18.0.0 || >=20" lets in; null for a range of any other form.
export function lowestNode(range) {
  const majors = String(range).split('||').map((part) => /^\s*(?:>=|\^|~)?\s*v?(\d+)(?:\.\d+){0,2}\s*$/.exec(part));
  return majors.every(Boolean) ? Math.min(...majors.map((m) => Number(m[1]))) : null;
}

// Why the driver in DIR cannot run on that Node, in one line, or '' when it can.
export function driverProblem(dir = here, nodeVersion = process.versions.node) {
  const manifest = readJson(path.join(dir, 'package.json')) || {};
  const pin = (manifest.dependencies || {})[NAME];
  const installed = readJson(path.join(dir, 'node_modules', NAME, 'package.json'));
  if (!installed) return `no ${NAME}; scripts/deps --browser installs it`;
  if (pin && installed.version !== pin)
    return `${NAME} ${installed.version} is installed but ${pin} is pinned; scripts/deps --browser installs it`;
  const needs = lowestNode((installed.engines || {}).node || '');
  if (needs !== null && Number(nodeVersion.split('.')[0]) < needs)
    return `${NAME} ${installed.version} needs Node ${needs} or newer, and this is Node ${nodeVersion}` +
           ' (Debian 12\'s nodejs is new enough)';
  return '';
}

// The driver's module, once driverProblem has nothing to say; otherwise that
// line on standard error, prefixed by who asks, and exit 2.
export async function loadDriver(who) {
  const problem = driverProblem();
  if (problem) {
    console.error(`${who}: ${problem}`);
    process.exit(2);
  }
  return import(pathToFileURL(path.join(here, 'node_modules', NAME, 'index.mjs')).href);
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const problem = driverProblem();
  if (problem) {
    console.error(`browser driver: ${problem}`);
    process.exit(2);
  }
}
