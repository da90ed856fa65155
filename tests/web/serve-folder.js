// Serves one folder's files over HTTP on a free loopback port, for page tests; prints the port as
// one line once it listens and runs until it is ended.
// usage: node serve-folder.js <folder>
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const root = fs.realpathSync(process.argv[2]);
const types = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
               '.o3dtgz': 'application/octet-stream'};

const server = http.createServer((request, response) => {
  let file;
  try {
    const pathname = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    file = path.join(root, pathname);
  } catch (e) {
    response.writeHead(400).end();
    return;
  }
  if (file !== root && !file.startsWith(root + path.sep)) {
    response.writeHead(403).end();
    return;
  }
  fs.readFile(file, (error, bytes) => {
    if (error) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {'Content-Type': types[path.extname(file).toLowerCase()] || 'application/octet-stream'});
    response.end(bytes);
  });
});
server.listen(0, '127.0.0.1', () => console.log(server.address().port));
