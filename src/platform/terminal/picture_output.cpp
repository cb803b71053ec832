#include "platform/terminal/picture_output.h"

#include <chafa.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/terminal/kitty_sender.h"
#include "platform/terminal/sixel_encoder.h"
#include "platform/utf8.h"

extern char** environ;

namespace zyrak {
namespace {

// Pixels of the cell chafa matches its symbols against.
constexpr int kSymbolCell = 8;

// How bright each palette colour looks (Rec. 601 luma of the VGA colour).
std::array<int, 16> Brightness() {
  std::array<int, 16> b{};
  for (int i = 0; i < 16; ++i) {
    const Rgb c = VgaColour(i);
    b[i] = 299 * c.r + 587 * c.g + 114 * c.b;
  }
  return b;
}

void AppendCursorTo(int column, int row, std::string& out) {  // 0-based
  out += "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

void ToRgba(const Picture& picture, std::string& rgba) {
  rgba.resize(picture.pixels.size() * 4);
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    const Rgb c = VgaColour(picture.pixels[i]);
    rgba[4 * i] = static_cast<char>(c.r);
    rgba[4 * i + 1] = static_cast<char>(c.g);
    rgba[4 * i + 2] = static_cast<char>(c.b);
    rgba[4 * i + 3] = static_cast<char>(0xff);
  }
}

ChafaCanvasMode CanvasMode(ColourDepth depth) {
  switch (depth) {
    case ColourDepth::kTrueColour:
      return CHAFA_CANVAS_MODE_TRUECOLOR;
    case ColourDepth::kIndexed256:
      return CHAFA_CANVAS_MODE_INDEXED_240;
    case ColourDepth::kAnsi16:
      break;
  }
  return CHAFA_CANVAS_MODE_INDEXED_16;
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
  if (width <= 0 || height <= 0 || terminal.columns <= 0 || terminal.rows <= 0) return {};
  const int64_t cw = std::max(terminal.cellWidth, 1), ch = std::max(terminal.cellHeight, 1);
  // Try the full height first; if the picture is then too wide, the full width.
  int64_t rows = terminal.rows;
  int64_t columns = (rows * ch * width + (height * cw) / 2) / (height * cw);
  if (columns > terminal.columns) {
    columns = terminal.columns;
    rows = (columns * cw * height + (width * ch) / 2) / (width * ch);
  }
  columns = std::clamp<int64_t>(columns, 1, terminal.columns);
  rows = std::clamp<int64_t>(rows, 1, terminal.rows);
  return {static_cast<int>((terminal.columns - columns) / 2), static_cast<int>((terminal.rows - rows) / 2),
          static_cast<int>(columns), static_cast<int>(rows)};
}

std::pair<int, int> FitPixels(int width, int height, int boxWidth, int boxHeight) {
  if (width <= 0 || height <= 0) return {1, 1};
  int64_t w = std::max(boxWidth, 1), h = std::max(boxHeight, 1);
  if (w * h > kMaxPicturePixels) {
    const double shrink = std::sqrt(static_cast<double>(kMaxPicturePixels) / static_cast<double>(w * h));
    w = std::max<int64_t>(1, static_cast<int64_t>(static_cast<double>(w) * shrink));
    h = std::max<int64_t>(1, static_cast<int64_t>(static_cast<double>(h) * shrink));
  }
  // The full width first; if the picture is then too tall, the full height.
  int64_t fitHeight = w * height / width;
  if (fitHeight <= h) return {static_cast<int>(w), static_cast<int>(std::max<int64_t>(fitHeight, 1))};
  return {static_cast<int>(std::max<int64_t>(h * width / height, 1)), static_cast<int>(h)};
}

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
    const int bottom = std::max(top + 1, static_cast<int>(int64_t{y + 1} * picture.height / height));
    for (int x = 0; x < width; ++x) {
      const int left = columnStart[x];
      const int right = std::max(left + 1, columnStart[x + 1]);
      uint8_t best = picture.at(left, top) & 15;
      for (int sy = top; sy < bottom; ++sy) {
        const uint8_t* row = &picture.pixels[static_cast<size_t>(sy) * picture.width];
        for (int sx = left; sx < right; ++sx) {
          const uint8_t p = row[sx] & 15;
          if (kBrightness[p] > kBrightness[best]) best = p;
        }
      }
      scaled.at(x, y) = best;
    }
  }
  return scaled;
}

// chafa's objects, kept while the geometry stays the same.
struct PictureOutput::Chafa {
  ChafaTermInfo* termInfo = nullptr;
  ChafaSymbolMap* symbols = nullptr;
  ChafaCanvas* canvas = nullptr;
  int columns = 0, rows = 0, cellWidth = 0, cellHeight = 0;

  ~Chafa() {
    if (canvas) chafa_canvas_unref(canvas);
    if (symbols) chafa_symbol_map_unref(symbols);
    if (termInfo) chafa_term_info_unref(termInfo);
  }
};

PictureOutput::PictureOutput(PictureMode mode, ColourDepth depth)
    : mode_(mode), depth_(depth), chafa_(std::make_unique<Chafa>()) {
  if (mode_ == PictureMode::kKitty || mode_ == PictureMode::kSixel) return;  // our own encoders
  chafa_set_n_threads(1);
  ChafaTermDb* db = chafa_term_db_get_default();
  chafa_->termInfo = chafa_term_db_detect(db, environ);
  // Without the fallback's sequences a mode the environment does not name
  // would print nothing.
  ChafaTermInfo* fallback = chafa_term_db_get_fallback_info(db);
  chafa_term_info_supplement(chafa_->termInfo, fallback);
  chafa_term_info_unref(fallback);
  chafa_->symbols = chafa_symbol_map_new();
  // Few classes keep the matching cheap: box-drawing lines and blocks carry a
  // plot (diagonals cost half as much again and showed no better).
  chafa_symbol_map_add_by_tags(chafa_->symbols,
                               static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_BLOCK |
                                                            CHAFA_SYMBOL_TAG_BORDER));
  chafa_symbol_map_remove_by_tags(chafa_->symbols, CHAFA_SYMBOL_TAG_BAD);
}

PictureOutput::~PictureOutput() = default;

void PictureOutput::Append(const Picture& picture, const TerminalGeometry& terminal,
                           const std::optional<PictureText>& text, std::string& out) {
  out += "\x1b[0m\x1b[?25l\x1b[2J";
  // A sixel image that reaches into the last row is cut short there (xterm
  // drew 462 of 475 pixel rows) or scrolls the screen: it keeps off that row.
  TerminalGeometry room = terminal;
  if (mode_ == PictureMode::kSixel && room.rows > 1) --room.rows;
  CellArea area = FitPicture(picture.width, picture.height, room);
  area.top = (terminal.rows - area.rows) / 2;
  if (mode_ == PictureMode::kSixel) area.top = std::min(area.top, room.rows - area.rows);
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
      AppendChafaImage(picture, terminal, area, out);
      return;
    case PictureMode::kSymbols:
      AppendSymbols(picture, terminal, area, text, out);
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
}

std::string_view PictureOutput::RestoreWhileShown() const {
  return mode_ == PictureMode::kSixel && sixelDisplayModeAfter_ ? "\x1b[?80h" : "";
}

void PictureOutput::AppendSixel(const Picture& picture, const TerminalGeometry& terminal,
                                const CellArea& area, std::string& out) {
  const int cw = std::max(terminal.cellWidth, 1), ch = std::max(terminal.cellHeight, 1);
  // Only the picture is sent, placed by the cursor: sixel display mode is
  // reset for it (while set, an image starts in the top left corner). It
  // fits the area and the largest image the terminal draws.
  const auto [width, height] = FitPixels(picture.width, picture.height,
                                         std::min(area.columns * cw, std::max(terminal.sixelMaxWidth, 1)),
                                         std::min(area.rows * ch, std::max(terminal.sixelMaxHeight, 1)));
  const int columns = std::min(area.columns, (width + cw - 1) / cw);
  const int rows = std::min(area.rows, (height + ch - 1) / ch);
  out += "\x1b[?80l";
  AppendCursorTo(area.left + (area.columns - columns) / 2, area.top + (area.rows - rows) / 2, out);
  AppendSixelPicture(ScaleKeepingBrightest(picture, width, height), out);
}

void PictureOutput::AppendChafaImage(const Picture& picture, const TerminalGeometry& terminal,
                                     const CellArea& area, std::string& out) {
  const int cw = std::max(terminal.cellWidth, 1), ch = std::max(terminal.cellHeight, 1);
  const Picture full = ScaleKeepingBrightest(picture, area.columns * cw, area.rows * ch);
  Chafa& c = *chafa_;
  if (!c.canvas || c.columns != area.columns || c.rows != area.rows || c.cellWidth != cw ||
      c.cellHeight != ch) {
    if (c.canvas) chafa_canvas_unref(c.canvas);
    ChafaCanvasConfig* config = chafa_canvas_config_new();
    chafa_canvas_config_set_geometry(config, area.columns, area.rows);
    chafa_canvas_config_set_cell_geometry(config, cw, ch);
    chafa_canvas_config_set_pixel_mode(config, CHAFA_PIXEL_MODE_ITERM2);
    chafa_canvas_config_set_canvas_mode(config, CHAFA_CANVAS_MODE_TRUECOLOR);
    chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
    chafa_canvas_config_set_preprocessing_enabled(config, FALSE);
    c.canvas = chafa_canvas_new(config);
    chafa_canvas_config_unref(config);
    c.columns = area.columns;
    c.rows = area.rows;
    c.cellWidth = cw;
    c.cellHeight = ch;
  }
  ToRgba(full, rgba_);
  chafa_canvas_draw_all_pixels(c.canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED,
                               reinterpret_cast<const guint8*>(rgba_.data()), full.width, full.height,
                               full.width * 4);
  GString* printed = chafa_canvas_print(c.canvas, c.termInfo);
  AppendCursorTo(area.left, area.top, out);
  out.append(printed->str, printed->len);
  g_string_free(printed, TRUE);
}

void PictureOutput::AppendSymbols(const Picture& picture, const TerminalGeometry& terminal,
                                  const CellArea& area, const std::optional<PictureText>& text,
                                  std::string& out) {
  if (int64_t{area.columns} * area.rows >= quadrantCells_) {
    AppendQuadrants(picture, area, out);
  } else {
    AppendChafaSymbols(picture, terminal, area, out);
  }
  out += "\x1b[0m";

  if (text && !text->utf8.empty()) AppendText(picture, area, *text, out);
}

void PictureOutput::AppendQuadrants(const Picture& picture, const CellArea& area, std::string& out) {
  static const std::array<int, 16> kBrightness = Brightness();
  // The glyph of each pattern: bit 0 the top left quarter, 1 top right,
  // 2 bottom left, 3 bottom right.
  static constexpr std::array<std::string_view, 16> kGlyphs = {
      " ",      "\u2598", "\u259d", "\u2580", "\u2596", "\u258c", "\u259e", "\u259b",
      "\u2597", "\u259a", "\u2590", "\u259c", "\u2584", "\u2599", "\u259f", "\u2588"};
  // At 16 colours only the dark eight can be backgrounds.
  auto canBeBackground = [&](int colour) { return depth_ != ColourDepth::kAnsi16 || colour < 8; };
  const Picture small = ScaleKeepingBrightest(picture, area.columns * 2, area.rows * 2);
  int foreground = -1, background = -1;  // as last set; -1 the terminal's default
  std::string sgr;
  auto setColours = [&](int wantForeground, int wantBackground) {
    sgr.clear();
    if (wantForeground >= 0 && wantForeground != foreground) AppendForeground(sgr, depth_, wantForeground);
    if (wantBackground >= 0 && wantBackground != background) AppendBackground(sgr, depth_, wantBackground);
    if (sgr.empty()) return;
    out += "\x1b[";
    out += sgr;
    out += 'm';
    if (wantForeground >= 0) foreground = wantForeground;
    if (wantBackground >= 0) background = wantBackground;
  };
  for (int row = 0; row < area.rows; ++row) {
    AppendCursorTo(area.left, area.top + row, out);
    const uint8_t* upper = &small.pixels[static_cast<size_t>(2 * row) * small.width];
    const uint8_t* lower = upper + small.width;
    for (int column = 0; column < area.columns; ++column) {
      const std::array<int, 4> quarter = {upper[2 * column] & 15, upper[2 * column + 1] & 15,
                                          lower[2 * column] & 15, lower[2 * column + 1] & 15};
      // The background is the commonest colour (the darker on a tie), the
      // foreground the brightest of the others: every quarter not in the
      // background shows, so a one-pixel line keeps its colour.
      int back = quarter[0], backCount = 0;
      for (int q : quarter) {
        const int n = static_cast<int>(std::count(quarter.begin(), quarter.end(), q));
        if (n > backCount || (n == backCount && kBrightness[q] < kBrightness[back])) {
          back = q;
          backCount = n;
        }
      }
      // One colour: a blank on it. A glyph leaves a terminal's gaps between
      // rows in the background colour, so █ only for what cannot be one.
      if (backCount == 4) {
        if (canBeBackground(back)) {
          setColours(-1, back);
          out += ' ';
        } else {  // its gaps in the dark one of its colour
          setColours(back, back);
          out += kGlyphs[15];
        }
        continue;
      }
      int fore = -1;
      for (int q : quarter)
        if (q != back && (fore < 0 || kBrightness[q] > kBrightness[fore])) fore = q;
      int pattern = 0;
      for (int i = 0; i < 4; ++i)
        if (quarter[i] != back) pattern |= 1 << i;
      // A bright background at 16 colours: the two swap, the pattern inverted.
      if (!canBeBackground(back) && canBeBackground(fore)) {
        std::swap(back, fore);
        pattern ^= 15;
      }
      setColours(fore, back);
      out += kGlyphs[pattern];
    }
  }
}

void PictureOutput::AppendChafaSymbols(const Picture& picture, const TerminalGeometry& terminal,
                                       const CellArea& area, std::string& out) {
  Chafa& c = *chafa_;
  if (!c.canvas || c.columns != area.columns || c.rows != area.rows) {
    if (c.canvas) chafa_canvas_unref(c.canvas);
    ChafaCanvasConfig* config = chafa_canvas_config_new();
    chafa_canvas_config_set_geometry(config, area.columns, area.rows);
    chafa_canvas_config_set_cell_geometry(config, std::max(terminal.cellWidth, 1),
                                          std::max(terminal.cellHeight, 1));
    chafa_canvas_config_set_pixel_mode(config, CHAFA_PIXEL_MODE_SYMBOLS);
    chafa_canvas_config_set_canvas_mode(config, CanvasMode(depth_));
    chafa_canvas_config_set_symbol_map(config, c.symbols);
    chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
    chafa_canvas_config_set_preprocessing_enabled(config, FALSE);
    // A low work factor and the median colour: each cell keeps two of the
    // picture's own colours (averages turn a yellow line on blue grey), and
    // 200 x 60 cells stay under 15 ms. More work blends colours, no better.
    chafa_canvas_config_set_work_factor(config, 0.2f);
    chafa_canvas_config_set_color_extractor(config, CHAFA_COLOR_EXTRACTOR_MEDIAN);
    chafa_canvas_config_set_optimizations(config, CHAFA_OPTIMIZATION_REUSE_ATTRIBUTES);
    c.canvas = chafa_canvas_new(config);
    chafa_canvas_config_unref(config);
    c.columns = area.columns;
    c.rows = area.rows;
    c.cellWidth = c.cellHeight = 0;
  }
  // Shrunk to half of chafa's resolution of a cell, keeping the brightest
  // pixel: a one-pixel line comes out two pixels thick in chafa's 8 x 8 cell,
  // enough to be drawn as a line rather than lost in the background.
  const Picture small =
      ScaleKeepingBrightest(picture, std::min(picture.width, area.columns * kSymbolCell / 2),
                            std::min(picture.height, area.rows * kSymbolCell / 2));
  ToRgba(small, rgba_);
  chafa_canvas_draw_all_pixels(c.canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED,
                               reinterpret_cast<const guint8*>(rgba_.data()), small.width, small.height,
                               small.width * 4);
  GString* printed = chafa_canvas_print(c.canvas, c.termInfo);
  // Rows come separated by bare newlines: each is placed where it belongs.
  const std::string_view art(printed->str, printed->len);
  int row = 0;
  size_t start = 0;
  while (start <= art.size() && row < area.rows) {
    size_t end = art.find('\n', start);
    if (end == std::string_view::npos) end = art.size();
    AppendCursorTo(area.left, area.top + row, out);
    out.append(art.substr(start, end - start));
    start = end + 1;
    ++row;
  }
  g_string_free(printed, TRUE);
}

void PictureOutput::AppendText(const Picture& picture, const CellArea& area, const PictureText& text,
                               std::string& out) {
  if (picture.width <= 0 || picture.height <= 0) return;
  const int length = static_cast<int>(Utf8Length(text.utf8));
  const int left = std::clamp(text.x, 0, picture.width - 1), top = std::clamp(text.y, 0, picture.height - 1);
  const int right = std::clamp(text.x + 8 * length, left + 1, picture.width);
  const int bottom = std::clamp(text.y + 8, top + 1, picture.height);
  // The text's background: the colour most of its box has besides the text.
  std::array<int, 16> count{};
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) ++count[picture.at(x, y) & 15];
  count[text.colour & 15] = 0;
  const int background = static_cast<int>(std::max_element(count.begin(), count.end()) - count.begin());
  std::string sgr;
  AppendForeground(sgr, depth_, text.colour & 15);
  AppendBackground(sgr, depth_, background);
  out += "\x1b[" + sgr + "m";

  // The cells the text's pixels fall in are cleared (at a larger size they are
  // more than its characters), and the text is written in the first of them.
  auto cellColumn = [&](int x) {
    return area.left + static_cast<int>(int64_t{x} * area.columns / picture.width);
  };
  auto cellRow = [&](int y) { return area.top + static_cast<int>(int64_t{y} * area.rows / picture.height); };
  const int firstColumn = cellColumn(left), lastColumn = cellColumn(right - 1);
  const int firstRow = cellRow(top), lastRow = cellRow(bottom - 1);
  for (int row = firstRow; row <= lastRow; ++row) {
    AppendCursorTo(firstColumn, row, out);
    out.append(static_cast<size_t>(lastColumn - firstColumn + 1), ' ');
  }
  AppendCursorTo(firstColumn, firstRow, out);
  out += text.utf8;
  out += "\x1b[0m";
}

}  // namespace zyrak
