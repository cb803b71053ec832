/*
 * Runs an SDL window on one thread and the program on another. The program's screens and pictures
 * are left in handed_ under mutex_, and Wake brings the window thread round to fetch and draw
 * them. In the other direction the window thread feeds key events to keyboard_ under the same
 * mutex and signals changed_, on which WaitKey and PollKeyStates sleep. The display and the SDL
 * window, renderer and texture are worked by the window thread; the program's calls touch SDL just
 * to push the wake event.
 */
#include "platform/window/window_backend_sdl.h"

#include <SDL.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/cp865.h"
#include "platform/pixels/pc_scan_codes.h"
#include "platform/utf8.h"

namespace zyrak {

namespace {

constexpr const char* kTitle = "Zyrak V4.1";

// Room left on the screen around a new window for its frame and the
// desktop's panels.
constexpr int kDesktopMargin = 64;

// The steady clock does not jump when the system time is set, so deadlines and blinking keep their
// pace.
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
  // SDL numbers these keys in sequence: F10 lies 9 above F1 and gives kF1 + 9. F11 and F12 give
  // nothing.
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
  // SDL scancodes name positions, not letters, so the result is the same under any keyboard
  // layout. The second in the range gives 'A' + 1 = 'B'.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    return PcLetterScanCode(static_cast<char>('A' + (code - SDL_SCANCODE_A)));
  // SDL puts 0 after 9, so the sum covers 1 to 9 and the table below takes 0.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
    return PcDigitScanCode(static_cast<char>('1' + (code - SDL_SCANCODE_1)));
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F10)
    return PcFunctionScanCode(1 + (code - SDL_SCANCODE_F1));
  // Several keys may share one PC code, such as the two Ctrl keys; HandleKey passes the SDL
  // scancode along as the place, which still tells them apart.
  static constexpr std::pair<SDL_Scancode, uint8_t> kCodes[] = {
      {SDL_SCANCODE_ESCAPE, pcscan::kEsc},
      {SDL_SCANCODE_0, pcscan::kZero},
      {SDL_SCANCODE_MINUS, pcscan::kMinus},
      {SDL_SCANCODE_EQUALS, pcscan::kEquals},
      {SDL_SCANCODE_BACKSPACE, pcscan::kBackspace},
      {SDL_SCANCODE_TAB, pcscan::kTab},
      {SDL_SCANCODE_LEFTBRACKET, pcscan::kLeftBracket},
      {SDL_SCANCODE_RIGHTBRACKET, pcscan::kRightBracket},
      {SDL_SCANCODE_RETURN, pcscan::kEnter},
      {SDL_SCANCODE_KP_ENTER, pcscan::kEnter},
      {SDL_SCANCODE_LCTRL, pcscan::kCtrl},
      {SDL_SCANCODE_RCTRL, pcscan::kCtrl},
      {SDL_SCANCODE_SEMICOLON, pcscan::kSemicolon},
      {SDL_SCANCODE_APOSTROPHE, pcscan::kQuote},
      {SDL_SCANCODE_GRAVE, pcscan::kBackquote},
      {SDL_SCANCODE_LSHIFT, pcscan::kLeftShift},
      {SDL_SCANCODE_BACKSLASH, pcscan::kBackslash},
      {SDL_SCANCODE_COMMA, pcscan::kComma},
      {SDL_SCANCODE_PERIOD, pcscan::kPeriod},
      {SDL_SCANCODE_SLASH, pcscan::kSlash},
      {SDL_SCANCODE_RSHIFT, pcscan::kRightShift},
      {SDL_SCANCODE_LALT, pcscan::kAlt},
      {SDL_SCANCODE_RALT, pcscan::kAlt},
      {SDL_SCANCODE_SPACE, pcscan::kSpace},
      {SDL_SCANCODE_CAPSLOCK, pcscan::kCapsLock},
      {SDL_SCANCODE_HOME, scan::kHome},
      {SDL_SCANCODE_KP_7, scan::kHome},
      {SDL_SCANCODE_UP, scan::kUp},
      {SDL_SCANCODE_KP_8, scan::kUp},
      {SDL_SCANCODE_PAGEUP, scan::kPgUp},
      {SDL_SCANCODE_KP_9, scan::kPgUp},
      {SDL_SCANCODE_LEFT, scan::kLeft},
      {SDL_SCANCODE_KP_4, scan::kLeft},
      {SDL_SCANCODE_RIGHT, scan::kRight},
      {SDL_SCANCODE_KP_6, scan::kRight},
      {SDL_SCANCODE_END, scan::kEnd},
      {SDL_SCANCODE_KP_1, scan::kEnd},
      {SDL_SCANCODE_DOWN, scan::kDown},
      {SDL_SCANCODE_KP_2, scan::kDown},
      {SDL_SCANCODE_PAGEDOWN, scan::kPgDn},
      {SDL_SCANCODE_KP_3, scan::kPgDn},
      {SDL_SCANCODE_INSERT, scan::kIns},
      {SDL_SCANCODE_KP_0, scan::kIns},
      {SDL_SCANCODE_DELETE, scan::kDel},
      {SDL_SCANCODE_KP_PERIOD, scan::kDel},
  };
  for (const auto& [sdl, pc] : kCodes)
    if (code == sdl) return pc;
  return 0;
}

}  // namespace

// Owns the SDL objects and the video subsystem. It is created after SDL_InitSubSystem has
// succeeded, so the shutdown calls in the destructor have something to match.
struct SdlWindowBackend::Sdl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  FrameSize textureSize;

  ~Sdl() {
    // The texture belongs to the renderer and the renderer to the window, so they go in that
    // order. The null checks serve a constructor that threw halfway.
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
  }
};

std::unique_ptr<WindowBackend> OpenWindow() {
  std::optional<LoadedConsoleFont> loaded = LoadConsoleFont();
  if (!loaded)
    throw WindowUnavailable(std::string("no 8 x 16 console font at ") + kConsoleFontPaths[0] +
                            " (Debian's console-data has it)");
  return std::make_unique<SdlWindowBackend>(loaded->font, SdlWindowBackend::Options{});
}

SdlWindowBackend::SdlWindowBackend(const ConsoleFont& font, Options options)
    : display_(font), startMs_(SteadyMilliseconds()) {
  // Signals keep their usual meaning; the screen saver may run; the frame
  // is copied to the window as it is, never smoothed.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // The program scales the frame itself, so the renderer only copies it to
  // the window: SDL's software renderer does that without the worker
  // threads of a software OpenGL, which would wake at every blink.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // The software renderer draws on the window's surface; this keeps SDL from backing that surface
  // with an accelerated renderer. The hints come before SDL is started because they are read
  // during set-up.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // With no display named, SDL's search for one ends in the drivers that
  // show nothing, and its Wayland attempt prints a warning on the way.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
    throw WindowUnavailable("cannot open a window: no display");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw WindowUnavailable(std::string("cannot open a window: ") + SDL_GetError());
  // From here on a throw destroys this object, which takes down whatever has been created so far.
  sdl_ = std::make_unique<Sdl>();
  // SDL falls back on drivers that show nothing; they serve only where they
  // are asked for by name (the tests).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  // A driver called "dummy" passes when SDL_VIDEODRIVER is "dummy", and is refused when the
  // variable is unset or names another.
  if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked))
    throw WindowUnavailable("cannot open a window: no display");
  int scale = options.scale;
  // A scale of 0 or less means choosing one from the desktop: a usable area of 1920 x 1040 leaves
  // 1856 x 976 for FrameScale.
  if (scale <= 0) {
    // The starting values give the sum below something defined to work on if the query fills in
    // nothing.
    SDL_Rect usable{0, 0, kDisplayWidth, kDisplayHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    scale = FrameScale(usable.w - kDesktopMargin, usable.h - kDesktopMargin);
  }
  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : 0);
  // The size is in window units. On a high-density screen the renderer may have more pixels than
  // this, which is why Layout asks the renderer for its size.
  sdl_->window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  kDisplayWidth * scale, kDisplayHeight * scale, flags);
  if (sdl_->window == nullptr)
    throw WindowUnavailable(std::string("cannot open a window: ") + SDL_GetError());
  sdl_->renderer = SDL_CreateRenderer(sdl_->window, -1, 0);
  // If the first request fails, the software renderer is asked for by flag before giving up.
  if (sdl_->renderer == nullptr) sdl_->renderer = SDL_CreateRenderer(sdl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (sdl_->renderer == nullptr)
    throw WindowUnavailable(std::string("cannot draw in the window: ") + SDL_GetError());
  // Reserves an event number for Wake; it must be set before Run starts the program's thread.
  wakeEvent_ = SDL_RegisterEvents(1);
  // Ordinary characters arrive as SDL_TEXTINPUT events, which come while text input is on.
  SDL_StartTextInput();
  // There is no texture yet, so this call creates it and draws for the first time.
  Layout();
}

// Defined here, where Sdl is a complete type, as unique_ptr needs to delete it.
SdlWindowBackend::~SdlWindowBackend() = default;

void SdlWindowBackend::EndRun() {
  // _exit runs no destructors and flushes no streams, so the window is taken down and the output
  // flushed by hand.
  sdl_.reset();
  // Closing the window is an ordinary way to quit: status 0, as after "End
  // program" (a real SIGHUP still ends the run as a hang-up).
  std::fflush(nullptr);
  // The program's thread may still be running. An ordinary exit would destroy static objects under
  // it; _exit stops the process at once.
  _exit(0);
}

uint64_t SdlWindowBackend::Milliseconds() { return SteadyMilliseconds() - startMs_; }

void SdlWindowBackend::Run(const std::function<void()>& program) {
  // Written by the worker and read after join, so it needs no lock of its own.
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      program();
    } catch (...) {
      // An exception leaving a thread's function would end the process, so it is kept and thrown
      // again on the calling thread.
      failure = std::current_exception();
    }
    {
      std::lock_guard lock(mutex_);
      finished_ = true;
    }
    // The window loop may be asleep in SDL with no timeout; without this event it would not notice
    // that finished_ has changed.
    Wake();
  });
  HandleEventsUntil(std::nullopt, [&] {
    std::lock_guard lock(mutex_);
    return finished_;
  });
  // Joining comes before the rethrow, since destroying a thread that is still joinable terminates
  // the process.
  worker.join();
  if (failure) std::rethrow_exception(failure);
}

void SdlWindowBackend::Wake() {
  // Keeps at most one wake event in the queue: ten calls to Show before the window thread gets
  // round to it push one event. Handle clears the flag before Redraw fetches what was handed over,
  // so a later change pushes a new one.
  if (wakePending_.exchange(true)) return;
  SDL_Event event{};
  event.type = wakeEvent_;
  SDL_PushEvent(&event);
}

void SdlWindowBackend::Layout() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(sdl_->renderer, &width, &height);
  // The texture must have the frame's exact size, so it is replaced when Fit reports a change, and
  // made when there is none.
  if (display_.Fit(width, height) || sdl_->texture == nullptr) {
    const FrameSize size = display_.frameSize();
    if (sdl_->texture != nullptr) SDL_DestroyTexture(sdl_->texture);
    sdl_->texture = SDL_CreateTexture(sdl_->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                      size.width, size.height);
    if (sdl_->texture == nullptr)
      throw WindowUnavailable(std::string("cannot draw in the window: ") + SDL_GetError());
    sdl_->textureSize = size;
  }
  // Presents even if the frame itself is unchanged, because the window around it has a new size.
  Redraw(true);
}

// Takes over what the program left, then draws if needed. Copying happens under the lock and
// drawing after it, so the program is not held up by rendering.
void SdlWindowBackend::Redraw(bool present) {
  std::optional<TextScreen> screen;
  std::optional<Picture> picture;
  bool leave = false;
  {
    std::lock_guard lock(mutex_);
    // The counters tell whether something new has come. If three screens arrive between two draws,
    // the count runs from 4 to 7, the last one is shown and screensTaken_ becomes 7; the two
    // before it are skipped.
    if (handed_.screens != screensTaken_) {
      screen = handed_.screen;
      screensTaken_ = handed_.screens;
    }
    // No picture handed over means the text screen should show, so leaving is requested on each
    // such pass, even if no picture was up.
    if (!handed_.picture) {
      leave = true;
    } else if (handed_.pictures != picturesTaken_) {
      picture = *handed_.picture;
      picturesTaken_ = handed_.pictures;
    }
  }
  if (screen) display_.Show(*screen);
  if (picture) {
    display_.ShowPicture(std::move(*picture));
  } else if (leave) {
    display_.LeavePicture();
  }
  if (display_.Redraw(Milliseconds())) {
    // The last argument is the row length in bytes, 4 for each pixel: a frame 640 wide has rows of
    // 2560.
    SDL_UpdateTexture(sdl_->texture, nullptr, display_.frame().data(), display_.frameSize().width * 4);
    present = true;
  }
  if (present) Present();
}

void SdlWindowBackend::Present() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(sdl_->renderer, &width, &height);
  // Black fills what the frame leaves free: a frame 1280 wide in a window 1300 wide starts at x =
  // 10, with 10 black columns on either side.
  SDL_SetRenderDrawColor(sdl_->renderer, 0, 0, 0, 255);
  SDL_RenderClear(sdl_->renderer);
  // The frame fits the window, centred (Layout fits it to each new size).
  const SDL_Rect where{(width - sdl_->textureSize.width) / 2, (height - sdl_->textureSize.height) / 2,
                       sdl_->textureSize.width, sdl_->textureSize.height};
  SDL_RenderCopy(sdl_->renderer, sdl_->texture, nullptr, &where);
  SDL_RenderPresent(sdl_->renderer);
}

void SdlWindowBackend::Show(const TextScreen& screen) {
  {
    std::lock_guard lock(mutex_);
    // Showing an unchanged screen costs one comparison and wakes nobody.
    if (handed_.screen == screen) return;
    handed_.screen = screen;
    ++handed_.screens;
  }
  Wake();
}

void SdlWindowBackend::ShowPicture(const Picture& picture) {
  {
    std::lock_guard lock(mutex_);
    handed_.picture = picture;
    // Pictures are not compared, so each call counts as new, even with the same picture.
    ++handed_.pictures;
  }
  Wake();
}

void SdlWindowBackend::LeavePicture() {
  {
    std::lock_guard lock(mutex_);
    if (!handed_.picture) return;
    handed_.picture.reset();
  }
  Wake();
}

void SdlWindowBackend::Handle(const void* raw) {
  const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
  // The wake event's number is given at run time, so it cannot be a case label. The event carries
  // nothing; its use is to end the wait so that Redraw runs.
  if (event.type == wakeEvent_) {
    wakePending_ = false;
    return;
  }
  switch (event.type) {
    case SDL_QUIT:
      // EndRun ends the process, so control does not go on into the next case.
      EndRun();
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        Layout();
      } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        // The window's contents were lost but the frame is still good, so the existing texture is
        // copied again.
        Present();
      } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        EndRun();
      }
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(raw);
      return;
    case SDL_TEXTINPUT: {
      std::lock_guard lock(mutex_);
      // The key press before this text was already used by HandleKey. Without the check, a space
      // bar read through the key states would also type a space.
      if (dropText_) {
        dropText_ = false;
        return;
      }
      std::string_view text = event.text.text;
      while (!text.empty()) {
        const Utf8Char ch = DecodeUtf8Char(text);
        // Taking at least one byte makes sure the loop ends; a broken sequence is skipped and the
        // rest of the text still read.
        text.remove_prefix(std::max<size_t>(ch.length, 1));
        if (ch.status != Utf8Status::kOk) continue;
        const int code = UnicodeToCp865(ch.ch);
        if (code >= 32 && code != 127) keyboard_.Type({static_cast<uint8_t>(code), 0});
      }
      changed_.notify_all();
      return;
    }
    default:
      return;
  }
}

void SdlWindowBackend::HandleKey(const void* raw) {
  const SDL_KeyboardEvent& event = static_cast<const SDL_Event*>(raw)->key;
  const SDL_Keysym& key = event.keysym;
  // A flag left from an earlier key must not swallow this key's text: Enter, for one, sets it
  // although no text need follow.
  dropText_ = false;
  const uint32_t place = static_cast<uint32_t>(key.scancode);
  const uint8_t pc = PcScanCode(key.scancode);
  if (event.type == SDL_KEYUP) {
    std::lock_guard lock(mutex_);
    keyboard_.KeyUp(place, pc);
    changed_.notify_all();
    return;
  }
  if ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT)) {
    // Holding the keys down sends repeats, which would otherwise switch back and forth.
    if (!event.repeat) {
      const bool full = (SDL_GetWindowFlags(sdl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
      SDL_SetWindowFullscreen(sdl_->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    dropText_ = true;
    return;
  }
  std::lock_guard lock(mutex_);
  // When the key-state model claims the press, its text is dropped as well, and a waiting
  // PollKeyStates is woken to look again.
  if (keyboard_.KeyDown(place, pc, event.repeat != 0, Milliseconds())) {
    dropText_ = true;
    changed_.notify_all();
    return;
  }
  if (key.mod & (KMOD_CTRL | KMOD_GUI)) return;
  std::optional<Key> typed = KeyOf(key.sym);
  // With Num Lock off, keypad 8 becomes the up arrow; with it on, nothing is typed here and the
  // digit comes as text.
  if (!typed && (key.mod & KMOD_NUM) == 0) typed = KeypadKeyOf(key.sym);
  if (typed) {
    dropText_ = true;
    keyboard_.Type(*typed);
    changed_.notify_all();
  }
  // else its character comes as text
}

// Empties the queue before drawing once, so a burst of events costs a single redraw.
void SdlWindowBackend::HandlePendingEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(&event);
  Redraw();
}

void SdlWindowBackend::HandleEventsFor(int milliseconds) {
  // A negative time counts as 0: the pending events are handled once and the call returns.
  HandleEventsUntil(Milliseconds() + static_cast<uint64_t>(std::max(milliseconds, 0)), [] { return false; });
}

void SdlWindowBackend::HandleEventsUntil(std::optional<uint64_t> deadline,
                                         const std::function<bool()>& enough) {
  for (;;) {
    HandlePendingEvents();
    // Asked after the events are handled and the frame drawn, so even a condition that already
    // holds gets one full pass.
    if (enough()) return;
    const uint64_t now = Milliseconds();
    if (deadline && now >= *deadline) return;
    SDL_Event event;
    // Sleeps until an event comes or for as long as the display allows, given its blinking and the
    // deadline.
    const int got = SDL_WaitEventTimeout(&event, display_.SleepMs(now, deadline));
    ++wakeUps_;
    // SDL has already taken this event off the queue, so it must be handled here or it is lost.
    if (got) Handle(&event);
  }
}

Key SdlWindowBackend::WaitKey() {
  std::unique_lock lock(mutex_);
  // The wait gives up mutex_ while it sleeps, so the window thread can add the key. It must not be
  // called on the window thread, which would then wait for itself.
  changed_.wait(lock, [&] { return keyboard_.KeyWaiting(); });
  return keyboard_.TakeKey();
}

bool SdlWindowBackend::KeyWaiting() {
  std::lock_guard lock(mutex_);
  return keyboard_.KeyWaiting();
}

void SdlWindowBackend::Delay(int milliseconds) {
  // Just the program's thread sleeps; the window's loop goes on drawing and collecting keys.
  std::this_thread::sleep_for(std::chrono::milliseconds(std::max(milliseconds, 0)));
}

void SdlWindowBackend::StartKeyStates() {
  std::lock_guard lock(mutex_);
  keyboard_.StartKeyStates();
}

const KeyStateTable& SdlWindowBackend::PollKeyStates(int waitMs) {
  std::unique_lock lock(mutex_);
  if (!keyboard_.AnyDown(Milliseconds())) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(waitMs, 0));
    // A key that goes down ends the wait early. If the time runs out first, the states are read
    // all the same.
    changed_.wait_until(lock, until, [&] { return keyboard_.AnyDown(Milliseconds()); });
  }
  // The result is copied into a member, so the reference handed back stays valid after the lock is
  // released, until the next poll overwrites it.
  polled_ = keyboard_.ReadKeyStates(Milliseconds());
  return polled_;
}

void SdlWindowBackend::StopKeyStates() {
  std::lock_guard lock(mutex_);
  keyboard_.StopKeyStates();
}

}  // namespace zyrak
