// Serves a folder of static files on 127.0.0.1 and prints the address.
//   node scripts/web-serve.mjs FOLDER [PORT]   (PORT 0 or none: the first free one from 8080)
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';

const folder = resolve(process.argv[2] ?? '.');
const asked = Number(process.argv[3] ?? 0);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.png': 'image/png',
};

const server = createServer(async (request, response) => {
  const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  const file = normalize(join(folder, path.endsWith('/') ? path + 'index.html' : path));
  if (file !== folder && !file.startsWith(folder + sep)) {
    response.writeHead(403).end();
    return;
  }
  try {
    const body = await readFile(file);
    response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream',
                              'Cache-Control': 'no-cache' });
    response.end(body);
  } catch {
    response.writeHead(404).end('not found');
  }
});

let port = asked || 8080;
server.on('error', error => {
  if (error.code === 'EADDRINUSE' && !asked && port < 8180) {
    server.listen(++port, '127.0.0.1');
  } else {
    console.error(`web-serve: ${error.message}`);
    process.exit(1);
  }
});
server.on('listening', () => console.log(`Serving ${folder} at http://127.0.0.1:${server.address().port}/`));
server.listen(port, '127.0.0.1');
