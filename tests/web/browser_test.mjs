// The web page in headless chromium, as a pupil uses it: served from a
// local server, it shows pixel for pixel what the window's reference draws
// from the headless program's screens (the title screen with the language
// menu, the English main menu, a help window, the plane plot, the text
// screen after it, the wire frame); held ArrowRight turns the wire frame
// and its keyup stops it; a quadratic equation and an area print their
// exact results, read from the program's console model. A browser without
// WebAssembly gets a note in both languages.
//   node browser_test.mjs WEB-FOLDER ZYRAK-WINDOW-REFERENCE
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { kChromium, keyDown, keyUp, launch, parseKeys, serveFolder, typeKeys } from "./browser.mjs";

const [folder, reference] = process.argv.slice(2);
if (!existsSync(kChromium)) {
  console.log("SKIP: chromium is not installed");
  process.exit(0);
}
if (!existsSync(reference)) {
  console.log("SKIP: built without the window's reference (no SDL2)");
  process.exit(0);
}

const work = mkdtempSync(join(tmpdir(), "zyrak-web-test-"));
let failures = 0;
const fail = (what) => {
  console.log("FAIL: " + what);
  failures++;
};
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A 32-bit FNV-1a hash of RGB pixels, the same here and in the page.
const kHashSource = `(rgb, step) => {
  let h = 0x811c9dc5;
  for (let i = 0; i < rgb.length; i += step) {
    for (let k = 0; k < 3; k++) h = Math.imul(h ^ rgb[i + k], 16777619) >>> 0;
  }
  return h;
}`;
const hashPixels = eval(kHashSource);

function ppmHash(path) {
  const bytes = readFileSync(path);
  // "P6\nW H\n255\n" then RGB
  let at = 0;
  for (let fields = 0; fields < 4; at++) if (bytes[at] === 0x0a || bytes[at] === 0x20) fields++;
  return hashPixels(bytes.subarray(at), 3);
}

// The steps the window's test takes, as key scripts.
const kScale = 2;
const steps = [
  ["", "title"],
  ["<down><enter>", "main-menu"],
  ["<f1>", "help"],
  ["<esc><enter><enter>3<enter>4<enter>-2<enter>-1<enter>y", "plane-plot"],
  ["<enter>", "after-plot"],
  ["s<up><enter><down><enter><down><enter>1<enter>2<enter>3<enter>4<enter>0<enter>1<enter>y", "wire-frame-0"],
];
const kTurns = 30;
const args = [String(kScale)];
for (const [keys, name] of steps) args.push(keys, join(work, name + ".ppm"));
for (let k = 1; k <= kTurns; k++) args.push("<right>", join(work, `wire-frame-${k}.ppm`));
execFileSync(reference, args, { stdio: "inherit" });
const expected = Object.fromEntries(steps.map(([, name]) => [name, ppmHash(join(work, name + ".ppm"))]));
const turned = [];
for (let k = 0; k <= kTurns; k++) turned.push(ppmHash(join(work, `wire-frame-${k}.ppm`)));

const server = await serveFolder(folder);
// Room for the frame at scale 2 (1280 x 960) with the browser's own bars.
const browser = await launch(1400, 1200);
try {
  const errors = [];
  browser.on((message) => {
    if (message.method === "Runtime.exceptionThrown") errors.push(message.params.exceptionDetails.text);
    if (message.method === "Runtime.consoleAPICalled" && message.params.type === "error")
      errors.push(message.params.args.map((a) => a.value).join(" "));
  });
  await browser.send("Runtime.enable");
  await browser.send("Page.enable");

  // Right after a reload the export can be there before the module is ready
  // to run it: that reads as no text yet.
  const screenText = () => browser.evaluate(
    "typeof Module == 'object' && Module._zyrak_screen_text ? Module.UTF8ToString(Module._zyrak_screen_text()) : ''")
    .catch(() => "");
  const canvasHash = () => browser.evaluate(`(() => {
    const canvas = document.getElementById("screen");
    if (canvas.hidden || canvas.width != ${640 * kScale}) return -1;
    const rgba = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    return (${kHashSource})(rgba, 4);
  })()`);
  // Keeps the canvas as a PPM file for a look (and a compare with the reference).
  const keepShot = async (name) => {
    const base64 = await browser.evaluate(`(() => {
      const canvas = document.getElementById("screen");
      const rgba = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
      let text = "";
      for (let i = 0; i < rgba.length; i += 4) text += String.fromCharCode(rgba[i], rgba[i + 1], rgba[i + 2]);
      return canvas.width + " " + canvas.height + " " + btoa(text);
    })()`);
    const [width, height, rgb] = base64.split(" ");
    const path = join(tmpdir(), `zyrak-web-${process.pid}-${name}.ppm`);
    writeFileSync(path, Buffer.concat([Buffer.from(`P6\n${width} ${height}\n255\n`), Buffer.from(rgb, "base64")]));
    return path;
  };
  // Waits until the canvas shows the picture with hash `want`, 10 s at most.
  const expectPixels = async (name, want) => {
    const deadline = Date.now() + 10000;
    while (Date.now() < deadline) {
      if ((await canvasHash()) === want) return true;
      await sleep(100);
    }
    fail(`the page does not show ${name} (the canvas is in ${await keepShot(name)})`);
    return false;
  };
  // Waits until row `row` (1-25) of the screen starts with `text`.
  const expectRow = async (row, text) => {
    const deadline = Date.now() + 10000;
    let line = "";
    while (Date.now() < deadline) {
      line = (await screenText()).split("\n")[row - 1] || "";
      if (line.startsWith(text)) return true;
      await sleep(50);
    }
    fail(`row ${row}: want '${text}', have '${line.trimEnd()}'`);
    return false;
  };

  await browser.send("Page.navigate", { url: server.url });
  for (const [keys, name] of steps) {
    await typeKeys(browser, keys);
    if (!(await expectPixels(name, expected[name]))) break;
  }
  const scale = await browser.evaluate("[Module._zyrak_frame_scale(), document.getElementById('screen').style.width]");
  if (scale[0] !== kScale || scale[1] !== `${640 * kScale}px`) fail(`the frame is at ${scale}, not at scale ${kScale}`);

  // ArrowRight held: one keydown and its keyup, as a real key sends them.
  const right = parseKeys("<right>")[0];
  const turnedNow = async () => turned.indexOf(await canvasHash());
  const start = Date.now();
  await keyDown(browser, right);
  await sleep(600);
  const during = await turnedNow();
  await keyUp(browser, right);
  const heldMs = Date.now() - start;
  await sleep(300);
  const after = await turnedNow();
  await sleep(500);
  const later = await turnedNow();
  if (during < 6) fail(`held for 0.6 s, ArrowRight turned ${during} steps of 50 ms`);
  if (after < during || after > Math.floor(heldMs / 50) + 1)
    fail(`held for ${heldMs} ms, ArrowRight turned ${during} steps, then ${after}`);
  if (later !== after) fail(`the wire frame went on turning after the keyup (${after}, then ${later})`);

  // The maths, from a fresh start: the quadratic equation, and an area whose
  // last digits depend on the extended arithmetic and its exact printing.
  await browser.send("Page.reload");
  await expectRow(10, "                              CHOICE OF LANGUAGE:");
  await typeKeys(browser, "<down><enter><down><down><down><enter>1<enter>-3<enter>2<enter>");
  await expectRow(15, "First solution:   2.0000000");
  await expectRow(16, "Second solution:  1.0000000");
  await typeKeys(browser, "m");
  await expectRow(3, "                                   main menu");
  await typeKeys(browser, "<up><up><up><up><enter><enter>123456789.123<enter>987654321.987<enter>");
  await expectRow(9, "Area: 121932631355968596.0000000");
  if (errors.length) fail("the page reported: " + errors.join("; "));

  // A browser without WebAssembly gets the page's note in both languages.
  await browser.send("Page.addScriptToEvaluateOnNewDocument", { source: "delete window.WebAssembly;" });
  await browser.send("Page.navigate", { url: server.url });
  const deadline = Date.now() + 10000;
  let note = null;
  while (Date.now() < deadline && note === null) {
    note = await browser.evaluate(
      "document.getElementById('unavailable') && !document.getElementById('unavailable').hidden ? " +
      "document.getElementById('unavailable').innerText : null").catch(() => null);
    if (note === null) await sleep(100);
  }
  if (note === null || !note.includes("WebAssembly") || !note.includes("denne browser"))
    fail(`without WebAssembly the page shows no note in both languages: ${note}`);
} finally {
  await browser.close();
  server.close();
  if (!process.env.ZYRAK_KEEP) rmSync(work, { recursive: true, force: true });
}
if (failures) process.exit(1);
console.log("PASS");
