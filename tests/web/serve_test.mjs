// The page's server answers every request it cannot serve with an error status
// and goes on serving. Usage: node tests/web/serve_test.mjs
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import {after, test} from 'node:test';
import {serve} from '../../web/serve.mjs';

const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quenbalo-serve-'));
fs.writeFileSync(path.join(dir, 'index.html'), '<!doctype html><title>page</title>\n');
fs.mkdirSync(path.join(dir, 'sub'));
const outside = path.join(os.tmpdir(), 'quenbalo-serve-outside.txt');
fs.writeFileSync(outside, 'not served\n');
// Links out of the folder, to a file and to a folder; and one that stays inside.
fs.symlinkSync(outside, path.join(dir, 'out.txt'));
fs.symlinkSync(os.tmpdir(), path.join(dir, 'tmp'));
fs.symlinkSync('index.html', path.join(dir, 'home.html'));
after(() => fs.rmSync(dir, {recursive: true, force: true}));

function request(port, method, target, headers = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request({host: '127.0.0.1', port, method, path: target, headers}, (res) => {
      let body = '';
      res.on('data', (d) => { body += d; });
      res.on('end', () => resolve({status: res.statusCode, headers: res.headers, body}));
    });
    req.on('error', reject);
    req.end();
  });
}

// Bytes no client library would send: the server's parser must refuse them, not fall over.
function raw(port, bytes) {
  return new Promise((resolve) => {
    const socket = net.connect(port, '127.0.0.1', () => socket.end(bytes));
    let reply = '';
    socket.on('data', (d) => { reply += d; });
    socket.on('close', () => resolve(reply.split('\r\n')[0]));
    socket.on('error', () => resolve(''));
  });
}

test('bad requests get an error status and the server goes on', async () => {
  const server = await serve(dir, 0);
  const port = server.address().port;
  try {
    const cases = [
      ['GET', '/index.html%00.png', 400],
      ['GET', '/%00', 400],
      ['GET', '/%E0%A4%A', 400],
      ['GET', '/%2e%2e/quenbalo-serve-outside.txt', 404],
      ['GET', '/..%2fquenbalo-serve-outside.txt', 404],
      ['GET', '/%2e%2e%5c..%5cquenbalo-serve-outside.txt', 404],
      ['GET', '/sub', 404],
      ['GET', '/out.txt', 404],
      ['HEAD', '/out.txt', 404],
      ['GET', '/tmp/quenbalo-serve-outside.txt', 404],
      ['GET', '/home.html', 200],
      ['GET', '/missing.js', 404],
      ['POST', '/index.html', 405],
      ['PUT', '/index.html', 405],
      ['DELETE', '/', 405],
      ['OPTIONS', '*', 405],
      ['HEAD', '/', 200],
      ['GET', '/?QUENBALO_WARP=30:2', 200],
    ];
    for (const [method, target, status] of cases) {
      const got = await request(port, method, target);
      assert.equal(got.status, status, `${method} ${target}`);
      if (status === 405) assert.equal(got.headers.allow, 'GET, HEAD');
    }
    assert.match(await raw(port, 'GET /\0 HTTP/1.1\r\nHost: x\r\n\r\n'), /^HTTP\/1\.1 400/);
    assert.match(await raw(port, '\0\0\0\r\n\r\n'), /^HTTP\/1\.1 400/);
    const page = await request(port, 'GET', '/', {'accept-encoding': 'gzip'});
    assert.equal(page.status, 200, 'still serving after all of that');
  } finally {
    server.close();
  }
});

test('only files named by their content are kept for good', async () => {
  fs.writeFileSync(path.join(dir, 'code.0123456789ab.js'), 'one build\n');
  const server = await serve(dir, 0);
  const port = server.address().port;
  try {
    for (const [target, caching] of [['/code.0123456789ab.js', /immutable/],
                                     ['/index.html', /^no-cache$/], ['/', /^no-cache$/]]) {
      const got = await request(port, 'GET', target);
      assert.equal(got.status, 200, target);
      assert.match(got.headers['cache-control'], caching, target);
    }
  } finally {
    server.close();
  }
});

test('a revalidation with the current tag gets no body', async () => {
  const server = await serve(dir, 0);
  const port = server.address().port;
  try {
    for (const encoding of ['gzip', 'identity']) {
      const first = await request(port, 'GET', '/index.html', {'accept-encoding': encoding});
      const again = await request(port, 'GET', '/index.html',
                                  {'accept-encoding': encoding, 'if-none-match': first.headers.etag});
      assert.equal(again.status, 304, encoding);
      assert.equal(again.body, '');
    }
  } finally {
    server.close();
  }
});
