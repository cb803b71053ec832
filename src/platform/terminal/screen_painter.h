// Turns the console's text screen into terminal output: code page 865 as
// Unicode glyphs, the attribute as SGR colours and blink. It keeps the screen
// it drew last and sends only the cells that changed since, moving the
// cursor and changing colours only where needed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/terminal/colour_depth.h"
#include "platform/terminal/console_font_map.h"

namespace zyrak {

// Without colour (NO_COLOR), the terminal's own colours stand for all of
// them, and what colour tells apart is shown another way: a bright text
// colour (DarkGray to White) is bold, and a light background (Green, Cyan,
// Brown, LightGray) is reverse video, so that menus, prompts and windows
// stand out from the screen. LightRed, the colour of the program's messages,
// swaps reverse video (they stand out on either). Blink stays.
struct MonochromeLook {
  bool bold = false;
  bool reverse = false;
  friend bool operator==(const MonochromeLook&, const MonochromeLook&) = default;
};
MonochromeLook MonochromeLookOf(uint8_t attr);

class ScreenPainter {
 public:
  explicit ScreenPainter(ColourDepth depth, bool noColour = false) : depth_(depth), noColour_(noColour) {}

  // Where the console's cell (1,1) sits on the terminal, counted from the
  // terminal's top left corner (0,0): the screen is centred in a larger one.
  // A new place means drawing everything anew.
  void SetOrigin(int columnOffset, int rowOffset);
  // The next Paint clears the terminal and draws every cell (after a resize,
  // a resume, or anything else that wrote to the terminal).
  void Invalidate() { valid_ = false; }

  // On the Linux console: draw only with the characters of its font.
  void SetFontMap(const std::optional<ConsoleFontMap>& map) { fontMap_ = map; }

  // Appends the bytes that bring the terminal from the last painted screen to
  // `screen`, the cursor included.
  void Paint(const TextScreen& screen, std::string& out);

 private:
  void MoveTo(const TextScreen& screen, int column, int row, std::string& out);
  void SetAttribute(uint8_t attr, std::string& out);
  void SetMonochrome(uint8_t attr, std::string& out);
  // Whether the terminal shows the two cells alike.
  bool LooksTheSame(const Cell& a, const Cell& b) const;
  // Whether a cell in `attr` needs no SGR change from what the terminal is in.
  bool InCurrentLook(uint8_t attr) const;
  void PutCell(const Cell& cell, int column, std::string& out);

  ColourDepth depth_;
  bool noColour_;
  int columnOffset_ = 0;
  int rowOffset_ = 0;
  bool valid_ = false;
  TextScreen drawn_;

  // What the terminal is known to be in; unknown after a full redraw starts.
  bool positionKnown_ = false;
  int column_ = 1;  // in console coordinates
  int row_ = 1;
  bool foregroundKnown_ = false;
  bool backgroundKnown_ = false;
  uint8_t foreground_ = 0;
  uint8_t background_ = 0;
  bool blink_ = false;
  bool lookKnown_ = false;  // without colour: bold and reverse
  MonochromeLook look_;
  bool cursorKnown_ = false;
  bool cursorShown_ = false;
  std::optional<ConsoleFontMap> fontMap_;
};

// The notice's lines for a terminal of `columns` x `rows`: the size the
// program needs in English and in Danish, what to do in both, and the size
// now.
std::array<std::string, 5> TooSmallLines(int columns, int rows);
// The whole output that replaces the screen with that notice, centred.
std::string TooSmallNotice(int columns, int rows);

}  // namespace zyrak
