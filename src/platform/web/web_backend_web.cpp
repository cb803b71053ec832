#include <emscripten.h>

#include <algorithm>

#include "platform/web/web_backend.h"

namespace zyrak {
namespace {

// The page's side: its key events (and losing the keyboard, and resizing)
// go into a queue, which also wakes the program's wait. Alt+Enter toggles
// full screen; the keys the program reads are kept from the browser, the
// browser's own shortcuts (Ctrl, the Meta key, F11, F12) are not.
// clang-format off
EM_JS(void, StartPage, (), {
  const page = {events: [], wake: null};
  Module.zyrakPage = page;
  function push(event) {
    page.events.push(event);
    if (page.wake) page.wake();
  }
  function keyEvent(type, e) {
    return {type: type, key: e.key || "", code: e.code || "",
            flags: (e.repeat ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) | (e.metaKey ? 8 : 0)};
  }
  window.addEventListener("keydown", function (e) {
    if (e.isComposing) return;
    if (e.key == "Enter" && e.altKey) {
      e.preventDefault();
      if (!e.repeat) {
        if (document.fullscreenElement) document.exitFullscreen();
        else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen();
      }
      return;
    }
    if (!(e.ctrlKey && !e.altKey) && !e.metaKey && e.key != "F11" && e.key != "F12") e.preventDefault();
    push(keyEvent(1, e));
  });
  window.addEventListener("keyup", function (e) { push(keyEvent(2, e)); });
  window.addEventListener("blur", function () { push({type: 3}); });
  window.addEventListener("resize", function () { push({type: 4}); });
  // A new device pixel ratio (zoom, another screen) resizes no window.
  (function watchRatio() {
    matchMedia("(resolution: " + window.devicePixelRatio + "dppx)").addEventListener("change", function () {
      push({type: 4});
      watchRatio();
    }, {once: true});
  })();
});

// The next queued event: 0 none, 1 keydown, 2 keyup (both with key, code
// and flags), 3 the keyboard lost, 4 resized.
EM_JS(int, NextPageEvent, (char* key, int keySize, char* code, int codeSize, int* flags), {
  const page = Module.zyrakPage;
  if (page.events.length == 0) return 0;
  const e = page.events.shift();
  if (e.type <= 2) {
    stringToUTF8(e.key, key, keySize);
    stringToUTF8(e.code, code, codeSize);
    HEAP32[flags >> 2] = e.flags;
  }
  return e.type;
});

// Hands control to the browser until an event comes or `ms` have passed
// (-1: no limit; 0: only for a moment, events queued or not).
EM_ASYNC_JS(void, WaitForPage, (int ms), {
  const page = Module.zyrakPage;
  await new Promise(function (resolve) {
    if (page.events.length > 0 && ms != 0) {
      resolve();
      return;
    }
    let timer = null;
    page.wake = function () {
      page.wake = null;
      if (timer != null) clearTimeout(timer);
      resolve();
    };
    if (ms >= 0) timer = setTimeout(page.wake, ms);
  });
});

// The page's size in device pixels.
EM_JS(void, PageSize, (int* size), {
  const ratio = window.devicePixelRatio || 1;
  HEAP32[size >> 2] = Math.floor(window.innerWidth * ratio);
  HEAP32[(size >> 2) + 1] = Math.floor(window.innerHeight * ratio);
});

// The frame onto the canvas, one canvas pixel a device pixel.
EM_JS(void, PutFrame, (const uint8_t* rgba, int width, int height), {
  const canvas = document.getElementById("screen");
  if (canvas.width != width || canvas.height != height) {
    canvas.width = width;
    canvas.height = height;
  }
  const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
  canvas.getContext("2d").putImageData(new ImageData(pixels, width, height), 0, 0);
  const ratio = window.devicePixelRatio || 1;
  canvas.style.width = (width / ratio) + "px";
  canvas.style.height = (height / ratio) + "px";
});
// clang-format on

// A computation that asks for keys lets the page's events in this often.
constexpr uint64_t kYieldEveryMs = 50;

}  // namespace

WebBackend::WebBackend(const ConsoleFont& font) : startMs_(emscripten_get_now()), display_(font) {
  StartPage();
  Layout();
}

uint64_t WebBackend::Milliseconds() { return static_cast<uint64_t>(emscripten_get_now() - startMs_); }

const TextScreen& WebBackend::screen() const {
  static const TextScreen kNone;
  return display_.screen() ? *display_.screen() : kNone;
}

void WebBackend::TakeEvents() {
  char key[64], code[64];
  int flags = 0;
  while (const int type = NextPageEvent(key, sizeof key, code, sizeof code, &flags)) {
    if (type == 1 || type == 2) {
      keyboard_.Handle({.down = type == 1,
                        .key = key,
                        .code = code,
                        .repeat = (flags & 1) != 0,
                        .ctrl = (flags & 2) != 0,
                        .alt = (flags & 4) != 0,
                        .meta = (flags & 8) != 0},
                       Milliseconds());
    } else if (type == 3) {
      keyboard_.ReleaseAll();
    } else if (type == 4) {
      Layout();
    }
  }
}

void WebBackend::WaitUntil(std::optional<uint64_t> deadline, const std::function<bool()>& enough) {
  for (;;) {
    TakeEvents();
    Redraw();
    if (enough()) return;
    const uint64_t now = Milliseconds();
    if (deadline && now >= *deadline) return;
    WaitForPage(display_.SleepMs(now, deadline));
    nextYieldMs_ = Milliseconds() + kYieldEveryMs;
  }
}

void WebBackend::Layout() {
  int size[2] = {kDisplayWidth, kDisplayHeight};
  PageSize(size);
  if (display_.Fit(size[0], size[1])) Redraw();
}

void WebBackend::Redraw() {
  if (!display_.Redraw(Milliseconds())) return;
  const std::vector<uint32_t>& frame = display_.frame();
  rgba_.resize(frame.size() * 4);
  for (size_t i = 0; i < frame.size(); ++i) {
    const uint32_t argb = frame[i];
    rgba_[i * 4] = static_cast<uint8_t>(argb >> 16);
    rgba_[i * 4 + 1] = static_cast<uint8_t>(argb >> 8);
    rgba_[i * 4 + 2] = static_cast<uint8_t>(argb);
    rgba_[i * 4 + 3] = 0xFF;
  }
  PutFrame(rgba_.data(), display_.frameSize().width, display_.frameSize().height);
}

void WebBackend::Show(const TextScreen& screen) { display_.Show(screen); }

void WebBackend::ShowPicture(const Picture& picture) { display_.ShowPicture(picture); }

void WebBackend::LeavePicture() { display_.LeavePicture(); }

Key WebBackend::WaitKey() {
  WaitUntil(std::nullopt, [&] { return keyboard_.KeyWaiting(); });
  return keyboard_.TakeKey();
}

bool WebBackend::KeyWaiting() {
  TakeEvents();
  if (!keyboard_.KeyWaiting() && Milliseconds() >= nextYieldMs_)
    WaitUntil(Milliseconds(), [] { return false; });
  return keyboard_.KeyWaiting();
}

void WebBackend::Delay(int milliseconds) {
  WaitUntil(Milliseconds() + static_cast<uint64_t>(std::max(milliseconds, 0)), [] { return false; });
}

void WebBackend::StartKeyStates() {
  TakeEvents();
  keyboard_.StartKeyStates();
}

const KeyStateTable& WebBackend::PollKeyStates(int waitMs) {
  TakeEvents();
  if (!keyboard_.AnyDown(Milliseconds()))
    WaitUntil(Milliseconds() + static_cast<uint64_t>(std::max(waitMs, 0)),
              [&] { return keyboard_.AnyDown(Milliseconds()); });
  else
    Redraw();  // the turned picture; the browser shows it at the next wait
  polled_ = keyboard_.ReadKeyStates(Milliseconds());
  return polled_;
}

void WebBackend::StopKeyStates() {
  TakeEvents();
  keyboard_.StopKeyStates();
}

}  // namespace zyrak
