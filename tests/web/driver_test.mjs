// The node modules' check: each way they cannot run is one line naming the cure.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import {driverProblem, lowestNode} from './driver.mjs';

test('the lowest Node an engines range lets in', () => {
  for (const [range, lowest] of [['>=18', '18.0.0'], ['>= 20.1.0', '20.1.0'], ['>=18.16', '18.16.0'],
                                 ['^18.0.0 || >=20', '18.0.0'], ['>=20 || >=18.2', '18.2.0'],
                                 ['>=18 <22', null], ['', null]])
    assert.equal(lowestNode(range), lowest, range);
});

test('a missing or stale module and too old a Node are named; a fitting set passes', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'driver-'));
  try {
    const pins = {'playwright-core': '1.61.1', lighthouse: '12.2.3'};
    fs.writeFileSync(path.join(dir, 'package.json'), JSON.stringify({dependencies: pins}));
    const install = (name, version, node) => {
      fs.mkdirSync(path.join(dir, 'node_modules', name), {recursive: true});
      fs.writeFileSync(path.join(dir, 'node_modules', name, 'package.json'), JSON.stringify({version, engines: {node}}));
    };
    assert.equal(driverProblem(dir, '18.20.4', '--bench'), 'no playwright-core; scripts/deps --bench installs it');
    install('playwright-core', '1.65.1', '>=20');
    install('lighthouse', '12.2.3', '>=18.16');
    assert.match(driverProblem(dir, '20.20.2'), /1\.65\.1 is installed but 1\.61\.1 is pinned; scripts\/deps --browser/);
    install('playwright-core', '1.61.1', '>=18');
    assert.match(driverProblem(dir, '16.20.2'), /^playwright-core 1\.61\.1 needs Node 18\.0\.0 or newer, and this is Node 16\.20\.2/);
    assert.match(driverProblem(dir, '18.2.0'), /^lighthouse 12\.2\.3 needs Node 18\.16\.0 or newer/);
    for (const node of ['18.20.4', '20.20.2']) assert.equal(driverProblem(dir, node), '', node);
  } finally {
    fs.rmSync(dir, {recursive: true, force: true});
  }
});
