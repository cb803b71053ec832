// Keeps the page's files for use offline: all of them are fetched into a
// cache of this version when the page is first visited (revalidated with the
// server, so what the browser has just loaded is not loaded again), and
// served from it afterwards. The build writes the version, a hash of the files, so a new
// build brings a new worker, which fetches the new files and drops the old
// cache; the visit after that shows the new version.
"use strict";

const kVersion = "@ZYRAK_WEB_VERSION@";
const kCache = "zyrak-" + kVersion;
const kFiles = ["./", "index.html", "page.js", "zyrak.js", "zyrak.wasm", "cp865-8x16.psf", "ZYRAK.HLP",
                "manifest.webmanifest", "zyrak.svg"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(kCache)
    .then((cache) => cache.addAll(kFiles.map((file) => new Request(file, { cache: "no-cache" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("zyrak-") && name !== kCache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(request)));
});
