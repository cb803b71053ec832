#include <SDL.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/cp865.h"
#include "platform/utf8.h"
#include "platform/window/window_backend.h"

namespace zyrak {

namespace {

constexpr const char* kTitle = "Zyrak V4.1";

// Room left on the screen around a new window for its frame and the
// desktop's panels.
constexpr int kDesktopMargin = 64;

uint64_t SteadyMilliseconds() {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

// The keys that type something other than text: the console's code, or 0
// and the scan code of an extended key.
std::optional<Key> KeyOf(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_BACKSPACE:
      return Key{keycode::kBackspace, 0};
    case SDLK_TAB:
      return Key{9, 0};
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key{keycode::kEnter, 0};
    case SDLK_ESCAPE:
      return Key{keycode::kEsc, 0};
    case SDLK_UP:
      return Key{0, scan::kUp};
    case SDLK_DOWN:
      return Key{0, scan::kDown};
    case SDLK_LEFT:
      return Key{0, scan::kLeft};
    case SDLK_RIGHT:
      return Key{0, scan::kRight};
    case SDLK_HOME:
      return Key{0, scan::kHome};
    case SDLK_END:
      return Key{0, scan::kEnd};
    case SDLK_PAGEUP:
      return Key{0, scan::kPgUp};
    case SDLK_PAGEDOWN:
      return Key{0, scan::kPgDn};
    case SDLK_INSERT:
      return Key{0, scan::kIns};
    case SDLK_DELETE:
      return Key{0, scan::kDel};
    default:
      break;
  }
  if (sym >= SDLK_F1 && sym <= SDLK_F10) return Key{0, static_cast<uint8_t>(scan::kF1 + (sym - SDLK_F1))};
  return std::nullopt;
}

// The keypad without Num Lock: its cursor keys (with it, its digits come
// as text).
std::optional<Key> KeypadKeyOf(SDL_Keycode sym) {
  static constexpr std::pair<SDL_Keycode, uint8_t> kKeypad[] = {
      {SDLK_KP_8, scan::kUp},      {SDLK_KP_2, scan::kDown}, {SDLK_KP_4, scan::kLeft},
      {SDLK_KP_6, scan::kRight},   {SDLK_KP_7, scan::kHome}, {SDLK_KP_1, scan::kEnd},
      {SDLK_KP_9, scan::kPgUp},    {SDLK_KP_3, scan::kPgDn}, {SDLK_KP_0, scan::kIns},
      {SDLK_KP_PERIOD, scan::kDel}};
  for (const auto& [keypad, scanCode] : kKeypad)
    if (sym == keypad) return Key{0, scanCode};
  return std::nullopt;
}

// The PC keyboard's scan code of a key (where it has one), as the key
// states count keys.
uint8_t PcScanCode(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
    return static_cast<uint8_t>(2 + (code - SDL_SCANCODE_1));
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F10)
    return static_cast<uint8_t>(scan::kF1 + (code - SDL_SCANCODE_F1));
  static constexpr std::string_view kLetterRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  static constexpr uint8_t kRowStarts[] = {16, 30, 44};
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
    const char letter = static_cast<char>('A' + (code - SDL_SCANCODE_A));
    for (int row = 0; row < 3; ++row)
      if (const size_t at = kLetterRows[row].find(letter); at != std::string_view::npos)
        return static_cast<uint8_t>(kRowStarts[row] + at);
  }
  switch (code) {
    case SDL_SCANCODE_ESCAPE:
      return 1;
    case SDL_SCANCODE_0:
      return 11;
    case SDL_SCANCODE_MINUS:
      return 12;
    case SDL_SCANCODE_EQUALS:
      return 13;
    case SDL_SCANCODE_BACKSPACE:
      return 14;
    case SDL_SCANCODE_TAB:
      return 15;
    case SDL_SCANCODE_LEFTBRACKET:
      return 26;
    case SDL_SCANCODE_RIGHTBRACKET:
      return 27;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return 28;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
      return 29;
    case SDL_SCANCODE_SEMICOLON:
      return 39;
    case SDL_SCANCODE_APOSTROPHE:
      return 40;
    case SDL_SCANCODE_GRAVE:
      return 41;
    case SDL_SCANCODE_LSHIFT:
      return 42;
    case SDL_SCANCODE_BACKSLASH:
      return 43;
    case SDL_SCANCODE_COMMA:
      return 51;
    case SDL_SCANCODE_PERIOD:
      return 52;
    case SDL_SCANCODE_SLASH:
      return 53;
    case SDL_SCANCODE_RSHIFT:
      return 54;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
      return 56;
    case SDL_SCANCODE_SPACE:
      return 57;
    case SDL_SCANCODE_CAPSLOCK:
      return 58;
    case SDL_SCANCODE_HOME:
    case SDL_SCANCODE_KP_7:
      return scan::kHome;
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_KP_8:
      return scan::kUp;
    case SDL_SCANCODE_PAGEUP:
    case SDL_SCANCODE_KP_9:
      return scan::kPgUp;
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_KP_4:
      return scan::kLeft;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_KP_6:
      return scan::kRight;
    case SDL_SCANCODE_END:
    case SDL_SCANCODE_KP_1:
      return scan::kEnd;
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_KP_2:
      return scan::kDown;
    case SDL_SCANCODE_PAGEDOWN:
    case SDL_SCANCODE_KP_3:
      return scan::kPgDn;
    case SDL_SCANCODE_INSERT:
    case SDL_SCANCODE_KP_0:
      return scan::kIns;
    case SDL_SCANCODE_DELETE:
    case SDL_SCANCODE_KP_PERIOD:
      return scan::kDel;
    default:
      return 0;
  }
}

bool SameScreen(const TextScreen& a, const TextScreen& b) {
  return a.cells == b.cells && a.cursorColumn == b.cursorColumn && a.cursorRow == b.cursorRow &&
         a.cursorVisible == b.cursorVisible;
}

}  // namespace

struct WindowBackend::Sdl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int textureScale = 0;

  ~Sdl() {
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
  }
};

namespace {

ConsoleFont FirstConsoleFont() {
  std::optional<LoadedConsoleFont> loaded = LoadConsoleFont();
  if (!loaded)
    throw WindowUnavailable(std::string("no 8 x 16 console font at ") + kConsoleFontPaths[0] +
                            " (Debian's console-setup-linux has it)");
  return loaded->font;
}

}  // namespace

WindowBackend::WindowBackend() : WindowBackend(FirstConsoleFont(), Options{}) {}

WindowBackend::WindowBackend(const ConsoleFont& font, Options options)
    : font_(font), startMs_(SteadyMilliseconds()) {
  // Signals keep their usual meaning; the screen saver may run; pixels are
  // repeated when scaled, never smoothed.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // The program scales the frame itself, so the renderer only copies it to
  // the window: SDL's software renderer does that without the worker
  // threads of a software OpenGL, which would wake at every blink.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // With no display named, SDL's search for one ends in the drivers that
  // show nothing, and its Wayland attempt prints a warning on the way.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
    throw WindowUnavailable("cannot open a window: no display");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw WindowUnavailable(std::string("cannot open a window: ") + SDL_GetError());
  sdl_ = std::make_unique<Sdl>();
  // SDL falls back on drivers that show nothing; they serve only where they
  // are asked for by name (the tests).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked))
    throw WindowUnavailable("cannot open a window: no display");
  int scale = options.scale;
  if (scale <= 0) {
    SDL_Rect usable{0, 0, kDisplayWidth, kDisplayHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    scale = FrameScale(usable.w - kDesktopMargin, usable.h - kDesktopMargin);
  }
  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : 0);
  sdl_->window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  kDisplayWidth * scale, kDisplayHeight * scale, flags);
  if (sdl_->window == nullptr)
    throw WindowUnavailable(std::string("cannot open a window: ") + SDL_GetError());
  sdl_->renderer = SDL_CreateRenderer(sdl_->window, -1, 0);
  if (sdl_->renderer == nullptr) sdl_->renderer = SDL_CreateRenderer(sdl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (sdl_->renderer == nullptr)
    throw WindowUnavailable(std::string("cannot draw in the window: ") + SDL_GetError());
  wakeEvent_ = SDL_RegisterEvents(1);
  SDL_StartTextInput();
  Layout();
}

WindowBackend::~WindowBackend() = default;

void WindowBackend::EndRun() {
  sdl_.reset();
  raise(SIGHUP);
  _exit(0);  // SIGHUP is ignored: end quietly
}

uint64_t WindowBackend::Milliseconds() { return SteadyMilliseconds() - startMs_; }

void WindowBackend::Run(const std::function<void()>& program) {
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      program();
    } catch (...) {
      failure = std::current_exception();
    }
    {
      std::lock_guard lock(mutex_);
      finished_ = true;
    }
    Wake();
  });
  HandleEventsUntil(std::nullopt, [&] {
    std::lock_guard lock(mutex_);
    return finished_;
  });
  worker.join();
  if (failure) std::rethrow_exception(failure);
}

void WindowBackend::Wake() {
  if (wakePending_.exchange(true)) return;
  SDL_Event event{};
  event.type = wakeEvent_;
  SDL_PushEvent(&event);
}

void WindowBackend::Layout() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(sdl_->renderer, &width, &height);
  const int scale = FrameScale(width, height);
  if (scale != sdl_->textureScale || sdl_->texture == nullptr) {
    if (sdl_->texture != nullptr) SDL_DestroyTexture(sdl_->texture);
    sdl_->texture = SDL_CreateTexture(sdl_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                      kDisplayWidth * scale, kDisplayHeight * scale);
    if (sdl_->texture == nullptr)
      throw WindowUnavailable(std::string("cannot draw in the window: ") + SDL_GetError());
    sdl_->textureScale = scale;
    scale_ = scale;
    frame_.assign(static_cast<size_t>(kDisplayWidth) * scale * kDisplayHeight * scale, 0xFF000000u);
    drawn_.valid = false;
  }
  Redraw(true);
}

void WindowBackend::Redraw(bool force) {
  Drawn now;
  now.valid = true;
  std::optional<Picture> picture;
  {
    std::lock_guard lock(mutex_);
    now.picture = picture_.has_value();
    if (now.picture) {
      if (pictureChanged_ || !drawn_.valid || !drawn_.picture) picture = *picture_;
      pictureChanged_ = false;
    } else if (haveScreen_) {
      now.screen = latest_;
    } else {
      now.valid = false;
    }
  }
  if (!now.valid) {
    if (force) Present();
    return;
  }
  if (!now.picture) {
    const Blinking blinking = BlinkingOf(now.screen);
    const BlinkPhase phase = BlinkPhaseAt(Milliseconds());
    // Only what blinks on the screen matters; the rest of the phase is kept
    // so that an unchanged screen is not drawn again.
    now.phase = {.cursorOn = !blinking.cursor || phase.cursorOn, .textOn = !blinking.text || phase.textOn};
  }
  const bool same = drawn_.valid && now.picture == drawn_.picture &&
                    (now.picture ? !picture.has_value()
                                 : SameScreen(now.screen, drawn_.screen) && now.phase == drawn_.phase);
  if (!same) {
    if (now.picture) {
      ScaleToFrame(*picture, scale_, frame_.data(), kDisplayWidth * scale_);
    } else {
      DrawTextScreen(now.screen, font_, now.phase, textPixels_);
      ScaleToFrame(textPixels_, scale_, frame_.data(), kDisplayWidth * scale_);
    }
    SDL_UpdateTexture(sdl_->texture, nullptr, frame_.data(), kDisplayWidth * scale_ * 4);
    drawn_ = now;
  } else if (!force) {
    return;
  }
  Present();
}

void WindowBackend::Present() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(sdl_->renderer, &width, &height);
  SDL_SetRenderDrawColor(sdl_->renderer, 0, 0, 0, 255);
  SDL_RenderClear(sdl_->renderer);
  int w = kDisplayWidth * scale_, h = kDisplayHeight * scale_;
  if (w > width || h > height) {
    // A window smaller than the frame: shrunk, its shape kept.
    const double fit = std::min(static_cast<double>(width) / w, static_cast<double>(height) / h);
    w = std::max(1, static_cast<int>(w * fit));
    h = std::max(1, static_cast<int>(h * fit));
  }
  const SDL_Rect where{(width - w) / 2, (height - h) / 2, w, h};
  if (drawn_.valid) SDL_RenderCopy(sdl_->renderer, sdl_->texture, nullptr, &where);
  SDL_RenderPresent(sdl_->renderer);
}

void WindowBackend::Show(const TextScreen& screen) {
  {
    std::lock_guard lock(mutex_);
    if (haveScreen_ && SameScreen(screen, latest_)) return;
    latest_ = screen;
    haveScreen_ = true;
  }
  Wake();
}

void WindowBackend::ShowPicture(const Picture& picture) {
  {
    std::lock_guard lock(mutex_);
    picture_ = picture;
    pictureChanged_ = true;
  }
  Wake();
}

void WindowBackend::LeavePicture() {
  {
    std::lock_guard lock(mutex_);
    if (!picture_) return;
    picture_.reset();
  }
  Wake();
}

void WindowBackend::Handle(const void* raw) {
  const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
  if (event.type == wakeEvent_) {
    wakePending_ = false;
    return;
  }
  switch (event.type) {
    case SDL_QUIT:
      EndRun();
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        Layout();
      } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        Present();
      } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        EndRun();
      }
      return;
    case SDL_KEYDOWN: {
      const SDL_Keysym& key = event.key.keysym;
      dropText_ = false;
      if ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT)) {
        if (!event.key.repeat) {
          const bool full = (SDL_GetWindowFlags(sdl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
          SDL_SetWindowFullscreen(sdl_->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        dropText_ = true;
        return;
      }
      const size_t code = static_cast<size_t>(key.scancode);
      std::lock_guard lock(mutex_);
      if (code < down_.size()) down_[code] = true;
      if (code < stale_.size() && stale_[code]) {
        dropText_ = true;
        return;
      }
      if (keyStatesOn_) {
        dropText_ = true;
        if (!event.key.repeat) {
          if (const uint8_t pc = PcScanCode(key.scancode)) held_.Pressed(pc, Milliseconds());
          changed_.notify_all();
        }
        return;
      }
      if (key.mod & (KMOD_CTRL | KMOD_GUI)) return;
      std::optional<Key> typed = KeyOf(key.sym);
      if (!typed && (key.mod & KMOD_NUM) == 0) typed = KeypadKeyOf(key.sym);
      if (typed) {
        dropText_ = true;
        keys_.push_back(*typed);
        changed_.notify_all();
      }
      return;  // else its character comes as text
    }
    case SDL_KEYUP: {
      dropText_ = false;
      const size_t code = static_cast<size_t>(event.key.keysym.scancode);
      std::lock_guard lock(mutex_);
      if (code < stale_.size()) stale_[code] = down_[code] = false;
      if (keyStatesOn_) {
        if (const uint8_t pc = PcScanCode(event.key.keysym.scancode)) held_.Released(pc);
        changed_.notify_all();
      }
      return;
    }
    case SDL_TEXTINPUT: {
      std::lock_guard lock(mutex_);
      if (dropText_ || keyStatesOn_) {
        dropText_ = false;
        return;
      }
      std::string_view text = event.text.text;
      while (!text.empty()) {
        const Utf8Char ch = DecodeUtf8Char(text);
        text.remove_prefix(std::max<size_t>(ch.length, 1));
        if (ch.status != Utf8Status::kOk) continue;
        const int code = UnicodeToCp865(ch.ch);
        if (code >= 32 && code != 127) keys_.push_back({static_cast<uint8_t>(code), 0});
      }
      changed_.notify_all();
      return;
    }
    default:
      return;
  }
}

std::optional<uint64_t> WindowBackend::NextBlink() {
  std::lock_guard lock(mutex_);
  if (picture_ || !haveScreen_) return std::nullopt;
  const Blinking blinking = BlinkingOf(latest_);
  if (!blinking.any()) return std::nullopt;
  return NextBlinkChange(Milliseconds(), blinking);
}

void WindowBackend::HandlePendingEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(&event);
  Redraw();
}

void WindowBackend::HandleEventsFor(int milliseconds) {
  HandleEventsUntil(Milliseconds() + static_cast<uint64_t>(std::max(milliseconds, 0)), [] { return false; });
}

void WindowBackend::HandleEventsUntil(std::optional<uint64_t> deadline, const std::function<bool()>& enough) {
  for (;;) {
    HandlePendingEvents();
    if (enough()) return;
    const uint64_t now = Milliseconds();
    if (deadline && now >= *deadline) return;
    std::optional<uint64_t> wake = deadline;
    if (const auto blink = NextBlink()) wake = wake ? std::min(*wake, *blink) : *blink;
    SDL_Event event;
    const int timeout = wake ? static_cast<int>(std::min<uint64_t>(*wake - now, 1u << 30)) : -1;
    const int got = SDL_WaitEventTimeout(&event, timeout);
    ++wakeUps_;
    if (got) Handle(&event);
  }
}

Key WindowBackend::WaitKey() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return !keys_.empty(); });
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

bool WindowBackend::KeyWaiting() {
  std::lock_guard lock(mutex_);
  return !keys_.empty();
}

void WindowBackend::Delay(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(std::max(milliseconds, 0)));
}

void WindowBackend::StartKeyStates() {
  std::lock_guard lock(mutex_);
  keys_.clear();  // typed ahead: they belong to the screen before
  held_.Clear();
  keyStatesOn_ = true;
}

const KeyStateTable& WindowBackend::PollKeyStates(int waitMs) {
  std::unique_lock lock(mutex_);
  if (!held_.AnyDown(Milliseconds())) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(waitMs, 0));
    changed_.wait_until(lock, until, [&] { return held_.AnyDown(Milliseconds()); });
  }
  polled_ = held_.Read(Milliseconds());
  return polled_;
}

void WindowBackend::StopKeyStates() {
  std::lock_guard lock(mutex_);
  if (!keyStatesOn_) return;
  keyStatesOn_ = false;
  keys_.clear();
  held_.Clear();
  stale_ = down_;
}

}  // namespace zyrak
