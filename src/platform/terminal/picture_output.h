// Turns a picture of palette indexes into terminal output: a sixel, kitty or
// iTerm2 image where the terminal draws images, or Unicode symbol art
// (braille dots and quadrant blocks) where it draws only characters; each has
// a small encoder of its own. The picture is scaled to fit the terminal with
// its shape kept, and placed in its middle.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/terminal/colour_depth.h"

namespace zyrak {

enum class PictureMode { kSymbols, kSixel, kKitty, kIterm2 };

std::string_view PictureModeName(PictureMode mode);

// The terminal in cells, and the pixels of one cell.
struct TerminalGeometry {
  int columns = 80;
  int rows = 25;
  int cellWidth = 8;
  int cellHeight = 16;
};

// Cells from the terminal's top left corner (0,0).
struct CellArea {
  int left = 0, top = 0, columns = 0, rows = 0;
  friend bool operator==(const CellArea&, const CellArea&) = default;
};

// The largest area of whole cells that shows a width x height picture with
// its shape, centred.
CellArea FitPicture(int width, int height, const TerminalGeometry& terminal);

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
  // terminal had it set) rather than resetting it.
  void SetSixelDisplayModeAfter(bool set) { sixelDisplayModeAfter_ = set; }
  // Appends what replaces the terminal's screen by the picture, the cursor
  // hidden.
  void Append(const Picture& picture, const TerminalGeometry& terminal,
              const std::optional<PictureText>& text, std::string& out);
  // Appends what removes the picture; the text screen is drawn anew after it.
  void AppendLeave(std::string& out);

 private:
  void AppendSymbols(const Picture& picture, const CellArea& area, const std::optional<PictureText>& text,
                     std::string& out);
  void AppendText(const Picture& picture, const CellArea& area, const PictureText& text, std::string& out);
  void AppendSixel(const Picture& picture, const TerminalGeometry& terminal, const CellArea& area,
                   std::string& out);
  void AppendIterm2(const Picture& picture, const TerminalGeometry& terminal, const CellArea& area,
                    std::string& out);

  PictureMode mode_;
  ColourDepth depth_;
  bool sixelDisplayModeAfter_ = false;
};

}  // namespace zyrak
