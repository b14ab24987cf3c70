// The browser driver's check: each way it cannot run is one line naming the cure.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import {driverProblem, lowestNode} from './driver.mjs';

test('the lowest Node an engines range lets in', () => {
  for (const [range, major] of [['>=18', 18], ['>= 20.1.0', 20], ['^18.0.0 || >=20', 18], ['>=18 <22', null], ['', null]])
    assert.equal(lowestNode(range), major, range);
});

test('no driver, a stale one and too old a Node are named; a fitting pair passes', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'driver-'));
  try {
    fs.writeFileSync(path.join(dir, 'package.json'), JSON.stringify({dependencies: {'playwright-core': '1.61.1'}}));
    assert.match(driverProblem(dir, '18.20.4'), /^no playwright-core; scripts\/deps --browser installs it$/);
    const installed = path.join(dir, 'node_modules', 'playwright-core');
    fs.mkdirSync(installed, {recursive: true});
    const install = (version, node) =>
      fs.writeFileSync(path.join(installed, 'package.json'), JSON.stringify({version, engines: {node}}));
    install('1.65.1', '>=20');
    assert.match(driverProblem(dir, '18.20.4'), /1\.65\.1 is installed but 1\.61\.1 is pinned; scripts\/deps --browser/);
    install('1.61.1', '>=18');
    assert.match(driverProblem(dir, '16.20.2'), /needs Node 18 or newer, and this is Node 16\.20\.2/);
    for (const node of ['18.20.4', '20.20.2']) assert.equal(driverProblem(dir, node), '', node);
  } finally {
    fs.rmSync(dir, {recursive: true, force: true});
  }
});
