// The web page's computations timed (bench/web_timings.cpp) in headless
// chromium and in node: node timings.mjs FOLDER-WITH-zyrak_web_timings.js
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { launch, serveFolder } from "./browser.mjs";

const folder = process.argv[2];
const page = `<!DOCTYPE html><meta charset="utf-8"><script>
  window.lines = [];
  var Module = { print: (line) => lines.push(line), onExit: () => { window.done = true; } ,
                 postRun: [() => { window.done = true; }] };
</script><script src="zyrak_web_timings.js"></script>`;
const server = await serveFolder(folder, { "/timings.html": page });
const browser = await launch(800, 600);
try {
  await browser.send("Page.navigate", { url: server.url + "timings.html" });
  for (let i = 0; i < 3000; i++) {
    await new Promise((resolve) => setTimeout(resolve, 100));
    if (await browser.evaluate("window.done === true").catch(() => false)) break;
  }
  console.log("chromium " + (await browser.evaluate("navigator.userAgent.split(' ').find((w) => w.includes('Chrome/'))")) + ":");
  console.log((await browser.evaluate("lines.join(String.fromCharCode(10))")));
} finally {
  await browser.close();
  server.close();
}
console.log(`node ${process.version}:`);
console.log(execFileSync("node", ["--no-experimental-fetch", join(folder, "zyrak_web_timings.js")]).toString().trimEnd());
