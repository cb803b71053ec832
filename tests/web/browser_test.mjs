// The web page in headless chromium, as a pupil uses it: served from a
// local server, at scale 2 it shows pixel for pixel what the window's
// reference draws from the headless program's screens (the title screen with the language
// menu, the English main menu, a help window, the plane plot, the text
// screen after it, the wire frame); held ArrowRight turns the wire frame
// and its keyup stops it; a quadratic equation and an area print their
// exact results, read from the program's console model; on a phone and on
// laptops (device emulation) every inked cell of three screens keeps its ink
// and the frame fills the page's limiting dimension. A browser without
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

// A PPM file's size and pixels (rgb(x, y) is [r, g, b]).
function readPpm(bytes) {
  const header = [];
  let at = 0, field = "";
  while (header.length < 4) {
    const c = String.fromCharCode(bytes[at++]);
    if (/\s/.test(c)) {
      if (field) header.push(field);
      field = "";
    } else {
      field += c;
    }
  }
  const width = Number(header[1]), height = Number(header[2]), data = bytes.subarray(at);
  return { width, height, data, rgb: (x, y) => [data[(y * width + x) * 3], data[(y * width + x) * 3 + 1], data[(y * width + x) * 3 + 2]] };
}

const ppmHash = (path) => hashPixels(readPpm(readFileSync(path)).data, 3);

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

  // The frame at scale 2 exactly: the page as large as that.
  const kWhole = { width: 640 * kScale, height: 480 * kScale, deviceScaleFactor: 1, mobile: false };
  await browser.send("Emulation.setDeviceMetricsOverride", kWhole);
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

  // Legible at every size: for a matrix row of negative numbers, a help
  // page and the polynomial graph, every cell of the 80 x 25 grid that has
  // ink in the window's reference (a minus sign, a digit, a box line, a
  // stroke of the graph) keeps at least a fifth of that ink's contrast on
  // the page as the browser shows it (a screenshot), at each device size,
  // and the frame fills at least 90 % of the limiting dimension. (Each size differs from the one before in CSS
  // pixels: the emulation sends no event for a new device pixel ratio alone.)
  const kSizes = [
    { width: 390, height: 844, deviceScaleFactor: 1, mobile: true },
    { width: 1280, height: 800, deviceScaleFactor: 1, mobile: false },
    { width: 390, height: 844, deviceScaleFactor: 3, mobile: true },
    { width: 1366, height: 768, deviceScaleFactor: 1, mobile: false },
    { width: 1920, height: 1080, deviceScaleFactor: 1, mobile: false },
  ];
  const kScreens = [
    ["matrix row", "<down><enter><down><down><enter><enter>a1<enter>8<enter>-1<enter>-2<enter>-3<enter>-4<enter>" +
      "-5<enter>-6<enter>-7<enter>-8<enter>s<down><enter>a"],
    ["help page", "<down><enter><f1>"],
    ["polynomial graph", "<down><enter>" + "<down>".repeat(10) +
      "<enter>3<enter>1<enter>0<enter>-4<enter>0<enter>-2<enter>2.5<enter>y"],
  ];
  // The ink of each cell of the 80 x 25 grid over a frame of width x
  // height pixels (rgb: the pixel at x, y as [r, g, b]): how far (of 765) its
  // pixels reach from the cell's commonest colour, counting the pixels that
  // lie wholly inside the cell and `margin` pixels (across, down) from its
  // edges.
  const inkOf = (rgb, width, height, margin = [0, 0]) => {
    const out = [];
    for (let row = 0; row < 25; row++) {
      for (let column = 0; column < 80; column++) {
        const x0 = Math.ceil(column * width / 80) + margin[0], x1 = Math.floor((column + 1) * width / 80) - margin[0];
        const y0 = Math.ceil(row * height / 25) + margin[1], y1 = Math.floor((row + 1) * height / 25) - margin[1];
        const counts = new Map();
        let common = 0, most = 0;
        for (let y = y0; y < y1; y++) for (let x = x0; x < x1; x++) {
          const [r, g, b] = rgb(x, y), key = (r << 16) | (g << 8) | b;
          const n = (counts.get(key) || 0) + 1;
          counts.set(key, n);
          if (n > most) { most = n; common = key; }
        }
        let ink = 0;
        for (let y = y0; y < y1; y++) for (let x = x0; x < x1; x++) {
          const [r, g, b] = rgb(x, y);
          ink = Math.max(ink, Math.abs(r - (common >> 16)) + Math.abs(g - ((common >> 8) & 255)) + Math.abs(b - (common & 255)));
        }
        out.push(ink);
      }
    }
    return out;
  };
  // What the page shows on the screen, as the browser composed it.
  const screenshot = async () => {
    const { data } = await browser.send("Page.captureScreenshot", { format: "png" });
    return readPpm(execFileSync("convert", ["png:-", "-depth", "8", "ppm:-"], { input: Buffer.from(data, "base64"), maxBuffer: 64 << 20 }));
  };
  for (const [name, keys] of kScreens) {
    const base = join(work, name.replace(/ /g, "-"));
    execFileSync(reference, ["1", keys, base + "-1.ppm"], { stdio: "inherit" });
    execFileSync(reference, [String(kScale), keys, base + "-2.ppm"], { stdio: "inherit" });
    const ref = readPpm(readFileSync(base + "-1.ppm"));
    await browser.send("Emulation.setDeviceMetricsOverride", kWhole);
    await browser.send("Page.reload");
    await expectRow(10, "                              CHOICE OF LANGUAGE:");
    await typeKeys(browser, keys);
    if (!(await expectPixels(name, ppmHash(base + "-2.ppm")))) continue;
    for (const size of kSizes) {
      await browser.send("Emulation.setDeviceMetricsOverride", size);
      const label = `${name} at ${size.width} x ${size.height}, ratio ${size.deviceScaleFactor}`;
      const deadline = Date.now() + 10000;
      let seen = null;
      while (Date.now() < deadline) {
        seen = await browser.evaluate(`(() => {
          const canvas = document.getElementById("screen"), ratio = window.devicePixelRatio;
          const width = Math.floor(innerWidth * ratio), height = Math.floor(innerHeight * ratio);
          const fill = Math.max(canvas.width / width, canvas.height / height);
          if (ratio != ${size.deviceScaleFactor} || canvas.width > width || canvas.height > height || fill < 0.99)
            return null;
          const box = canvas.getBoundingClientRect();
          return { fill, width: canvas.width, height: canvas.height,
                   left: Math.round(box.left * ratio), top: Math.round(box.top * ratio) };
        })()`);
        if (seen) break;
        await sleep(100);
      }
      if (!seen) {
        fail(`${label}: the frame does not fill the page`);
        continue;
      }
      await sleep(300);  // the new frame composed
      const shot = await screenshot();
      const got = inkOf((x, y) => shot.rgb(seen.left + x, seen.top + y), seen.width, seen.height);
      // The reference's ink away from the cell's edges by as much as one
      // pixel of the page covers, which the page may share with the
      // neighbouring cell.
      const want = inkOf(ref.rgb, 640, 480, [Math.ceil(640 / seen.width), Math.ceil(480 / seen.height)]);
      const lost = [];
      let inked = 0;
      for (let i = 0; i < want.length; i++) {
        if (want[i] < 96) continue;
        inked++;
        if (got[i] < want[i] / 5) lost.push(`${(i % 80) + 1},${Math.floor(i / 80) + 1}`);
      }
      console.log(`${label}: frame ${seen.width} x ${seen.height}, fills ${(seen.fill * 100).toFixed(1)} % of the ` +
        `limiting dimension, ${inked - lost.length} of ${inked} inked cells keep their ink`);
      if (seen.fill < 0.9) fail(`${label}: the frame fills ${seen.fill} of the page`);
      if (lost.length > 0) {
        const kept = join(tmpdir(), `zyrak-web-${process.pid}-${label.replace(/\W+/g, "-")}.png`);
        const { data } = await browser.send("Page.captureScreenshot", { format: "png" });
        writeFileSync(kept, Buffer.from(data, "base64"));
        fail(`${label}: cells ${lost.join(" ")} lost their ink (the page is in ${kept})`);
      }
    }
  }
  await browser.send("Emulation.setDeviceMetricsOverride", kWhole);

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
