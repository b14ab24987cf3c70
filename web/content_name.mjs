// How the page's files are named by their content: "menu_0.webp" holding bytes
// whose hash begins 3f09a1c2b4d5 goes out as "menu_0.3f09a1c2b4d5.webp". A name
// never holds other bytes, so a host may keep such a file for ever, and a page
// of one build never gets another build's file under its own name.
import crypto from 'node:crypto';

const HASH_DIGITS = 12;
const named = new RegExp(`\\.[0-9a-f]{${HASH_DIGITS}}(\\.[^./]+)$`);

// The files a visit starts from, asked for by their own names: the page, its
// worker, its manifest and the icons the manifest names.
export const entryFile = (file) => /^(index\.html|sw\.js|manifest\.webmanifest|icons\/)/.test(file);

export function hashOf(bytes) {
  return crypto.createHash('sha256').update(bytes).digest('hex').slice(0, HASH_DIGITS);
}

// The file's name with its content's hash before the extension.
export function contentName(file, bytes) {
  const slash = file.lastIndexOf('/') + 1;
  const dot = file.lastIndexOf('.');
  const at = dot > slash ? dot : file.length;
  return `${file.slice(0, at)}.${hashOf(bytes)}${file.slice(at)}`;
}

export const isContentNamed = (file) => named.test(file);

// The name the game gives the file: the hash taken out.
export const plainName = (file) => file.replace(named, '$1');

// Whether the bytes are what the name says they are.
export const holdsItsName = (file, bytes) => isContentNamed(file) && contentName(plainName(file), bytes) === file;
