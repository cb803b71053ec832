// The three small services a back-end gives the program: a display that shows
// the console's cells (and pictures), a keyboard, and a clock.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zyrak {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;

// One text cell: a code-page-865 character and a colour attribute
// (bits 0-3 text colour, bits 4-6 background, bit 7 blink).
struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The whole text screen as the program last drew it.
struct TextScreen {
  std::array<Cell, kScreenColumns * kScreenRows> cells{};
  int cursorColumn = 1;  // 1-based
  int cursorRow = 1;
  bool cursorVisible = true;

  Cell& at(int column, int row) { return cells[(row - 1) * kScreenColumns + (column - 1)]; }
  const Cell& at(int column, int row) const { return cells[(row - 1) * kScreenColumns + (column - 1)]; }
  friend bool operator==(const TextScreen&, const TextScreen&) = default;
};

// An arrowhead of a picture: two strokes back from its tip, one to each side
// of the shaft.
struct ArrowHead {
  int tipX = 0, tipY = 0;
  int leftX = 0, leftY = 0, rightX = 0, rightY = 0;  // the strokes' other ends
  uint8_t colour = 15;
  friend bool operator==(const ArrowHead&, const ArrowHead&) = default;
};

// A picture of palette indexes (0-15 the standard colours), row after row,
// with what a smaller drawing of it needs to keep its lines apart: the order
// its colours were first drawn in (where two lines share a place the one
// drawn later wins) and its arrowheads (drawn again big enough to show).
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
  // Colour c's place in the drawing order: 1 the first drawn, 0 not drawn
  // or not told.
  std::array<uint8_t, 16> drawOrder{};
  std::vector<ArrowHead> arrowHeads;

  Picture() = default;
  Picture(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}
  uint8_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // Notes that colour c is drawn now: the colours first drawn later rank higher.
  void NoteDrawing(int colour) {
    uint8_t& place = drawOrder[colour & 15];
    if (place == 0) place = static_cast<uint8_t>(1 + *std::max_element(drawOrder.begin(), drawOrder.end()));
  }
};

// A line of text drawn on a picture, its top left corner at pixel (x, y).
struct PictureText {
  int x = 0, y = 0;
  int colour = 15;
  std::string utf8;
  friend bool operator==(const PictureText&, const PictureText&) = default;
};

// A key as the console sees it: an ordinary key has its code-page-865 code
// (8 Backspace, 13 Enter, 27 Esc); an extended key has code 0 and a scan code
// (59 F1 .. 68 F10, 71 Home, 72 Up, 73 PgUp, 75 Left, 77 Right, 79 End,
// 80 Down, 81 PgDn, 82 Ins, 83 Del).
struct Key {
  uint8_t code = 0;
  uint8_t scan = 0;
  friend bool operator==(const Key&, const Key&) = default;
};

// Codes of the ordinary keys that the screens act on.
namespace keycode {
inline constexpr uint8_t kBackspace = 8, kEnter = 13, kEsc = 27;
}

namespace scan {
inline constexpr uint8_t kF1 = 59, kF2 = 60, kF10 = 68, kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75,
                         kRight = 77, kEnd = 79, kDown = 80, kPgDn = 81, kIns = 82, kDel = 83;
}

class Display {
 public:
  virtual ~Display() = default;
  // Brings the visible screen up to date with `screen`.
  virtual void Show(const TextScreen& screen) = 0;
  // Shows a picture in place of the text screen until LeavePicture.
  virtual void ShowPicture(const Picture& picture) = 0;
  // The same for a picture that carries a line of text in its pixels; a
  // display that shows pictures coarsely (in characters) writes it as text.
  virtual void ShowPictureWithText(const Picture& picture, const PictureText&) { ShowPicture(picture); }
  virtual void LeavePicture() = 0;
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Blocks until a key arrives.
  virtual Key WaitKey() = 0;
  // True when a key is waiting; never blocks for long.
  virtual bool KeyWaiting() = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual uint64_t Milliseconds() = 0;
  virtual void Delay(int milliseconds) = 0;
};

// Held keys by scan code (1 Esc, 28 Enter, 57 Space, 72 Up, 75 Left, 77 Right,
// 80 Down, ...): entry s is 1 while the key with scan code s is down.
using KeyStateTable = std::array<uint8_t, 128>;

// The scan code of a typed key among those the key states are read for
// (Esc, Enter, Space and the extended keys); 0 for the others.
inline uint8_t ScanCodeOf(Key key) {
  if (key.code == 0) return key.scan;
  if (key.code == keycode::kEsc) return 1;
  if (key.code == keycode::kEnter) return 28;
  if (key.code == ' ') return 57;
  return 0;
}

// The keyboard read as keys held and released rather than typed, for the
// one screen that turns a picture for as long as a key is held.
class KeyStates {
 public:
  virtual ~KeyStates() = default;
  // From here on keys are recorded as held or released instead of typed;
  // every key starts released.
  virtual void StartKeyStates() = 0;
  // The key states now. When nothing is held and nothing is arriving, waits
  // up to `waitMs` for a change first. A key pressed since the last poll is
  // down in this one, however briefly it was held.
  virtual const KeyStateTable& PollKeyStates(int waitMs) = 0;
  // Typed keys again. Nothing pressed since StartKeyStates is typed
  // afterwards.
  virtual void StopKeyStates() = 0;
};

// Ticks of one millisecond on a clock, counted from the last reset.
class TickCounter {
 public:
  explicit TickCounter(Clock& clock) : clock_(clock), start_(clock.Milliseconds()) {}
  void ResetTicks() { start_ = clock_.Milliseconds(); }
  uint64_t Ticks() { return clock_.Milliseconds() - start_; }
  // Returns once the count has reached `ticks`.
  void WaitTicks(uint64_t ticks) {
    const uint64_t now = Ticks();
    if (now < ticks) clock_.Delay(static_cast<int>(ticks - now));
  }

 private:
  Clock& clock_;
  uint64_t start_;
};

// What the program runs on: a real terminal or the test harness.
class Backend : public Display, public Keyboard, public Clock, public KeyStates {};

}  // namespace zyrak
