// The window on SDL's dummy driver (which loads no graphics library): keys
// as SDL reports them, the frame it draws, closing.
#include "platform/window/window_backend_sdl.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace zyrak {
namespace {

ConsoleFont SolidFont() {
  ConsoleFont font;
  font.rows['#'].fill(0xFF);  // all text colour; the rest all background
  return font;
}

class Window : public testing::Test {
 protected:
  static std::unique_ptr<SdlWindowBackend> Open() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    return std::make_unique<SdlWindowBackend>(SolidFont(),
                                              SdlWindowBackend::Options{.scale = 1, .hidden = true});
  }
  void SetUp() override { window_ = Open(); }

  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  static void Down(SDL_Keycode sym, SDL_Scancode code, Uint16 mod = 0, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    Push(e);
  }
  static void Up(SDL_Keycode sym, SDL_Scancode code) {
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = code;
    Push(e);
  }
  static void Text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    Push(e);
  }
  // The window's loop takes the events and the program's side reads what
  // came of them: here both on one thread.
  const KeyStateTable& Poll() {
    window_->HandlePendingEvents();
    return window_->PollKeyStates(0);
  }
  std::vector<Key> Typed() {
    window_->HandlePendingEvents();
    std::vector<Key> keys;
    while (window_->KeyWaiting()) keys.push_back(window_->WaitKey());
    return keys;
  }

  std::unique_ptr<SdlWindowBackend> window_;
};

TEST_F(Window, KeysTypeWhatTheTerminalsDo) {
  struct Case {
    const char* name;
    std::function<void()> events;
    std::vector<Key> keys;
  };
  const Case cases[] = {
      {"F1", [] { Down(SDLK_F1, SDL_SCANCODE_F1); }, {{0, 59}}},
      {"F10", [] { Down(SDLK_F10, SDL_SCANCODE_F10); }, {{0, 68}}},
      {"arrows",
       [] {
         Down(SDLK_UP, SDL_SCANCODE_UP);
         Down(SDLK_DOWN, SDL_SCANCODE_DOWN);
         Down(SDLK_LEFT, SDL_SCANCODE_LEFT);
         Down(SDLK_RIGHT, SDL_SCANCODE_RIGHT);
       },
       {{0, 72}, {0, 80}, {0, 75}, {0, 77}}},
      {"Del", [] { Down(SDLK_DELETE, SDL_SCANCODE_DELETE); }, {{0, 83}}},
      {"Backspace, Enter, keypad Enter, Esc",
       [] {
         Down(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
         Down(SDLK_RETURN, SDL_SCANCODE_RETURN);
         Down(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER);
         Down(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
       },
       {{8, 0}, {13, 0}, {13, 0}, {27, 0}}},
      {"a letter, once though it comes as a key and as text",
       [] {
         Down(SDLK_a, SDL_SCANCODE_A);
         Text("a");
         Down(SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT);
         Text("A");
       },
       {{'a', 0}, {'A', 0}}},
      {"Danish letters as text, on any layout",
       [] { Text("æøåÆØÅ"); },
       {{145, 0}, {155, 0}, {134, 0}, {146, 0}, {157, 0}, {143, 0}}},
      {"text without a code", [] { Text("€x"); }, {{'x', 0}}},
      {"a repeat is one more key",
       [] {
         Down(SDLK_RIGHT, SDL_SCANCODE_RIGHT);
         Down(SDLK_RIGHT, SDL_SCANCODE_RIGHT, 0, true);
       },
       {{0, 77}, {0, 77}}},
      {"the keypad without Num Lock, and with it",
       [] {
         Down(SDLK_KP_8, SDL_SCANCODE_KP_8);
         Down(SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD);
         Down(SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM);
         Text("8");
       },
       {{0, 72}, {0, 83}, {'8', 0}}},
      {"Alt+Enter is no key",
       [] {
         Down(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);
         Down(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);  // and back
       },
       {}},
  };
  for (const Case& c : cases) {
    c.events();
    EXPECT_EQ(Typed(), c.keys) << c.name;
  }
}

TEST_F(Window, KeyStatesArePressesAndReleases) {
  window_->StartKeyStates();
  Down(SDLK_RIGHT, SDL_SCANCODE_RIGHT);
  EXPECT_EQ(Poll()[77], 1);
  Down(SDLK_RIGHT, SDL_SCANCODE_RIGHT, 0, true);
  EXPECT_EQ(Poll()[77], 1);
  EXPECT_EQ(Poll()[77], 1);  // held: no repeat needed
  Up(SDLK_RIGHT, SDL_SCANCODE_RIGHT);
  EXPECT_EQ(Poll()[77], 0);
  // A tap between two readings is down in the next one.
  Down(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  Up(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(Poll()[1], 1);
  EXPECT_EQ(Poll()[1], 0);
  // The keys the viewer reads, and one it does not.
  Down(SDLK_UP, SDL_SCANCODE_UP);
  Down(SDLK_DOWN, SDL_SCANCODE_DOWN);
  Down(SDLK_LEFT, SDL_SCANCODE_LEFT);
  Down(SDLK_RETURN, SDL_SCANCODE_RETURN);
  Down(SDLK_SPACE, SDL_SCANCODE_SPACE);
  Down(SDLK_a, SDL_SCANCODE_A);
  const KeyStateTable& table = Poll();
  for (int scan : {72, 80, 75, 28, 57, 30}) EXPECT_EQ(table[scan], 1) << scan;
  EXPECT_EQ(table[77], 0);
  window_->StopKeyStates();
  // Keys pressed meanwhile type nothing, nor do the repeats of one held
  // through the end, until it is released.
  EXPECT_EQ(Typed(), std::vector<Key>{});
  Down(SDLK_SPACE, SDL_SCANCODE_SPACE, 0, true);
  Text(" ");
  Down(SDLK_RETURN, SDL_SCANCODE_RETURN, 0, true);
  EXPECT_EQ(Typed(), std::vector<Key>{});
  Up(SDLK_SPACE, SDL_SCANCODE_SPACE);
  Up(SDLK_RETURN, SDL_SCANCODE_RETURN);
  Down(SDLK_SPACE, SDL_SCANCODE_SPACE);
  Text(" ");
  Down(SDLK_RETURN, SDL_SCANCODE_RETURN);
  EXPECT_EQ(Typed(), (std::vector<Key>{{' ', 0}, {13, 0}}));
}

TEST_F(Window, KeysTypedAheadOfTheKeyStatesAreDropped) {
  Down(SDLK_x, SDL_SCANCODE_X);
  Text("x");
  Up(SDLK_x, SDL_SCANCODE_X);
  window_->HandlePendingEvents();  // the window's loop takes events as they come
  window_->StartKeyStates();
  EXPECT_EQ(Poll()[45], 0);
  window_->StopKeyStates();
  EXPECT_EQ(Typed(), std::vector<Key>{});
}

constexpr uint32_t kBlue = 0xFF0000AA, kYellow = 0xFFFFFF55, kLightCyan = 0xFF55FFFF;

TEST_F(Window, TheFrameShowsTheScreenAndPicturesAndTheScreenAgain) {
  TextScreen screen;
  screen.cursorVisible = false;
  for (Cell& cell : screen.cells) cell = {' ', 0x1E};  // Yellow on Blue
  screen.at(1, 1) = {'#', 0x1E};
  window_->Show(screen);
  window_->HandlePendingEvents();
  const std::vector<uint32_t> text = window_->frame();
  ASSERT_EQ(text.size(), 640u * 480u);
  EXPECT_EQ(text[0], kYellow);
  EXPECT_EQ(text[7 + 640 * 19], kYellow);  // the first row of cells: 16 pixels shown as 20
  EXPECT_EQ(text[8], kBlue);
  EXPECT_EQ(text[640 * 20], kBlue);

  Picture picture(320, 200);
  picture.at(0, 0) = 11;
  window_->ShowPicture(picture);
  window_->HandlePendingEvents();
  EXPECT_EQ(window_->frame()[0], kLightCyan);
  EXPECT_EQ(window_->frame()[1 + 640 * 1], kLightCyan);  // two pixels wide, 2.4 high
  EXPECT_EQ(window_->frame()[2], 0xFF000000u);
  // A text screen shown meanwhile waits for the picture to be left.
  screen.at(1, 1) = {' ', 0x1E};
  window_->Show(screen);
  window_->HandlePendingEvents();
  EXPECT_EQ(window_->frame()[0], kLightCyan);
  window_->LeavePicture();
  window_->HandlePendingEvents();
  EXPECT_EQ(window_->frame()[0], kBlue);
  screen.at(1, 1) = {'#', 0x1E};
  window_->Show(screen);
  window_->HandlePendingEvents();
  EXPECT_EQ(window_->frame(), text);
}

TEST_F(Window, SleepsWhileNothingBlinks) {
  TextScreen screen;
  screen.cursorVisible = false;
  window_->Show(screen);
  window_->HandlePendingEvents();
  uint64_t before = window_->wakeUps();
  window_->HandleEventsFor(500);
  EXPECT_LE(window_->wakeUps() - before, 2u);  // the deadline, and perhaps an event of the window's own
  // A blinking cursor wakes it for each of its changes: 4 in 500 ms.
  screen.cursorVisible = true;
  window_->Show(screen);
  window_->HandlePendingEvents();
  before = window_->wakeUps();
  window_->HandleEventsFor(500);
  EXPECT_GE(window_->wakeUps() - before, 4u);
}

TEST(WindowDeathTest, ClosingTheWindowEndsTheRunWithStatusZero) {
  EXPECT_EXIT(
      {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SdlWindowBackend window(SolidFont(), {.scale = 1, .hidden = true});
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        window.HandlePendingEvents();
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zyrak
