// A static server for the page in build/web/, on 127.0.0.1 only.
// Text and code go out gzipped when the browser takes it, as a real host would.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {fileURLToPath} from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.ico': 'image/x-icon', '.ogg': 'audio/ogg', '.wav': 'audio/wav',
};
const compressible = new Set(['.html', '.js', '.mjs', '.wasm', '.json', '.webmanifest']);

export function serve(dir, port = 0) {
  const root = path.resolve(dir);
  const gzipped = new Map();  // file -> [mtime, bytes]
  const server = http.createServer((req, res) => {
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(root, path.normalize(name));
    if (file !== root && !file.startsWith(root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) {
        res.writeHead(404, {'Content-Type': 'text/plain'}).end('not found\n');
        return;
      }
      const ext = path.extname(file);
      const headers = {'Content-Type': types[ext] || 'application/octet-stream',
                       'Cache-Control': 'no-cache'};
      const gzip = compressible.has(ext) && /\bgzip\b/.test(req.headers['accept-encoding'] || '');
      if (!gzip) {
        res.writeHead(200, {...headers, 'Content-Length': st.size});
        if (req.method === 'HEAD') return res.end();
        fs.createReadStream(file).pipe(res);
        return;
      }
      let cached = gzipped.get(file);
      if (!cached || cached[0] !== st.mtimeMs) {
        cached = [st.mtimeMs, zlib.gzipSync(fs.readFileSync(file), {level: 9})];
        gzipped.set(file, cached);
      }
      res.writeHead(200, {...headers, 'Content-Encoding': 'gzip', 'Content-Length': cached[1].length,
                          'Vary': 'Accept-Encoding'});
      res.end(req.method === 'HEAD' ? undefined : cached[1]);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [dir = 'build/web', port = '8854'] = process.argv.slice(2);
  if (!fs.existsSync(path.join(dir, 'index.html'))) {
    console.error(`serve: no page in ${dir}; build it with scripts/web`);
    process.exit(1);
  }
  serve(dir, Number(port)).then((s) => {
    console.log(`serving ${dir} on http://127.0.0.1:${s.address().port}/ (Ctrl-C stops)`);
  }, (err) => {
    console.error(`serve: ${err.message}`);
    process.exit(1);
  });
}
