/*
 * Turns a 16-colour picture into the bytes that show it on a terminal, as sixel, kitty or iTerm2
 * graphics or as symbol characters. Append fits the picture to whole cells, decides whether the
 * last frame can be drawn over or the screen must be cleared, and hands over to the sender for the
 * mode. The shown_ record carries terminal, area, text and symbol art from one frame to the next,
 * which lets symbol mode send changes only. AppendLeave clears the screen and that record, so a
 * later Append starts afresh.
 */
#include "platform/terminal/picture_output.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/terminal/iterm2_sender.h"
#include "platform/terminal/kitty_sender.h"
#include "platform/terminal/sixel_encoder.h"
#include "platform/terminal/symbol_art.h"
#include "platform/utf8.h"

namespace zyrak {
namespace {

// How bright each palette colour looks (Rec. 601 luma of the VGA colour).
std::array<int, 16> Brightness() {
  std::array<int, 16> b{};
  for (int i = 0; i < 16; ++i) {
    const Rgb c = VgaColour(i);
    // The weights add up to 1000 and the sum is not divided back: the values are only compared
    // with each other.
    b[i] = 299 * c.r + 587 * c.g + 114 * c.b;
  }
  return b;
}

void AppendCursorTo(int column, int row, std::string& out) {  // 0-based
  // The terminal counts from 1 and takes the row first: column 2, row 0 becomes ESC [ 1 ; 3 H.
  out += "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

}  // namespace

std::string_view PictureModeName(PictureMode mode) {
  switch (mode) {
    case PictureMode::kSixel:
      return "sixel";
    case PictureMode::kKitty:
      return "kitty";
    case PictureMode::kIterm2:
      return "iterm2";
    case PictureMode::kSymbols:
      break;
  }
  return "symbols";
}

CellArea FitPicture(int width, int height, const TerminalGeometry& terminal) {
  // Nothing to show or nowhere to show it gives an empty area, which Append recognises by its zero
  // columns.
  if (width <= 0 || height <= 0 || terminal.columns <= 0 || terminal.rows <= 0) return {};
  const int64_t cw = std::max(terminal.cellWidth, 1), ch = std::max(terminal.cellHeight, 1);
  // Try the full height first; if the picture is then too wide, the full width.
  int64_t rows = terminal.rows;
  // Widths are compared in pixels because cells are not square; adding half the divisor rounds to
  // the nearest cell. A 320x200 picture on 80x30 cells of 8x16 would need 96 columns at full
  // height, so it takes all 80 columns and 25 rows, starting at row 2.
  int64_t columns = (rows * ch * width + (height * cw) / 2) / (height * cw);
  if (columns > terminal.columns) {
    columns = terminal.columns;
    rows = (columns * cw * height + (width * ch) / 2) / (width * ch);
  }
  // A very narrow or flat picture can round to zero cells; it still gets one.
  columns = std::clamp<int64_t>(columns, 1, terminal.columns);
  rows = std::clamp<int64_t>(rows, 1, terminal.rows);
  return {static_cast<int>((terminal.columns - columns) / 2), static_cast<int>((terminal.rows - rows) / 2),
          static_cast<int>(columns), static_cast<int>(rows)};
}

std::pair<int, int> FitPixels(int width, int height, int boxWidth, int boxHeight) {
  if (width <= 0 || height <= 0) return {1, 1};
  int64_t w = std::max(boxWidth, 1), h = std::max(boxHeight, 1);
  if (w * h > kMaxPicturePixels) {
    // Both sides shrink by the same factor, so the area shrinks by its square: hence the root.
    const double shrink = std::sqrt(static_cast<double>(kMaxPicturePixels) / static_cast<double>(w * h));
    w = std::max<int64_t>(1, static_cast<int64_t>(static_cast<double>(w) * shrink));
    h = std::max<int64_t>(1, static_cast<int64_t>(static_cast<double>(h) * shrink));
  }
  // The full width first; if the picture is then too tall, the full height.
  int64_t fitHeight = w * height / width;
  if (fitHeight <= h) return {static_cast<int>(w), static_cast<int>(std::max<int64_t>(fitHeight, 1))};
  return {static_cast<int>(std::max<int64_t>(h * width / height, 1)), static_cast<int>(h)};
}

// When shrinking, each result pixel takes the brightest colour of the source box it covers, so a
// thin bright line on a dark ground survives where plain sampling could skip it. Colours are never
// mixed, so the result stays within the 16-colour palette.
Picture ScaleKeepingBrightest(const Picture& picture, int width, int height) {
  Picture scaled(width, height);
  if (picture.width <= 0 || picture.height <= 0) return scaled;
  if (width >= picture.width && height >= picture.height) {
    // A blow-up: every pixel repeats one of the picture's, every row one of
    // its rows, so a row is made once and copied while it repeats.
    std::vector<int> source(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) source[x] = static_cast<int>(int64_t{x} * picture.width / width);
    int made = -1;
    for (int y = 0; y < height; ++y) {
      const int sy = static_cast<int>(int64_t{y} * picture.height / height);
      uint8_t* row = &scaled.pixels[static_cast<size_t>(y) * width];
      // Source rows never go backwards as y grows, so comparing with the last one made is enough.
      // The initial -1 matches no row, so row 0 is built before anything copies from above.
      if (sy == made) {
        std::copy_n(row - width, width, row);
        continue;
      }
      const uint8_t* from = &picture.pixels[static_cast<size_t>(sy) * picture.width];
      for (int x = 0; x < width; ++x) row[x] = from[source[x]] & 15;
      made = sy;
    }
    return scaled;
  }
  static const std::array<int, 16> kBrightness = Brightness();
  std::vector<int> columnStart(static_cast<size_t>(width) + 1);
  for (int x = 0; x <= width; ++x) columnStart[x] = static_cast<int>(int64_t{x} * picture.width / width);
  for (int y = 0; y < height; ++y) {
    const int top = static_cast<int>(int64_t{y} * picture.height / height);
    // One side may grow while the other shrinks, and then a box can come out empty; it is widened
    // to one pixel. From 4 columns to 6 the starts are 0, 0, 1, 2, 2, 3, 4, so column 0 would span
    // 0 to 0 and reads source column 0 instead.
    const int bottom = std::max(top + 1, static_cast<int>(int64_t{y + 1} * picture.height / height));
    for (int x = 0; x < width; ++x) {
      const int left = columnStart[x];
      const int right = std::max(left + 1, columnStart[x + 1]);
      // The mask keeps the value a valid index into the 16 brightness entries.
      uint8_t best = picture.at(left, top) & 15;
      for (int sy = top; sy < bottom; ++sy) {
        const uint8_t* row = &picture.pixels[static_cast<size_t>(sy) * picture.width];
        for (int sx = left; sx < right; ++sx) {
          const uint8_t p = row[sx] & 15;
          // On equal brightness the pixel met first stays, going row by row from the top left.
          if (kBrightness[p] > kBrightness[best]) best = p;
        }
      }
      scaled.at(x, y) = best;
    }
  }
  return scaled;
}

PictureOutput::PictureOutput(PictureMode mode, ColourDepth depth) : mode_(mode), depth_(depth) {}

void PictureOutput::Append(const Picture& picture, const TerminalGeometry& terminal,
                           const std::optional<PictureText>& text, std::string& out) {
  // A sixel image that reaches into the last row is cut short there (xterm
  // drew 462 of 475 pixel rows) or scrolls the screen: it keeps off that row.
  TerminalGeometry room = terminal;
  if (mode_ == PictureMode::kSixel && room.rows > 1) --room.rows;
  CellArea area = FitPicture(picture.width, picture.height, room);
  // Centred on the whole terminal, not on the shortened room: with 26 rows and a 20-row sixel area
  // the top is 3, not 2.
  area.top = (terminal.rows - area.rows) / 2;
  if (mode_ == PictureMode::kSixel) area.top = std::min(area.top, room.rows - area.rows);
  // A sixel image covers its area whole (it draws every pixel), symbol art
  // every cell of its own.
  const bool inPlace = (mode_ == PictureMode::kSixel || mode_ == PictureMode::kSymbols) && shown_ &&
                       shown_->terminal == terminal && shown_->area == area && shown_->text == text;
  if (!inPlace) {
    // Attributes are reset before the clear, since many terminals fill cleared cells with the
    // current background. The cursor is hidden as well.
    out += "\x1b[0m\x1b[?25l\x1b[2J";
    // Recorded before the empty-area return, so the old screen is wiped even when there is nothing
    // to draw. The art starts empty and AppendSymbols fills it in.
    shown_ = Shown{terminal, area, text, {}};
  }
  if (area.columns == 0) return;
  switch (mode_) {
    case PictureMode::kKitty:
      AppendCursorTo(area.left, area.top, out);
      AppendKittyPicture(picture, area.columns, area.rows, out);
      return;
    case PictureMode::kSixel:
      AppendSixel(picture, room, area, out);
      return;
    case PictureMode::kIterm2:
      AppendIterm2(picture, terminal, area, out);
      return;
    case PictureMode::kSymbols:
      AppendSymbols(picture, area, text, inPlace, out);
      return;
  }
}

void PictureOutput::AppendLeave(std::string& out) {
  switch (mode_) {
    case PictureMode::kKitty:
      AppendKittyDelete(out);
      break;
    case PictureMode::kSixel:
      out += RestoreWhileShown();
      break;
    default:
      break;
  }
  out += "\x1b[0m\x1b[2J";
  // With no record the next Append cannot draw in place and clears the screen first.
  shown_.reset();
}

// Gives back the sixel display mode that AppendSixel switches off, if it is to be on afterwards;
// otherwise empty. Both results are string literals, so the view stays valid.
std::string_view PictureOutput::RestoreWhileShown() const {
  return mode_ == PictureMode::kSixel && sixelDisplayModeAfter_ ? "\x1b[?80h" : "";
}

void PictureOutput::AppendSixel(const Picture& picture, const TerminalGeometry& terminal,
                                const CellArea& area, std::string& out) {
  // A cell size of zero counts as one pixel, which keeps the divisions below defined.
  const int cw = std::max(terminal.cellWidth, 1), ch = std::max(terminal.cellHeight, 1);
  // Only the picture is sent, placed by the cursor: sixel display mode is
  // reset for it (while set, an image starts in the top left corner). It
  // fits the area and the largest image the terminal draws.
  const auto [width, height] = FitPixels(picture.width, picture.height,
                                         std::min(area.columns * cw, std::max(terminal.sixelMaxWidth, 1)),
                                         std::min(area.rows * ch, std::max(terminal.sixelMaxHeight, 1)));
  // Partly covered cells count whole, and the image is centred by cells within the area. A height
  // of 250 pixels in 16-pixel cells takes 16 rows, so in a 24-row area it starts 4 rows down.
  const int columns = std::min(area.columns, (width + cw - 1) / cw);
  const int rows = std::min(area.rows, (height + ch - 1) / ch);
  out += "\x1b[?80l";
  AppendCursorTo(area.left + (area.columns - columns) / 2, area.top + (area.rows - rows) / 2, out);
  AppendSixelPicture(ScaleKeepingBrightest(picture, width, height), out);
}

void PictureOutput::AppendIterm2(const Picture& picture, const TerminalGeometry& terminal,
                                 const CellArea& area, std::string& out) {
  const int cw = std::max(terminal.cellWidth, 1), ch = std::max(terminal.cellHeight, 1);
  AppendCursorTo(area.left, area.top, out);
  AppendIterm2Picture(ScaleKeepingBrightest(picture, area.columns * cw, area.rows * ch), area.columns,
                      area.rows, out);
}

void PictureOutput::AppendSymbols(const Picture& picture, const CellArea& area,
                                  const std::optional<PictureText>& text, bool inPlace, std::string& out) {
  SymbolArt art = DrawSymbolArt(picture, area.columns, area.rows);
  // TextCells and AppendText clamp to the picture's size less one, so an empty picture must not
  // reach them.
  const bool withText = text && !text->utf8.empty() && picture.width > 0 && picture.height > 0;
  if (!inPlace) {
    AppendSymbolArt(art, area.left, area.top, depth_, out, fontMap_ ? &*fontMap_ : nullptr);
    out += "\x1b[0m";
    if (withText) AppendText(picture, area, *text, out);
  } else {
    // The same text stands where it stood: the cells under it stay.
    if (withText) {
      const CellArea cells = TextCells(picture, area, *text);
      for (int row = cells.top; row < cells.top + cells.rows; ++row)
        for (int column = cells.left; column < cells.left + cells.columns; ++column) {
          // Both arts have the same layout here, because drawing in place requires an unchanged
          // area. Copying the old cell makes the two equal, so the comparison finds no change that
          // would paint over the text.
          const size_t i = static_cast<size_t>(row - area.top) * art.columns + (column - area.left);
          if (i < art.cells.size()) art.cells[i] = shown_->art.cells[i];
        }
    }
    const size_t before = out.size();
    AppendSymbolArtChanges(shown_->art, art, area.left, area.top, depth_, out,
                           fontMap_ ? &*fontMap_ : nullptr);
    // A frame in which nothing changed adds no bytes at all.
    if (out.size() != before) out += "\x1b[0m";
  }
  // Replaced last, since the steps above still read the previous frame's art.
  shown_->art = std::move(art);
}

// Maps the text's box, 8x8 picture pixels per character, to terminal cells. Five characters at x =
// 8 in a 320-pixel picture over 80 columns cover pixels 8 to 47, so columns 2 to 11 of the area:
// ten cells.
CellArea TextCells(const Picture& picture, const CellArea& area, const PictureText& text) {
  const int length = static_cast<int>(Utf8Length(text.utf8));
  const int left = std::clamp(text.x, 0, picture.width - 1), top = std::clamp(text.y, 0, picture.height - 1);
  const int right = std::clamp(text.x + 8 * length, left + 1, picture.width);
  const int bottom = std::clamp(text.y + 8, top + 1, picture.height);
  auto cellColumn = [&](int x) {
    return area.left + static_cast<int>(int64_t{x} * area.columns / picture.width);
  };
  auto cellRow = [&](int y) { return area.top + static_cast<int>(int64_t{y} * area.rows / picture.height); };
  const int firstColumn = cellColumn(left), firstRow = cellRow(top);
  // The last pixel inside the box is mapped, not the edge past it, which could fall in the next
  // cell.
  return {firstColumn, firstRow, cellColumn(right - 1) - firstColumn + 1, cellRow(bottom - 1) - firstRow + 1};
}

void PictureOutput::AppendText(const Picture& picture, const CellArea& area, const PictureText& text,
                               std::string& out) {
  const int length = static_cast<int>(Utf8Length(text.utf8));
  // The same pixel box as in TextCells; the two must agree, or the colour is sampled from a
  // different place than the one cleared.
  const int left = std::clamp(text.x, 0, picture.width - 1), top = std::clamp(text.y, 0, picture.height - 1);
  const int right = std::clamp(text.x + 8 * length, left + 1, picture.width);
  const int bottom = std::clamp(text.y + 8, top + 1, picture.height);
  // The text's background: the colour most of its box has besides the text.
  std::array<int, 16> count{};
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) ++count[picture.at(x, y) & 15];
  // Left out so that dense lettering cannot win and make the text invisible. If the box holds no
  // other colour, the counts are all zero and the background is colour 0.
  count[text.colour & 15] = 0;
  const int background = static_cast<int>(std::max_element(count.begin(), count.end()) - count.begin());
  std::string sgr;
  AppendForeground(sgr, depth_, text.colour & 15);
  AppendBackground(sgr, depth_, background);
  out += "\x1b[" + sgr + "m";

  // The cells the text's pixels fall in are cleared (at a larger size they are
  // more than its characters), and the text is written in the first of them.
  const CellArea cells = TextCells(picture, area, text);
  for (int row = cells.top; row < cells.top + cells.rows; ++row) {
    AppendCursorTo(cells.left, row, out);
    // Spaces take the background just set, which paints the whole box before the text goes in.
    out.append(static_cast<size_t>(cells.columns), ' ');
  }
  AppendCursorTo(cells.left, cells.top, out);
  out += text.utf8;
  out += "\x1b[0m";
}

}  // namespace zyrak
