#include "platform/web/browser_keyboard.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zyrak {
namespace {

BrowserKeyEvent Down(std::string key, std::string code, bool repeat = false) {
  return {.down = true, .key = std::move(key), .code = std::move(code), .repeat = repeat};
}
BrowserKeyEvent Up(std::string key, std::string code) {
  return {.down = false, .key = std::move(key), .code = std::move(code)};
}

TEST(BrowserKeyboard, KeysTypeTheConsoleKeys) {
  struct Case {
    BrowserKeyEvent event;
    std::optional<Key> typed;
  };
  BrowserKeyEvent ctrlC = Down("c", "KeyC");
  ctrlC.ctrl = true;
  BrowserKeyEvent altGrAt = Down("@", "Digit2");  // AltGr comes as Ctrl and Alt on some systems
  altGrAt.ctrl = altGrAt.alt = true;
  BrowserKeyEvent metaA = Down("a", "KeyA");
  metaA.meta = true;
  const Case cases[] = {
      {Down("a", "KeyA"), Key{'a', 0}},
      {Down("A", "KeyA"), Key{'A', 0}},
      {Down(" ", "Space"), Key{' ', 0}},
      {Down("æ", "Semicolon"), Key{0x91, 0}},  // the Danish letters by the character typed
      {Down("Ø", "Quote"), Key{0x9D, 0}},
      {Down("å", "BracketLeft"), Key{0x86, 0}},
      {Down("Enter", "NumpadEnter"), Key{keycode::kEnter, 0}},
      {Down("Escape", "Escape"), Key{keycode::kEsc, 0}},
      {Down("Backspace", "Backspace"), Key{keycode::kBackspace, 0}},
      {Down("F1", "F1"), Key{0, scan::kF1}},
      {Down("F2", "F2"), Key{0, scan::kF2}},
      {Down("F10", "F10"), Key{0, scan::kF10}},
      {Down("ArrowUp", "Numpad8"), Key{0, scan::kUp}},  // the keypad without Num Lock
      {Down("8", "Numpad8"), Key{'8', 0}},              // and with it
      {Down("Delete", "Delete"), Key{0, scan::kDel}},
      {Down("F11", "F11"), std::nullopt},
      {Down("Shift", "ShiftLeft"), std::nullopt},
      {Down("Dead", "BracketRight"), std::nullopt},
      {Down("€", "KeyE"), std::nullopt},  // not in code page 865
      {ctrlC, std::nullopt},
      {altGrAt, Key{'@', 0}},
      {metaA, std::nullopt},
      {Up("a", "KeyA"), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(TypedKey(c.event), c.typed) << c.event.key << " " << c.event.code;
}

TEST(BrowserKeyboard, PcScanCodesByPlace) {
  EXPECT_EQ(PcScanCode("KeyQ"), 16);
  EXPECT_EQ(PcScanCode("KeyA"), 30);
  EXPECT_EQ(PcScanCode("KeyM"), 50);
  EXPECT_EQ(PcScanCode("Digit1"), 2);
  EXPECT_EQ(PcScanCode("Digit0"), 11);
  EXPECT_EQ(PcScanCode("Escape"), 1);
  EXPECT_EQ(PcScanCode("Enter"), 28);
  EXPECT_EQ(PcScanCode("Space"), 57);
  EXPECT_EQ(PcScanCode("ArrowRight"), scan::kRight);
  EXPECT_EQ(PcScanCode("Numpad4"), scan::kLeft);
  EXPECT_EQ(PcScanCode("F1"), scan::kF1);
  EXPECT_EQ(PcScanCode("F11"), 0);
  EXPECT_EQ(PcScanCode("MetaLeft"), 0);
}

// While the key states are on, keys are pressed and released rather than
// typed; a key held when they stop types nothing until it is released.
TEST(BrowserKeyboard, KeyStatesAndTheKeysHeldAcrossTheirEnd) {
  BrowserKeyboard keyboard;
  keyboard.Handle(Down("x", "KeyX"), 0);  // typed ahead: dropped at the start
  keyboard.StartKeyStates();
  EXPECT_FALSE(keyboard.KeyWaiting());
  keyboard.Handle(Down("ArrowRight", "ArrowRight"), 10);
  EXPECT_TRUE(keyboard.AnyDown(20));
  keyboard.Handle(Down("ArrowRight", "ArrowRight", true), 500);  // repeats change nothing
  EXPECT_EQ(keyboard.ReadKeyStates(600)[scan::kRight], 1);
  EXPECT_FALSE(keyboard.KeyWaiting());
  keyboard.Handle(Up("ArrowRight", "ArrowRight"), 700);
  EXPECT_EQ(keyboard.ReadKeyStates(710)[scan::kRight], 0);

  // A tap between two readings is down in the next one.
  keyboard.Handle(Down("ArrowLeft", "ArrowLeft"), 720);
  keyboard.Handle(Up("ArrowLeft", "ArrowLeft"), 730);
  EXPECT_EQ(keyboard.ReadKeyStates(740)[scan::kLeft], 1);
  EXPECT_EQ(keyboard.ReadKeyStates(750)[scan::kLeft], 0);

  // Escape leaves the viewer while held: its repeats type nothing after.
  keyboard.Handle(Down("Escape", "Escape"), 800);
  keyboard.StopKeyStates();
  keyboard.Handle(Down("Escape", "Escape", true), 1300);
  EXPECT_FALSE(keyboard.KeyWaiting());
  keyboard.Handle(Up("Escape", "Escape"), 1400);
  keyboard.Handle(Down("Escape", "Escape"), 1500);
  ASSERT_TRUE(keyboard.KeyWaiting());
  EXPECT_EQ(keyboard.TakeKey(), (Key{keycode::kEsc, 0}));
}

// Losing the keyboard (another window) releases what was held: no keyup
// comes for it.
TEST(BrowserKeyboard, LosingTheKeyboardReleasesTheHeldKeys) {
  BrowserKeyboard keyboard;
  keyboard.StartKeyStates();
  keyboard.Handle(Down("ArrowUp", "ArrowUp"), 0);
  EXPECT_EQ(keyboard.ReadKeyStates(10)[scan::kUp], 1);
  keyboard.ReleaseAll();
  EXPECT_FALSE(keyboard.AnyDown(20));
  EXPECT_EQ(keyboard.ReadKeyStates(20)[scan::kUp], 0);
}

}  // namespace
}  // namespace zyrak
