// Debian's chromium, headless, driven through the DevTools protocol over a
// pipe (no npm packages), and a static file server on 127.0.0.1 for the
// page's folder.
import { spawn } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
};

// Serves `folder` on a free port of 127.0.0.1, and `pages` (path: text)
// beside it; resolves to {url, close}.
export function serveFolder(folder, pages = {}) {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
    const file = join(folder, path.endsWith("/") ? path + "index.html" : path);
    try {
      const body = pages[path] !== undefined ? Buffer.from(pages[path]) : readFileSync(file);
      response.writeHead(200, { "Content-Type": kTypes[extname(file)] || "application/octet-stream" });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () =>
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() }));
  });
}

// Serves the page's folder with the program's own server
// (scripts/serve-web.py: content types, precompressed files); resolves to
// {url, close}.
export function servePage(folder) {
  const script = new URL("../../scripts/serve-web.py", import.meta.url).pathname;
  const child = spawn("python3", [script, "--port", "0", folder], { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve, reject) => {
    let out = "";
    child.stdout.on("data", (data) => {
      out += data;
      const line = out.split("\n")[0];
      if (out.includes("\n")) resolve({ url: line, close: () => child.kill() });
    });
    child.on("exit", (code) => reject(new Error("serve-web.py ended: " + code)));
  });
}

export const kChromium = "/usr/bin/chromium";

// Starts chromium with a page of `width` x `height` CSS pixels (and `extra`
// arguments); resolves to a Browser.
export async function launch(width, height, extra = []) {
  const profile = mkdtempSync(join(tmpdir(), "zyrak-chromium-"));
  const args = [
    "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--disable-extensions", "--mute-audio",
    "--force-device-scale-factor=1", `--window-size=${width},${height}`, `--user-data-dir=${profile}`,
    "--remote-debugging-pipe", ...extra, "about:blank",
  ];
  // Chromium's sandbox does not run as root.
  if (process.getuid?.() === 0) args.unshift("--no-sandbox");
  const child = spawn(kChromium, args, { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"] });
  let log = "";
  child.stderr.on("data", (data) => { log = (log + data).slice(-4000); });
  const browser = new Browser(child, profile, () => log);
  const { targetInfos } = await browser.send("Target.getTargets");
  const page = targetInfos.find((t) => t.type === "page");
  const { sessionId } = await browser.send("Target.attachToTarget", { targetId: page.targetId, flatten: true });
  browser.session = sessionId;
  return browser;
}

class Browser {
  constructor(child, profile, log) {
    this.child = child;
    this.profile = profile;
    this.log = log;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.session = undefined;
    let buffer = "";
    child.stdio[4].on("data", (data) => {
      buffer += data.toString("utf8");
      let end;
      while ((end = buffer.indexOf("\0")) >= 0) {
        const message = JSON.parse(buffer.slice(0, end));
        buffer = buffer.slice(end + 1);
        if (message.id && this.pending.has(message.id)) {
          const { resolve, reject } = this.pending.get(message.id);
          this.pending.delete(message.id);
          if (message.error) reject(new Error(JSON.stringify(message.error)));
          else resolve(message.result);
        } else if (message.method) {
          for (const listener of this.listeners) listener(message);
        }
      }
    });
    child.on("exit", () => {
      for (const { reject } of this.pending.values()) reject(new Error("chromium ended: " + log()));
      this.pending.clear();
    });
  }

  // One DevTools command (to the page once attached).
  send(method, params = {}) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (this.session) message.sessionId = this.session;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject });
      this.child.stdio[3].write(JSON.stringify(message) + "\0");
    });
  }

  // One DevTools command to the browser itself.
  sendToBrowser(method, params = {}) {
    const session = this.session;
    this.session = undefined;
    const sent = this.send(method, params);
    this.session = session;
    return sent;
  }

  on(listener) { this.listeners.push(listener); }

  // The value of a JavaScript expression in the page (awaited).
  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send("Runtime.evaluate",
      { expression, returnByValue: true, awaitPromise: true });
    if (exceptionDetails) throw new Error(exceptionDetails.exception?.description || exceptionDetails.text);
    return result.value;
  }

  async close() {
    const ended = new Promise((resolve) => this.child.exitCode !== null ? resolve() : this.child.on("exit", resolve));
    this.session = undefined;
    this.send("Browser.close").catch(() => {});
    const timer = setTimeout(() => this.child.kill(), 5000);
    await ended;
    clearTimeout(timer);
    rmSync(this.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  }
}

// The keys of a key script ("<down><enter>3<f1>", as the headless program
// reads them) as the browser reports them: key and code.
const kNamed = {
  enter: ["Enter", "Enter", 13], esc: ["Escape", "Escape", 27], down: ["ArrowDown", "ArrowDown", 40],
  up: ["ArrowUp", "ArrowUp", 38], left: ["ArrowLeft", "ArrowLeft", 37], right: ["ArrowRight", "ArrowRight", 39],
  f1: ["F1", "F1", 112], f2: ["F2", "F2", 113], bs: ["Backspace", "Backspace", 8], del: ["Delete", "Delete", 46],
};

function codeOfCharacter(ch) {
  if (/[a-z]/i.test(ch)) return "Key" + ch.toUpperCase();
  if (/[0-9]/.test(ch)) return "Digit" + ch;
  return { "-": "Minus", ".": "Period", ",": "Comma", " ": "Space" }[ch] || "";
}

export function parseKeys(script) {
  const keys = [];
  for (let i = 0; i < script.length;) {
    if (script[i] === "<") {
      const end = script.indexOf(">", i);
      const [key, code, vk] = kNamed[script.slice(i + 1, end)];
      keys.push({ key, code, windowsVirtualKeyCode: vk });
      i = end + 1;
    } else {
      const ch = script[i++];
      keys.push({ key: ch, code: codeOfCharacter(ch), text: ch,
                  windowsVirtualKeyCode: ch.toUpperCase().charCodeAt(0) });
    }
  }
  return keys;
}

export async function keyDown(browser, key) {
  await browser.send("Input.dispatchKeyEvent", { type: key.text ? "keyDown" : "rawKeyDown", ...key });
}

export async function keyUp(browser, key) {
  const { text, ...rest } = key;
  await browser.send("Input.dispatchKeyEvent", { type: "keyUp", ...rest });
}

export async function typeKeys(browser, script) {
  for (const key of parseKeys(script)) {
    await keyDown(browser, key);
    await keyUp(browser, key);
  }
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The text screen the program shows, 25 lines of 80 characters ("" before
// the program runs).
export function screenText(browser) {
  return browser.evaluate(
    "typeof Module == 'object' && Module._zyrak_screen_text ? Module.UTF8ToString(Module._zyrak_screen_text()) : ''");
}

// Waits until row `row` (1-25) of the screen starts with `text` (or, with
// `trimmed`, holds it between blanks), 10 s at most; resolves to null, or
// to what the row held instead.
export async function waitForRow(browser, row, text, { trimmed = false, patienceMs = 10000 } = {}) {
  const deadline = Date.now() + patienceMs;
  let line = "";
  while (Date.now() < deadline) {
    line = (await screenText(browser).catch(() => "")).split("\n")[row - 1] || "";
    if (trimmed ? line.trim() === text : line.startsWith(text)) return null;
    await sleep(50);
  }
  return line.trimEnd();
}
