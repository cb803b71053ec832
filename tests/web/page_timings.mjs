// The page's own timings in headless chromium, served by the program's
// server (scripts/serve-web.py): the time to the first frame and the bytes
// on the wire before it over an emulated slow line (1.6 Mbit/s, 150 ms
// latency), cold and from the service worker's cache; the wake-ups a
// second at a menu and at a number field whose cursor blinks; and the
// longest stretch without handing control back to the browser during the
// widest root search and the 20 x 20 determinant.
//   node page_timings.mjs WEB-FOLDER
import { launch, screenText, servePage, typeKeys, waitForRow } from "./browser.mjs";

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const kSlowLine = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 1.6e6 / 8 };

// The first frame (ms after the navigation started) and the bytes that
// arrived before it.
async function firstFrame(browser, url) {
  await browser.send("Page.navigate", { url });
  let at = 0;
  for (let i = 0; i < 600 && !at; i++) {
    await sleep(50);
    at = await browser.evaluate("typeof ZyrakPage == 'object' ? ZyrakPage.firstFrameAt() : 0").catch(() => 0);
  }
  const bytes = await browser.evaluate(`(() => {
    const entries = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")];
    return entries.filter((e) => e.responseEnd <= ${at}).reduce((sum, e) => sum + e.transferSize, 0);
  })()`);
  return { at, bytes };
}

async function wakeUpsPerSecond(browser, seconds = 5) {
  const before = await browser.evaluate("Module.zyrakPage.wakeUps");
  await sleep(seconds * 1000);
  return ((await browser.evaluate("Module.zyrakPage.wakeUps")) - before) / seconds;
}

// Resets the longest stretch, types `keys` and waits until the screen shows
// `text`; resolves to the longest stretch and the time it took.
async function stretchDuring(browser, keys, text) {
  await browser.evaluate("Module.zyrakPage.longestStretch = 0");
  const start = Date.now();
  await typeKeys(browser, keys);
  for (let i = 0; !(await screenText(browser)).includes(text); i++) {
    if (i > 12000) throw new Error(`no '${text}'`);
    await sleep(10);
  }
  const ms = Date.now() - start;
  return { longest: await browser.evaluate("Module.zyrakPage.longestStretch"), ms };
}

// A 20 x 20 matrix of non-zero values with fractional parts, as a matrix file.
export function denseMatrixFile() {
  let seed = 20;
  const next = () => (seed = (seed * 1103515245 + 12345) % 2147483648);
  let text = "A 20 20\n";
  for (let i = 0; i < 20; i++) {
    const row = [];
    for (let j = 0; j < 20; j++) row.push(((next() % 2 ? 1 : -1) * (1 + (next() % 999800) / 100)).toFixed(2));
    text += row.join(" ") + "\n";
  }
  return text;
}

export async function pageTimings(folder) {
  const server = await servePage(folder);
  const browser = await launch(1280, 800);
  const lines = [];
  try {
    await browser.send("Runtime.enable");
    await browser.send("Network.enable");
    await browser.send("Network.emulateNetworkConditions", kSlowLine);
    const cold = await firstFrame(browser, server.url);
    lines.push(`first frame, cold, 1.6 Mbit/s and 150 ms: ${cold.at.toFixed(0)} ms, ${(cold.bytes / 1024).toFixed(1)} KiB on the wire before it`);
    await browser.evaluate("navigator.serviceWorker.ready.then(() => 1)");
    for (let i = 0; i < 200 && !(await browser.evaluate("caches.keys().then((k) => k.length)")); i++) await sleep(100);
    await sleep(3000);  // the worker's cache filled over the slow line
    const kept = await firstFrame(browser, server.url);
    lines.push(`first frame from the service worker's cache (same line): ${kept.at.toFixed(0)} ms, ${(kept.bytes / 1024).toFixed(1)} KiB on the wire before it`);
    await browser.send("Network.emulateNetworkConditions", { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });

    await waitForRow(browser, 10, "                              CHOICE OF LANGUAGE:");
    await typeKeys(browser, "<down><enter>");
    await waitForRow(browser, 3, "                                   main menu");
    await sleep(500);
    lines.push(`wake-ups a second at the main menu: ${(await wakeUpsPerSecond(browser)).toFixed(1)}`);
    await typeKeys(browser, "<down><down><down><enter>");
    await waitForRow(browser, 8, "State A:");
    await sleep(500);
    lines.push(`wake-ups a second at a number field (the cursor blinking): ${(await wakeUpsPerSecond(browser)).toFixed(1)}`);

    await typeKeys(browser, "1<enter>-3<enter>2<enter>m");
    await waitForRow(browser, 3, "                                   main menu");
    await typeKeys(browser, "<down><down><down><down><down><enter>20<enter>1<enter>" + "0<enter>".repeat(19) + "-1<enter>-50000<enter>");
    await waitForRow(browser, 13, "State end of interval");
    const roots = await stretchDuring(browser, "50000<enter>", " 2. root:  1.0000");
    lines.push(`widest root search (x^20 - 1 over [-50000, 50000]): ${roots.ms} ms to the result, longest stretch without yielding ${roots.longest.toFixed(1)} ms`);

    await typeKeys(browser, "m");
    await waitForRow(browser, 3, "                                   main menu");
    await browser.evaluate(`Module.FS.writeFile("/opened-matrix-file.txt", ${JSON.stringify(denseMatrixFile())});
      Module.zyrakPage.push({type: 5}); 1`);
    await typeKeys(browser, "<down><down><enter><down><down><down><enter>");
    for (let i = 0; i < 500 && !(await screenText(browser)).includes("State memory field of matrix"); i++) await sleep(20);
    const determinant = await stretchDuring(browser, "a", "Determinant:");
    lines.push(`determinant 20 x 20: ${determinant.ms} ms to the result, longest stretch without yielding ${determinant.longest.toFixed(1)} ms`);
  } finally {
    await browser.close();
    server.close();
  }
  return lines;
}
