// The page around the program's screen: the key bar for a device without a
// keyboard (and the device's own keyboard through a hidden field), the
// screen's text for screen readers with a live region for what changed, the
// matrix controls, and the service worker that keeps the page for offline
// use. The program (zyrak.js) hands its keys and files over through
// Module.zyrakPage and tells of every change of its screen.
"use strict";

const ZyrakPage = (function () {
  const byId = (id) => document.getElementById(id);

  // Texts, English and Danish, in the program's language.
  const kTexts = [
    {
      keys: "Keys", F1: "F1 Help", F2: "F2 Calculator", Escape: "Esc", ArrowLeft: "Left", ArrowUp: "Up",
      ArrowDown: "Down", ArrowRight: "Right", Backspace: "Backspace", Enter: "Enter",
      keyboard: "Keyboard", typing: "Typing to Zyrak", download: "Download matrices", open: "Open a matrix file",
      hide: "Hide keys", show: "Show keys", screen: "Zyrak screen",
      picture: "Picture: press a key to go on",
    },
    {
      keys: "Taster", F1: "F1 Hjælp", F2: "F2 Lommeregner", Escape: "Esc", ArrowLeft: "Venstre", ArrowUp: "Op",
      ArrowDown: "Ned", ArrowRight: "Højre", Backspace: "Slet tilbage", Enter: "Enter",
      keyboard: "Tastatur", typing: "Indtastning til Zyrak", download: "Hent matricer", open: "Åbn en matrixfil",
      hide: "Skjul taster", show: "Vis taster", screen: "Zyraks skærm",
      picture: "Billede: tryk på en tast for at fortsætte",
    },
  ];
  const kRows = 25, kColumns = 80;
  const kLightRed = 12;
  // The text tree follows the screen at most this often.
  const kTreeEveryMs = 100;
  // A held arrow or Backspace of the bar repeats as a held key of a
  // keyboard does; the other keys act once a touch.
  const kRepeatDelayMs = 500, kRepeatEveryMs = 50;
  const kRepeating = new Set(["ArrowLeft", "ArrowUp", "ArrowDown", "ArrowRight", "Backspace"]);

  let module = null;
  let language = -1;
  let texts = kTexts[0];
  const touch = navigator.maxTouchPoints > 0 || window.matchMedia("(pointer: coarse)").matches;

  function push(event) {
    if (module && module.zyrakPage) module.zyrakPage.push(event);
  }
  const press = (key, code, repeat) => push({ type: 1, key, code, flags: repeat ? 1 : 0 });
  const release = (key, code) => push({ type: 2, key, code, flags: 0 });
  const tap = (key, code) => { press(key, code, false); release(key, code); };

  // --- The key bar -------------------------------------------------------

  function startKeyBar() {
    for (const button of byId("keys").querySelectorAll("button[data-key]")) {
      const key = button.dataset.key;
      let repeat = null;
      let held = false;
      const up = () => {
        if (!held) return;
        held = false;
        clearTimeout(repeat);
        clearInterval(repeat);
        button.classList.remove("down");
        release(key, key);
      };
      button.addEventListener("pointerdown", (e) => {
        e.preventDefault();
        if (held) return;
        held = true;
        button.classList.add("down");
        try { button.setPointerCapture(e.pointerId); } catch (error) { /* a pointer already gone */ }
        press(key, key, false);
        if (kRepeating.has(key))
          repeat = setTimeout(() => { repeat = setInterval(() => press(key, key, true), kRepeatEveryMs); },
                              kRepeatDelayMs);
      });
      for (const end of ["pointerup", "pointercancel", "lostpointercapture"]) button.addEventListener(end, up);
      // No mouse events, clicks or zooming after a touch: the focus stays
      // where the keys go.
      button.addEventListener("touchstart", (e) => e.preventDefault(), { passive: false });
      button.addEventListener("contextmenu", (e) => e.preventDefault());
    }
    startTyping();
    const toggle = byId("toggle-keys");
    // Shown on a touch screen; elsewhere as the pupil last left it.
    let hidden = !touch && localStorage_("zyrak.keys") === "hidden";
    const place = () => {
      byId("keys").hidden = hidden;
      toggle.textContent = hidden ? texts.show : texts.hide;
      toggle.setAttribute("aria-expanded", String(!hidden));
      if (module && module.zyrakPage) push({ type: 4 });
    };
    toggle.hidden = touch;
    toggle.addEventListener("click", () => {
      hidden = !hidden;
      localStorage_("zyrak.keys", hidden ? "hidden" : "shown");
      place();
      toggle.blur();
    });
    place();
  }

  // The device's own keyboard types into a hidden field: what the field
  // gains is typed, what it loses is Backspace (a soft keyboard may rewrite
  // a whole word while it composes).
  function startTyping() {
    const field = byId("typing");
    let last = "";
    let composing = false;
    const clear = () => { field.value = ""; last = ""; };
    field.addEventListener("compositionstart", () => { composing = true; });
    field.addEventListener("compositionend", () => { composing = false; clear(); });
    field.addEventListener("input", () => {
      const now = field.value;
      let same = 0;
      while (same < last.length && same < now.length && last[same] === now[same]) same++;
      for (let i = same; i < last.length; i++) tap("Backspace", "Backspace");
      for (const ch of now.slice(same)) {
        if (ch === "\n") tap("Enter", "Enter");
        else tap(ch, "");
      }
      last = now;
      if (!composing) clear();
    });
    const button = byId("keyboard");
    button.addEventListener("pointerdown", (e) => e.preventDefault());
    button.addEventListener("click", () => {
      if (document.activeElement === field) field.blur();
      else field.focus();
    });
  }

  // --- The screen's text for screen readers --------------------------------

  let rowElements = [];
  let shown = { lines: [], marked: 0, cursor: 0, picture: false };
  let treeTimer = null;
  let treeDueAt = 0;

  function startTree() {
    const rows = byId("rows");
    for (let row = 0; row < kRows; row++) {
      const element = document.createElement("div");
      element.setAttribute("role", "listitem");
      rows.appendChild(element);
      rowElements.push(element);
    }
  }

  // Box lines and blocks say nothing aloud.
  const spoken = (line) => line.replace(/[\u2500-\u259f\u25a0\u2022]/g, " ").replace(/\s+/g, " ").trim();

  function readScreen() {
    const text = module.UTF8ToString(module._zyrak_screen_text()).split("\n").slice(0, kRows);
    const at = module._zyrak_screen_attributes();
    const attributes = module.HEAPU8.slice(at, at + kRows * kColumns);
    const cursor = module._zyrak_cursor();
    const row = Math.floor(cursor / 100), column = cursor % 100;
    // A menu marks its entry with one black cell in its coloured box.
    const black = (r, c) => (attributes[(r - 1) * kColumns + c - 1] & 0x77) === 0;
    const coloured = (r, c) => (attributes[(r - 1) * kColumns + c - 1] & 0x70) !== 0;
    let marked = 0;
    for (let r = 1; r <= kRows && !marked; r++) {
      for (let c = 2; c < kColumns; c++) {
        if (black(r, c) && coloured(r, c - 1) && coloured(r, c + 1)) { marked = r; break; }
      }
    }
    const red = new Set();
    for (let r = 0; r < kRows; r++) {
      for (let c = 0; c < kColumns; c++) {
        if ((attributes[r * kColumns + c] & 0x0f) === kLightRed && text[r][c] !== " ") { red.add(r + 1); break; }
      }
    }
    return { lines: text.map(spoken), marked, cursor: row, red, picture: module._zyrak_picture_shown() !== 0 };
  }

  // What changed, said once: the newly marked entry of a menu; else the
  // field being typed into; else the rows that changed (a result). A row in
  // LightRed is said at once.
  function announce(before, now) {
    if (now.picture) return before.picture ? null : { text: texts.picture, urgent: false };
    const changed = [];
    for (let r = 1; r <= kRows; r++) {
      if (now.lines[r - 1] !== (before.picture ? "" : before.lines[r - 1] || "") && now.lines[r - 1]) changed.push(r);
    }
    const urgent = changed.filter((r) => now.red.has(r));
    if (urgent.length) return { text: urgent.map((r) => now.lines[r - 1]).join(". "), urgent: true };
    if (now.marked && (now.marked !== before.marked || changed.includes(now.marked)) && changed.length <= 2)
      return { text: now.lines[now.marked - 1], urgent: false };
    if (changed.length === 0) return null;
    if (now.cursor && changed.includes(now.cursor) && changed.length <= 2)
      return { text: now.lines[now.cursor - 1], urgent: false };
    return { text: changed.map((r) => now.lines[r - 1]).join(". "), urgent: false };
  }

  function updateTree() {
    treeTimer = null;
    treeDueAt = performance.now() + kTreeEveryMs;
    relabel();
    const now = readScreen();
    rowElements.forEach((element, i) => {
      const line = now.picture ? (i === 0 ? texts.picture : "") : now.lines[i];
      if (element.textContent !== line) element.textContent = line;
      const current = !now.picture && now.marked === i + 1;
      if (current) element.setAttribute("aria-current", "true");
      else element.removeAttribute("aria-current");
    });
    const said = announce(shown, now);
    shown = now;
    if (said && said.text) {
      const region = byId(said.urgent ? "alert" : "said");
      // The same words again are still news.
      region.textContent = region.textContent === said.text ? said.text + "\u00a0" : said.text;
    }
  }

  function screenChanged() {
    if (!firstFrameAt) requestAnimationFrame(() => { if (!firstFrameAt) firstFrameAt = performance.now(); });
    if (treeTimer !== null) return;
    treeTimer = setTimeout(updateTree, Math.max(0, treeDueAt - performance.now()));
  }

  // --- Labels in the program's language ------------------------------------

  function relabel() {
    const now = module && module._zyrak_language ? module._zyrak_language() : 0;
    if (now === language) return;
    language = now;
    texts = kTexts[language];
    document.documentElement.lang = language ? "da" : "en";
    byId("bar").setAttribute("aria-label", texts.keys);
    byId("rows").setAttribute("aria-label", texts.screen);
    for (const button of byId("keys").querySelectorAll("button[data-key]"))
      button.setAttribute("aria-label", texts[button.dataset.key]);
    byId("keyboard").setAttribute("aria-label", texts.keyboard);
    byId("typing").setAttribute("aria-label", texts.typing);
    byId("download").textContent = texts.download;
    byId("open").textContent = texts.open;
    const toggle = byId("toggle-keys");
    toggle.textContent = byId("keys").hidden ? texts.show : texts.hide;
  }

  // --- Matrices ------------------------------------------------------------

  function localStorage_(key, value) {
    try {
      if (value === undefined) return window.localStorage.getItem(key);
      window.localStorage.setItem(key, value);
    } catch (error) { /* storage refused: nothing kept */ }
    return null;
  }

  function offer(text, name) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([text], { type: "text/plain;charset=utf-8" }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  function startMatrices() {
    byId("download").addEventListener("click", (e) => {
      offer(module.UTF8ToString(module._zyrak_matrix_file()), "zyrak-matrices.txt");
      e.currentTarget.blur();
    });
    const file = byId("open-file");
    byId("open").addEventListener("click", (e) => {
      file.value = "";
      file.click();
      e.currentTarget.blur();
    });
    file.addEventListener("change", async () => {
      if (!file.files || !file.files[0]) return;
      // (a file longer than a matrix file may be is refused without being
      // read whole)
      const limit = module._zyrak_matrix_file_limit();
      const bytes = new Uint8Array(await file.files[0].slice(0, limit + 1).arrayBuffer());
      module.FS.writeFile("/opened-matrix-file.txt", bytes);
      push({ type: 5 });
    });
    byId("download-refused").addEventListener("click", (e) => {
      offer(localStorage_("zyrak.matrices") || "", "zyrak-matrices-kept.txt");
      e.currentTarget.blur();
    });
  }

  function storeRefused(line, column, english, danish) {
    const notice = byId("store-refused");
    for (const where of notice.querySelectorAll(".where")) {
      const inDanish = where.closest("[lang]").lang === "da";
      where.textContent = (inDanish ? "linje " : "line ") + line + (inDanish ? ", kolonne " : ", column ") + column +
        ": " + (inDanish ? danish : english);
    }
    notice.hidden = false;
    pushLayout();
  }

  function storeMessage(text, refused) {
    const message = byId("store-message");
    message.textContent = text;
    message.className = refused ? "refused" : "";
    message.setAttribute("role", refused ? "alert" : "status");
    message.hidden = false;
    pushLayout();
  }

  const pushLayout = () => push({ type: 4 });

  // --- Offline -------------------------------------------------------------

  let firstFrameAt = 0;

  function keepForOffline() {
    if (!("serviceWorker" in navigator)) return;
    // After the first frame, so that the first visit loads nothing else first.
    const register = () => navigator.serviceWorker.register("service-worker.js").catch(() => {});
    const wait = () => (firstFrameAt ? register() : setTimeout(wait, 100));
    wait();
  }

  return {
    start(m) {
      module = m;
      if (touch) document.documentElement.classList.add("touch");
      m.onScreenChanged = screenChanged;
      m.onStoreRefused = storeRefused;
      m.onStoreMessage = storeMessage;
      startTree();
      startKeyBar();
      startMatrices();
      relabel();
      new ResizeObserver(pushLayout).observe(byId("stage"));
      keepForOffline();
    },
    // For the page's timings.
    firstFrameAt: () => firstFrameAt,
  };
})();
