// The page around the screen in headless chromium, served by the program's
// own server (scripts/serve-web.py): on a phone-sized touch screen the key
// bar (touch events) chooses the language, solves a quadratic equation
// typed on the device's own keyboard and turns the wire frame while an
// arrow is held; the screen's text for screen readers (the accessibility
// tree and the live regions); matrices kept across a reload, handed out and
// read back, a malformed file refused with its line and column and the
// store unchanged, a malformed kept text never written over, full storage
// said as a full disk; the page installable, a reload with the server gone
// showing the program, and a new version on the server replacing the kept
// one; and the tab answering while the widest root search and the 20 x 20
// determinant run.
//   node page_test.mjs WEB-FOLDER
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { kChromium, launch, screenText, servePage, typeKeys, waitForRow } from "./browser.mjs";
import { denseMatrixFile } from "./page_timings.mjs";

const [folder] = process.argv.slice(2);
if (!existsSync(kChromium)) {
  console.log("SKIP: chromium is not installed");
  process.exit(0);
}

let failures = 0;
const fail = (what) => {
  console.log("FAIL: " + what);
  failures++;
};
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const work = mkdtempSync(join(tmpdir(), "zyrak-page-test-"));

const kLanguageRow = [10, "CHOICE OF LANGUAGE:"];
const kMainMenuRow = [3, "main menu"];

// Waits for `text` on row `row`, alone between blanks.
async function expectRow(browser, row, text, what) {
  const had = await waitForRow(browser, row, text.trim(), { trimmed: true });
  if (had !== null) fail(`${what}: row ${row}: want '${text.trim()}', have '${had}'`);
  return had === null;
}

// Polls `probe` (a page expression) until `ok` holds for its value, 10 s at most.
async function waitFor(browser, probe, ok, what) {
  const deadline = Date.now() + 10000;
  let value;
  while (Date.now() < deadline) {
    value = await browser.evaluate(probe).catch(() => undefined);
    if (ok(value)) return value;
    await sleep(50);
  }
  fail(`${what}: ${JSON.stringify(value)}`);
  return value;
}

// The texts a screen reader gets: every named node of the accessibility
// tree, and the text of the screen's row marked as current (aria-current,
// which the protocol's tree does not list, is read from the row's element).
async function readerView(browser) {
  const { nodes } = await browser.send("Accessibility.getFullAXTree");
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const names = nodes.filter((n) => !n.ignored && n.name?.value).map((n) => n.name.value);
  const text = (n) => n.name?.value || (n.childIds || []).map((id) => text(byId.get(id))).join("");
  let marked = null;
  for (const n of nodes.filter((n) => n.role?.value === "listitem" && n.backendDOMNodeId)) {
    const { node } = await browser.send("DOM.describeNode", { backendNodeId: n.backendDOMNodeId });
    const attributes = node.attributes || [];
    if (attributes[attributes.indexOf("aria-current") + 1] === "true" && attributes.includes("aria-current"))
      marked = text(n);
  }
  return { names, marked };
}

// Waits until the accessibility tree holds `name`.
async function expectReaderName(browser, name, what) {
  const deadline = Date.now() + 10000;
  while (Date.now() < deadline) {
    if ((await readerView(browser)).names.includes(name)) return;
    await sleep(100);
  }
  fail(`${what}: the accessibility tree lacks '${name}'`);
}

const liveRegions = (browser) =>
  browser.evaluate("[document.getElementById('said').textContent, document.getElementById('alert').textContent]");

const canvasHash = (browser) => browser.evaluate(`(() => {
  const canvas = document.getElementById("screen");
  const rgba = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
  let h = 0x811c9dc5;
  for (let i = 0; i < rgba.length; i += 4) h = Math.imul(h ^ rgba[i] ^ (rgba[i + 1] << 8) ^ (rgba[i + 2] << 16), 16777619) >>> 0;
  return h;
})()`);

// A touch on a button of the key bar, held for `holdMs`.
async function touch(browser, selector, holdMs = 30) {
  const [x, y] = await browser.evaluate(`(() => {
    const r = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
    return [r.x + r.width / 2, r.y + r.height / 2];
  })()`);
  await browser.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
  await sleep(holdMs);
  await browser.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await sleep(30);
}
const key = (name) => `#keys button[data-key="${name}"]`;

// The device's own keyboard: its button focuses the typing field, whose
// text goes to the program as typed keys.
async function typeOnDevice(browser, text) {
  await browser.send("Input.insertText", { text });
  await sleep(30);
}

const server = await servePage(folder);
const errors = [];
async function start(width, height, touchScreen) {
  const browser = await launch(width, height);
  browser.on((message) => {
    if (message.method === "Runtime.exceptionThrown") errors.push(message.params.exceptionDetails.text);
  });
  await browser.send("Runtime.enable");
  await browser.send("Page.enable");
  await browser.send("Emulation.setDeviceMetricsOverride",
    { width, height, deviceScaleFactor: 1, mobile: touchScreen });
  if (touchScreen) await browser.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
  return browser;
}

try {
  // --- A phone: the key bar by touch, the screen's text ---------------------
  {
    const browser = await start(390, 844, true);
    try {
      await browser.send("Page.navigate", { url: server.url });
      await expectRow(browser, ...kLanguageRow, "the phone's first screen");
      const layout = await browser.evaluate(`(() => {
        const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
        return { screen: box("screen"), keys: box("keys"), hidden: document.getElementById("keys").hidden,
                 label: document.querySelector('${key("F1")}').getAttribute("aria-label") };
      })()`);
      const { screen, keys } = layout;
      if (layout.hidden) fail("the key bar is hidden on a touch screen");
      if (screen.bottom > keys.top && screen.right > keys.left && keys.bottom > screen.top)
        fail(`the key bar covers the screen: ${JSON.stringify(layout)}`);
      if (screen.top < 0 || screen.bottom > 844 || screen.width < 380) fail(`the screen does not fit: ${JSON.stringify(screen)}`);

      await touch(browser, key("ArrowDown"));
      await touch(browser, key("Enter"));
      await expectRow(browser, ...kMainMenuRow, "English chosen by touch");
      await waitFor(browser, `document.querySelector('${key("F1")}').getAttribute("aria-label")`,
        (label) => label === "F1 Help", "the key bar's labels in English");
      for (const entry of ["2D - Vectors", "Quadratic equation", "End program", "F1: On-line help"])
        await expectReaderName(browser, entry, "the main menu");
      let view = await readerView(browser);
      if (view.marked !== "2D - Vectors") fail(`the main menu's marked entry reads '${view.marked}'`);

      await touch(browser, key("ArrowDown"));
      await waitFor(browser, "document.getElementById('said').textContent", (said) => said === "3D - Vectors",
        "the live region after ArrowDown");
      view = await readerView(browser);
      if (view.marked !== "3D - Vectors") fail(`after ArrowDown the marked entry reads '${view.marked}'`);

      // The quadratic equation, typed on the device's keyboard.
      await touch(browser, key("ArrowDown"));
      await touch(browser, key("ArrowDown"));
      await touch(browser, key("Enter"));
      await expectRow(browser, 8, "State A:", "the quadratic equation");
      await touch(browser, "#keyboard");
      if ((await browser.evaluate("document.activeElement.id")) !== "typing")
        fail("the keyboard button does not focus the typing field");
      for (const coefficient of ["1", "-3", "2"]) {
        await typeOnDevice(browser, coefficient);
        if (coefficient === "1")
          await waitFor(browser, "document.getElementById('said').textContent", (said) => said === "State A: 1",
            "the live region after a digit typed");
        await touch(browser, key("Enter"));
      }
      if (await expectRow(browser, 15, "First solution:   2.0000000", "the quadratic by touch")) {
        await waitFor(browser, "document.getElementById('said').textContent",
          (said) => said.includes("First solution: 2.0000000"), "the live region after the result");
        await expectReaderName(browser, "First solution: 2.0000000", "the quadratic's result");
      }
      // A typing slip taken back with the bar's Backspace; then no solution,
      // said at once in LightRed.
      await typeOnDevice(browser, "h");
      await expectRow(browser, 8, "State A:", "the next equation");
      await typeOnDevice(browser, "19");
      await touch(browser, key("Backspace"));
      await touch(browser, key("Enter"));
      await typeOnDevice(browser, "0");
      await touch(browser, key("Enter"));
      await typeOnDevice(browser, "1");
      await touch(browser, key("Enter"));
      await waitFor(browser, "document.getElementById('alert').textContent",
        (alert) => alert && alert.includes("There are no solution."), "the assertive region after no solution");

      // The wire frame, turned while the bar's ArrowRight is held.
      await touch(browser, "#keyboard");
      if ((await browser.evaluate("document.activeElement.id")) === "typing")
        fail("the keyboard button does not put the device's keyboard away");
      await typeKeys(browser, "m<enter><enter>3<enter>4<enter>-2<enter>-1<enter>y");
      await waitFor(browser, "Module._zyrak_picture_shown()", (shown) => shown === 1, "the plane plot");
      await expectReaderName(browser, "Picture: press a key to go on", "the plane plot");
      await typeKeys(browser, "<enter>");
      await waitFor(browser, "Module._zyrak_picture_shown()", (shown) => shown === 0, "the plane plot left");
      await typeKeys(browser, "s<up><enter><down><enter><down><enter>1<enter>2<enter>3<enter>4<enter>0<enter>1<enter>y");
      await waitFor(browser, "Module._zyrak_picture_shown()", (shown) => shown === 1, "the wire frame");
      await sleep(300);
      const still = await canvasHash(browser);
      const [x, y] = await browser.evaluate(`(() => {
        const r = document.querySelector('${key("ArrowRight")}').getBoundingClientRect();
        return [r.x + r.width / 2, r.y + r.height / 2];
      })()`);
      await browser.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
      const seen = new Set();
      for (let i = 0; i < 6; i++) {
        await sleep(100);
        seen.add(await canvasHash(browser));
      }
      await browser.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
      await sleep(300);
      const after = await canvasHash(browser);
      await sleep(500);
      const later = await canvasHash(browser);
      seen.delete(still);
      if (seen.size < 4) fail(`held for 0.6 s, ArrowRight turned the wire frame ${seen.size} times`);
      if (after !== later) fail("the wire frame went on turning after the touch ended");
    } finally {
      await browser.close();
    }
  }

  // --- Danish labels --------------------------------------------------------
  {
    const browser = await start(844, 390, true);
    try {
      await browser.send("Page.navigate", { url: server.url });
      await expectRow(browser, ...kLanguageRow, "landscape");
      const { screen, bar } = await browser.evaluate(`({
        screen: document.getElementById("screen").getBoundingClientRect().toJSON(),
        bar: document.getElementById("bar").getBoundingClientRect().toJSON() })`);
      if (!(bar.left >= screen.right - 0.5)) fail(`in landscape the bar is not beside the screen: ${JSON.stringify({ screen, bar })}`);
      await touch(browser, key("Enter"));
      await expectRow(browser, 3, "hovedmenu", "Danish chosen by touch");
      await waitFor(browser, `[document.querySelector('${key("F1")}').getAttribute("aria-label"),
        document.getElementById("download").textContent]`,
        (labels) => labels && labels[0] === "F1 Hjælp" && labels[1] === "Hent matricer", "the key bar's labels in Danish");
    } finally {
      await browser.close();
    }
  }

  // --- A laptop: matrices kept, handed out and read back, offline -----------
  {
    const browser = await start(1280, 800, false);
    try {
      const downloads = join(work, "downloads");
      await browser.sendToBrowser("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
      await browser.send("Page.navigate", { url: server.url });
      await expectRow(browser, ...kLanguageRow, "the laptop's first screen");
      if (await browser.evaluate("document.getElementById('keys').hidden")) fail("the key bar is hidden on a laptop");
      // Hidden, and still hidden after a reload.
      await browser.evaluate("document.getElementById('toggle-keys').click()");
      await browser.send("Page.reload");
      await expectRow(browser, ...kLanguageRow, "the reload with the keys hidden");
      if (!(await browser.evaluate("document.getElementById('keys').hidden"))) fail("the hidden key bar came back");
      await browser.evaluate("document.getElementById('toggle-keys').click()");
      await waitFor(browser, "document.getElementById('keys').hidden", (hidden) => hidden === false, "the key bar shown again");
      const { installabilityErrors } = await browser.send("Page.getInstallabilityErrors");
      if (installabilityErrors.length) fail(`the page cannot be installed: ${JSON.stringify(installabilityErrors)}`);
      await typeKeys(browser, "<down><enter><down><down><enter><enter>b1<enter>2<enter>5<enter>-0,5<enter>");
      await expectRow(browser, 22, "Do you want to stay (H)ere", "matrix B entered");
      const kB = "B 1 2\n5 -0.5\n";
      await waitFor(browser, "localStorage.getItem('zyrak.matrices')", (kept) => kept && kept.endsWith(kB),
        "matrix B kept in the browser");

      // A reload starts with B.
      await browser.send("Page.reload");
      await expectRow(browser, ...kLanguageRow, "the reload");
      await typeKeys(browser, "<down><enter><down><down><enter><down><enter>");
      await expectRow(browser, 1, "Matrix B", "matrix B after the reload");

      // Handed out as a file and read back into a fresh store.
      await browser.evaluate("document.getElementById('download').click()");
      const file = join(downloads, "zyrak-matrices.txt");
      const deadline = Date.now() + 10000;
      while (!existsSync(file) && Date.now() < deadline) await sleep(100);
      const handedOut = existsSync(file) ? readFileSync(file, "utf8") : "";
      if (!handedOut.endsWith(kB)) fail(`the downloaded file is '${handedOut}'`);
      await browser.evaluate("localStorage.clear()");
      await browser.send("Page.reload");
      await expectRow(browser, ...kLanguageRow, "the reload with nothing kept");
      const open = async (path) => {
        const { root } = await browser.send("DOM.getDocument");
        const { nodeId } = await browser.send("DOM.querySelector", { nodeId: root.nodeId, selector: "#open-file" });
        await browser.send("DOM.setFileInputFiles", { nodeId, files: [path] });
      };
      await open(file);
      await waitFor(browser, "document.getElementById('store-message').textContent",
        (message) => message === "Read from the file: B.", "the downloaded file read back");
      if (!(await browser.evaluate("localStorage.getItem('zyrak.matrices') || ''")).endsWith(kB))
        fail("the file read back is not kept");

      // A malformed file: refused with its line and column, nothing changed.
      const bad = join(work, "bad.txt");
      writeFileSync(bad, "A 1 1\n3\nC 2 x\n");
      const keptBefore = await browser.evaluate("localStorage.getItem('zyrak.matrices')");
      await open(bad);
      await waitFor(browser, "document.getElementById('store-message').textContent",
        (message) => message && message.startsWith("The file was not read: line 3, column 5: "),
        "the malformed file refused");
      if ((await browser.evaluate("localStorage.getItem('zyrak.matrices')")) !== keptBefore)
        fail("the refused file changed the kept matrices");
      if ((await browser.evaluate("Module.UTF8ToString(Module._zyrak_matrix_file())")).includes("A 1 1"))
        fail("the refused file changed the store");

      // A kept text that is not a matrix file is said and never written over.
      await browser.evaluate("localStorage.setItem('zyrak.matrices', 'A 1 1\\nseven\\n')");
      await browser.send("Page.reload");
      await expectRow(browser, ...kLanguageRow, "the reload with a malformed kept text");
      const notice = await waitFor(browser,
        "document.getElementById('store-refused').hidden ? null : document.getElementById('store-refused').innerText",
        (text) => text && text.includes("line 2, column 1") && text.includes("linje 2, kolonne 1"),
        "the notice of a malformed kept text");
      await typeKeys(browser, "<down><enter><down><down><enter><enter>b1<enter>1<enter>4<enter>");
      await expectRow(browser, 22, "Do you want to stay (H)ere", "a matrix entered over it");
      if ((await browser.evaluate("localStorage.getItem('zyrak.matrices')")) !== "A 1 1\nseven\n")
        fail(`the malformed kept text was written over (the notice read '${notice}')`);

      // Storage that refuses: the terminal's message for a full disk.
      await browser.send("Page.addScriptToEvaluateOnNewDocument", { source: `
        Storage.prototype.setItem = function () { throw new DOMException("full", "QuotaExceededError"); };` });
      await browser.evaluate("localStorage.clear()");
      await browser.send("Page.reload");
      await expectRow(browser, ...kLanguageRow, "the reload with full storage");
      await typeKeys(browser, "<down><enter><down><down><enter><enter>b1<enter>1<enter>4<enter>");
      await expectRow(browser, 20, "The matrix file could not be written: the disk is full.", "full storage");

      // Offline: the service worker has kept the page.
      await waitFor(browser, "navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)",
        (controlled) => controlled === true, "the service worker in control");
      await browser.send("Network.enable");
      await browser.send("Network.emulateNetworkConditions",
        { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
      server.close();
      await browser.send("Page.reload");
      if (await expectRow(browser, ...kLanguageRow, "the reload offline")) {
        await typeKeys(browser, "<down><enter>");
        await expectRow(browser, ...kMainMenuRow, "the main menu offline");
        const menu = await screenText(browser);
        await typeKeys(browser, "<f1>");
        const help = await waitFor(browser, "Module.UTF8ToString(Module._zyrak_screen_text())",
          (text) => text && text !== menu, "help offline");
        if (!help || help.includes("missing or cannot be read")) fail("offline, the help file is missing");
      }
    } finally {
      await browser.close();
    }
  }

  // --- A new version on the server replaces the kept one ----------------------
  {
    const copy = join(work, "site");
    cpSync(folder, copy, { recursive: true });
    rmSync(join(copy, "index.html.gz"));
    const site = await servePage(copy);
    const browser = await start(1280, 800, false);
    try {
      await browser.send("Page.navigate", { url: site.url });
      await expectRow(browser, ...kLanguageRow, "the first version");
      const first = await waitFor(browser, "navigator.serviceWorker.ready.then(() => caches.keys()).then((k) => k.join())",
        (names) => names && names.startsWith("zyrak-"), "the first version kept");
      writeFileSync(join(copy, "index.html"),
        readFileSync(join(copy, "index.html"), "utf8").replace("<title>Zyrak V4.1</title>", "<title>Zyrak, new</title>"));
      writeFileSync(join(copy, "service-worker.js"),
        readFileSync(join(copy, "service-worker.js"), "utf8").replace(/const kVersion = "[^"]*"/, 'const kVersion = "new"'));
      rmSync(join(copy, "service-worker.js.gz"));
      await browser.send("Page.reload");
      await expectRow(browser, ...kLanguageRow, "the visit that finds the new version");
      await waitFor(browser, "caches.keys().then((k) => k.join())", (names) => names === "zyrak-new",
        `the new version kept in place of ${first}`);
      await browser.send("Page.reload");
      await expectRow(browser, ...kLanguageRow, "the new version");
      if ((await browser.evaluate("document.title")) !== "Zyrak, new") fail(`the next visit shows '${await browser.evaluate("document.title")}'`);
    } finally {
      await browser.close();
      site.close();
    }
  }

  // --- Never frozen ---------------------------------------------------------
  {
    const responsive = await servePage(folder);
    const browser = await start(1280, 800, false);
    try {
      await browser.send("Page.navigate", { url: responsive.url });
      await expectRow(browser, ...kLanguageRow, "the first screen");
      // Types `start` and at once `during`; until row 3 reads `after` the
      // tab must answer within 100 ms.
      const answering = async (what, start, during, after) => {
        await typeKeys(browser, start);
        await typeKeys(browser, during);
        let slowest = 0;
        let answers = 0;
        for (const started = Date.now(); Date.now() - started < 60000;) {
          const asked = Date.now();
          const row = (await screenText(browser)).split("\n")[2].trim();
          slowest = Math.max(slowest, Date.now() - asked);
          answers++;
          if (row === after) break;
          await sleep(10);
        }
        if (slowest > 100) fail(`during ${what} the tab took ${slowest} ms to answer`);
        console.log(`${what}: ${answers} answers, the slowest in ${slowest} ms`);
        await expectRow(browser, 3, after, `the key typed during ${what}, read after it`);
      };
      // x^20 - 1 over the widest interval, twice: a key typed during the
      // search ("m", back to the main menu) is read after it; the roots
      // are those found without one.
      const search = "<down><enter>" + "<down>".repeat(5) + "<enter>20<enter>1<enter>" + "0<enter>".repeat(19) +
        "-1<enter>-50000<enter>";
      await typeKeys(browser, search);
      if ((await waitForRow(browser, 13, "State end of interval")) !== null) fail("the root search's last prompt");
      await answering("the widest root search", "50000<enter>", "m", "main menu");
      await typeKeys(browser, search.slice("<down><enter>".length) + "50000<enter>");
      for (const [row, root] of [[2, " 1. root: -1.0000"], [3, " 2. root:  1.0000"]]) {
        const had = await waitForRow(browser, row, root);
        if (had !== null) fail(`the widest search: row ${row}: want '${root}', have '${had}'`);
      }
      // The 20 x 20 determinant of a matrix opened from a file; "s" typed
      // during it goes back to the submenu after the result.
      await typeKeys(browser, "m");
      await expectRow(browser, ...kMainMenuRow, "back from the roots");
      await browser.evaluate(`Module.FS.writeFile("/opened-matrix-file.txt", ${JSON.stringify(denseMatrixFile())});
        Module.zyrakPage.push({type: 5}); 1`);
      await typeKeys(browser, "<down><down><enter><down><down><down><enter>");
      await waitFor(browser, "Module.UTF8ToString(Module._zyrak_screen_text())",
        (text) => text && text.includes("State memory field of matrix"), "the determinant's prompt");
      await answering("the 20 x 20 determinant", "a", "s", "submenu");
    } finally {
      await browser.close();
      responsive.close();
    }
  }
  if (errors.length) fail("the page reported: " + errors.join("; "));
} finally {
  server.close();
  if (!process.env.ZYRAK_KEEP) rmSync(work, { recursive: true, force: true });
}
if (failures) process.exit(1);
console.log("PASS");
