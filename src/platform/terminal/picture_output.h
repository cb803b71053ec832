// Turns a picture of palette indexes into terminal output: a sixel, kitty or
// iTerm2 image where the terminal draws images, or Unicode symbol art
// (braille dots and quadrant blocks) where it draws only characters; each has
// a small encoder of its own. The picture is scaled to fit the terminal with
// its shape kept, and placed in its middle.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/backend.h"
#include "platform/terminal/colour_depth.h"
#include "platform/terminal/symbol_art.h"

namespace zyrak {

enum class PictureMode { kSymbols, kSixel, kKitty, kIterm2 };

std::string_view PictureModeName(PictureMode mode);

// The terminal in cells, the pixels of one cell, and the largest sixel image
// it draws (xterm's maxGraphicSize is 1000 x 1000 unless set otherwise; a
// larger image it refuses whole).
struct TerminalGeometry {
  int columns = 80;
  int rows = 25;
  int cellWidth = 8;
  int cellHeight = 16;
  int sixelMaxWidth = 1000;
  int sixelMaxHeight = 1000;
  friend bool operator==(const TerminalGeometry&, const TerminalGeometry&) = default;
};

// The cell sizes believed from a terminal, each way; outside them a forged or
// broken answer would cost memory: the usual 8 x 16 is taken instead.
inline constexpr int kMinCellPixels = 4, kMaxCellPixels = 64;
inline bool PlausibleCell(int width, int height) {
  return width >= kMinCellPixels && width <= kMaxCellPixels && height >= kMinCellPixels &&
         height <= kMaxCellPixels;
}
// The most pixels a picture is drawn at, whatever the terminal tells: what a
// 4K screen holds.
inline constexpr int64_t kMaxPicturePixels = int64_t{3840} * 2160;

// The largest width x height with the shape of a `width` x `height` picture
// inside `boxWidth` x `boxHeight` and within kMaxPicturePixels; at least 1 x 1.
std::pair<int, int> FitPixels(int width, int height, int boxWidth, int boxHeight);

// Cells from the terminal's top left corner (0,0).
struct CellArea {
  int left = 0, top = 0, columns = 0, rows = 0;
  friend bool operator==(const CellArea&, const CellArea&) = default;
};

// The largest area of whole cells that shows a width x height picture with
// its shape, centred.
CellArea FitPicture(int width, int height, const TerminalGeometry& terminal);

// The cells a picture's text clears when the picture is shown in `area`: the
// cells its pixels (8 x 8 a character) fall in.
CellArea TextCells(const Picture& picture, const CellArea& area, const PictureText& text);

// The picture at width x height, each new pixel the brightest of the block it
// covers, so that one-pixel lines survive a shrink; a blow-up repeats pixels.
Picture ScaleKeepingBrightest(const Picture& picture, int width, int height);

class PictureOutput {
 public:
  // Pictures for a terminal of `depth` colours.
  PictureOutput(PictureMode mode, ColourDepth depth);
  PictureOutput(const PictureOutput&) = delete;
  PictureOutput& operator=(const PictureOutput&) = delete;

  PictureMode mode() const { return mode_; }
  // Whether leaving a sixel picture sets sixel display mode again (the
  // terminal had it set). A sixel picture is shown with the mode reset, so
  // that it starts at the cursor.
  void SetSixelDisplayModeAfter(bool set) { sixelDisplayModeAfter_ = set; }
  // What puts back the modes a picture of this kind changes, for when the
  // terminal is given back while it is shown; empty where none.
  std::string_view RestoreWhileShown() const;

  // Appends what replaces the terminal's screen by the picture, the cursor
  // hidden. A sixel picture or symbol art that takes the place of the last
  // one (same terminal, same place, same text) is drawn over it without
  // clearing the screen, symbol art only where its cells changed, so that a
  // turning picture never shows a cleared one and costs what changed.
  void Append(const Picture& picture, const TerminalGeometry& terminal,
              const std::optional<PictureText>& text, std::string& out);
  // Appends what removes the picture; the text screen is drawn anew after it.
  void AppendLeave(std::string& out);
  // On the Linux console: symbol art only with the characters of its font.
  void SetFontMap(const std::optional<ConsoleFontMap>& map) { fontMap_ = map; }
  // Something else wrote to the terminal: the next picture is drawn whole.
  void Invalidate() { shown_.reset(); }

 private:
  void AppendSymbols(const Picture& picture, const CellArea& area, const std::optional<PictureText>& text,
                     bool inPlace, std::string& out);
  void AppendText(const Picture& picture, const CellArea& area, const PictureText& text, std::string& out);
  void AppendSixel(const Picture& picture, const TerminalGeometry& terminal, const CellArea& area,
                   std::string& out);
  void AppendIterm2(const Picture& picture, const TerminalGeometry& terminal, const CellArea& area,
                    std::string& out);

  PictureMode mode_;
  ColourDepth depth_;
  bool sixelDisplayModeAfter_ = false;
  std::optional<ConsoleFontMap> fontMap_;
  // The picture on the terminal as last sent.
  struct Shown {
    TerminalGeometry terminal;
    CellArea area;
    std::optional<PictureText> text;
    SymbolArt art;  // symbol art only
  };
  std::optional<Shown> shown_;
};

}  // namespace zyrak
