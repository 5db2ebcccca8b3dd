// A static file server for the built site, on a free local port; `more`
// serves further directories under their own paths ({"/fixtures/": DIR}).
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize } from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript",
  ".css": "text/css", ".wasm": "application/wasm", ".png": "image/png", ".json": "application/json", ".svg": "image/svg+xml",
  ".webmanifest": "application/manifest+json",
};

export async function serve(root, more = {}) {
  const server = createServer(async (request, response) => {
    let path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
    let base = root;
    for (const [prefix, directory] of Object.entries(more)) {
      if (path.startsWith(prefix)) [base, path] = [directory, path.slice(prefix.length)];
    }
    const file = join(base, path.replace(/^(\.\.[/\\])+/, ""));
    try {
      const info = await stat(file);
      const target = info.isDirectory() ? join(file, "index.html") : file;
      const body = await readFile(target);
      response.writeHead(200, { "Content-Type": TYPES[extname(target)] || "application/octet-stream" });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end("not found");
    }
  });
  await new Promise(resolve => server.listen(0, "127.0.0.1", resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// Run on its own: serve a directory for a look in a browser.
if (import.meta.url === `file://${process.argv[1]}`) {
  const { url } = await serve(process.argv[2] || ".");
  console.log(`serving ${process.argv[2] || "."} at ${url}`);
}
