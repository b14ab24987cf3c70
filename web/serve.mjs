// A static server for the page in build/web/, on 127.0.0.1 only.
// Text and code go out gzipped when the browser takes it, as a real host would,
// with validators so that a revalidation costs no body; files named by their
// content are kept by the browser for good (web/content_name.mjs). No request can stop it:
// what cannot be answered gets its error status and the server goes on.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {fileURLToPath} from 'node:url';
import {isContentNamed} from './content_name.mjs';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.webp': 'image/webp', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.ico': 'image/x-icon', '.ogg': 'audio/ogg',
  '.wav': 'audio/wav', '.css': 'text/css',
};
// A file named by its content never changes; the rest is revalidated each time.
const IMMUTABLE = 'public, max-age=31536000, immutable';
const compressible = new Set(['.html', '.js', '.mjs', '.wasm', '.json', '.webmanifest', '.css']);

function fail(res, status, extra = {}) {
  if (res.headersSent) {
    res.destroy();
    return;
  }
  res.writeHead(status, {'Content-Type': 'text/plain', ...extra})
    .end(`${http.STATUS_CODES[status]}\n`);
}

// The file a request names inside root, or an HTTP status for why there is none.
export function fileFor(root, url) {
  let name;
  try {
    name = decodeURIComponent(new URL(url, 'http://x').pathname);
  } catch {
    return 400;
  }
  if (name.includes('\0')) return 400;
  if (name.endsWith('/')) name += 'index.html';
  const file = path.join(root, path.normalize(name));
  if (file !== root && !file.startsWith(root + path.sep)) return 403;
  return file;
}

export function serve(dir, port = 0) {
  const root = path.resolve(dir);
  const realRoot = fs.realpathSync(root);
  const gzipped = new Map();  // file -> [tag, bytes]
  const answer = (req, res) => {
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      fail(res, 405, {Allow: 'GET, HEAD'});
      return;
    }
    const file = fileFor(root, req.url);
    if (typeof file === 'number') {
      fail(res, file);
      return;
    }
    // The file is opened where its links lead, and only inside the folder:
    // a link out of it is not served. What was checked is what is read.
    let fd = -1, closed = false;
    res.on('close', () => {
      closed = true;
      if (fd >= 0) fs.close(fd, () => {});
    });
    fs.realpath(file, (err, real) => {
      if (err || (real !== realRoot && !real.startsWith(realRoot + path.sep))) {
        fail(res, 404);
        return;
      }
      fs.open(real, fs.constants.O_RDONLY | fs.constants.O_NOFOLLOW, (err, opened) => {
        if (err) {
          fail(res, 404);
          return;
        }
        if (closed) {  // the client went away meanwhile
          fs.close(opened, () => {});
          return;
        }
        fd = opened;
        try {
          send(req, res, file, fd);
        } catch {
          fail(res, 500);  // a file gone or unreadable between the look and the read
        }
      });
    });
  };
  const send = (req, res, file, fd) => {
    const st = fs.fstatSync(fd);
    if (!st.isFile()) {
      fail(res, 404);
      return;
    }
    const ext = path.extname(file);
    const gzip = compressible.has(ext) && /\bgzip\b/.test(req.headers['accept-encoding'] || '');
    const tag = `"${st.size.toString(36)}-${Math.floor(st.mtimeMs).toString(36)}${gzip ? '-z' : ''}"`;
    const headers = {'Content-Type': types[ext] || 'application/octet-stream',
                     'Cache-Control': isContentNamed(file) ? IMMUTABLE : 'no-cache', 'ETag': tag, 'Vary': 'Accept-Encoding'};
    if (req.headers['if-none-match'] === tag) {
      res.writeHead(304, headers).end();
      return;
    }
    if (!gzip) {
      res.writeHead(200, {...headers, 'Content-Length': st.size});
      if (req.method === 'HEAD') {
        res.end();
        return;
      }
      fs.createReadStream(null, {fd, autoClose: false}).on('error', () => res.destroy()).pipe(res);
      return;
    }
    let cached = gzipped.get(file);
    if (!cached || cached[0] !== tag) {
      cached = [tag, zlib.gzipSync(fs.readFileSync(fd), {level: 9})];
      gzipped.set(file, cached);
    }
    res.writeHead(200, {...headers, 'Content-Encoding': 'gzip', 'Content-Length': cached[1].length});
    res.end(req.method === 'HEAD' ? undefined : cached[1]);
  };
  const server = http.createServer((req, res) => {
    try {
      answer(req, res);
    } catch {
      fail(res, 500);
    }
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
