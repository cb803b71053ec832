#include "platform/pixels/frame_renderer.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace zyrak {

namespace {

uint64_t VgaFrame(uint64_t ms) { return ms * kVgaFramesPerKilosecond / 1000000; }

// The first millisecond at which the frame count reaches `frame`.
uint64_t FrameStart(uint64_t frame) {
  return (frame * 1000000 + kVgaFramesPerKilosecond - 1) / kVgaFramesPerKilosecond;
}

uint64_t NextMultipleAfter(uint64_t frame, uint64_t step) { return (frame / step + 1) * step; }

}  // namespace

BlinkPhase BlinkPhaseAt(uint64_t ms) {
  const uint64_t frame = VgaFrame(ms);
  return {.cursorOn = (frame / kCursorBlinkFrames) % 2 == 0, .textOn = (frame / kTextBlinkFrames) % 2 == 0};
}

Blinking BlinkingOf(const TextScreen& screen) {
  Blinking blinking;
  blinking.cursor = screen.cursorVisible && screen.cursorColumn >= 1 &&
                    screen.cursorColumn <= kScreenColumns && screen.cursorRow >= 1 &&
                    screen.cursorRow <= kScreenRows;
  blinking.text =
      std::any_of(screen.cells.begin(), screen.cells.end(), [](const Cell& c) { return c.attr & 0x80; });
  return blinking;
}

uint64_t NextBlinkChange(uint64_t ms, Blinking blinking) {
  // The text's changes fall on the cursor's, so the cursor's step serves both.
  const uint64_t step = blinking.cursor ? kCursorBlinkFrames : kTextBlinkFrames;
  return std::max(FrameStart(NextMultipleAfter(VgaFrame(ms), step)), ms + 1);
}

void DrawTextScreen(const TextScreen& screen, const ConsoleFont& font, BlinkPhase phase, Picture& out) {
  if (out.width != kTextPixelWidth || out.height != kTextPixelHeight)
    out = Picture(kTextPixelWidth, kTextPixelHeight);
  const Blinking blinking = BlinkingOf(screen);
  for (int row = 0; row < kScreenRows; ++row) {
    for (int column = 0; column < kScreenColumns; ++column) {
      const Cell cell = screen.cells[row * kScreenColumns + column];
      const uint8_t fg = cell.attr & 0x0F, bg = (cell.attr >> 4) & 0x07;
      const bool hidden = (cell.attr & 0x80) && !phase.textOn;
      const bool cursorHere = blinking.cursor && phase.cursorOn && column == screen.cursorColumn - 1 &&
                              row == screen.cursorRow - 1;
      const auto& glyph = font.rows[cell.ch];
      for (int y = 0; y < kGlyphHeight; ++y) {
        uint8_t bits = hidden ? 0 : glyph[y];
        if (cursorHere && y >= kCursorFirstRow && y <= kCursorLastRow) bits = 0xFF;
        uint8_t* pixel = &out.at(column * kGlyphWidth, row * kGlyphHeight + y);
        for (int x = 0; x < kGlyphWidth; ++x) pixel[x] = (bits >> (7 - x)) & 1 ? fg : bg;
      }
    }
  }
}

int FrameScale(int windowWidth, int windowHeight) {
  return std::max(1, std::min(windowWidth / kDisplayWidth, windowHeight / kDisplayHeight));
}

int FrameSize::wholeScaleAbove() const {
  return std::max(
      {1, (width + kDisplayWidth - 1) / kDisplayWidth, (height + kDisplayHeight - 1) / kDisplayHeight});
}

FrameSize FrameSizeFor(int outputWidth, int outputHeight) {
  if (outputWidth <= 0 || outputHeight <= 0) return {};
  // The 4 : 3 frame as wide as the output, or as high, whichever fits.
  const int64_t width = outputWidth, height = outputHeight;
  FrameSize size{outputWidth, outputHeight};
  if (width * kDisplayHeight <= height * kDisplayWidth)
    size.height = std::max(1, static_cast<int>((width * kDisplayHeight + kDisplayWidth / 2) / kDisplayWidth));
  else
    size.width = std::min(
        outputWidth,
        std::max(1, static_cast<int>((height * kDisplayWidth + kDisplayHeight / 2) / kDisplayHeight)));
  // Centred on whole pixels, so that the page puts each frame pixel on one
  // of the screen's: a pixel more where the margins would differ by one.
  if (!size.whole()) {
    if ((outputWidth - size.width) % 2 != 0) ++size.width;
    if ((outputHeight - size.height) % 2 != 0) ++size.height;
  }
  return size;
}

namespace {

// A row of `count` source pixels, each `kSpan` frame pixels wide (the
// common case, where the frame is a whole number of times as wide).
template <int kSpan>
void RepeatPixels(const uint8_t* in, int count, const uint32_t* palette, uint32_t* out) {
  for (int x = 0; x < count; ++x, out += kSpan) {
    const uint32_t colour = palette[in[x]];
    for (int n = 0; n < kSpan; ++n) out[n] = colour;
  }
}

}  // namespace

void ScaleToFrame(const Picture& source, int scale, uint32_t* pixels, int pitch) {
  const int width = kDisplayWidth * scale, height = kDisplayHeight * scale;
  uint32_t palette[256];
  for (int i = 0; i < 256; ++i) palette[i] = VgaArgb(i);
  // How many frame pixels each source pixel of a row covers.
  std::vector<int> spans(static_cast<size_t>(source.width), 0);
  for (int x = 0; x < width; ++x)
    ++spans[static_cast<size_t>(static_cast<int64_t>(x) * source.width / width)];
  int previous = -1;
  for (int y = 0; y < height; ++y) {
    uint32_t* out = pixels + static_cast<size_t>(y) * pitch;
    const int sourceY = static_cast<int>(static_cast<int64_t>(y) * source.height / height);
    if (sourceY == previous) {
      std::memcpy(out, out - pitch, static_cast<size_t>(width) * sizeof(uint32_t));
      continue;
    }
    previous = sourceY;
    const uint8_t* in = &source.pixels[static_cast<size_t>(sourceY) * source.width];
    switch (width == source.width * spans[0] ? spans[0] : 0) {
      case 1:
        RepeatPixels<1>(in, source.width, palette, out);
        break;
      case 2:
        RepeatPixels<2>(in, source.width, palette, out);
        break;
      case 3:
        RepeatPixels<3>(in, source.width, palette, out);
        break;
      case 4:
        RepeatPixels<4>(in, source.width, palette, out);
        break;
      default:
        for (int x = 0; x < source.width; ++x) {
          const uint32_t colour = palette[in[x]];
          for (int n = spans[static_cast<size_t>(x)]; n > 0; --n) *out++ = colour;
        }
    }
  }
}

namespace {

// One frame pixel's share of the source along one axis: the source pixels
// taps[start, end) with their weights, which sum to kWeightOne.
constexpr uint32_t kWeightOne = 256;
struct Tap {
  int source;
  uint32_t weight;
};
struct Taps {
  std::vector<Tap> taps;
  std::vector<size_t> start;  // of each frame pixel, and the end
};

// The frame's `length` pixels over a source of `sourceLength` drawn at
// `rendered` pixels (the whole scale above): frame pixel d covers rendered
// pixels [d r, (d + 1) r) with r = rendered / length, and rendered pixel p
// shows source pixel p sourceLength / rendered.
Taps AreaTaps(int sourceLength, int rendered, int length) {
  Taps out;
  out.start.reserve(static_cast<size_t>(length) + 1);
  for (int d = 0; d < length; ++d) {
    out.start.push_back(out.taps.size());
    // In units of 1 / length of a rendered pixel.
    const int64_t begin = static_cast<int64_t>(d) * rendered, end = begin + rendered;
    const size_t first = out.taps.size();
    for (int64_t p = begin / length; p * length < end; ++p) {
      const int64_t overlap = std::min(end, (p + 1) * length) - std::max(begin, p * length);
      if (overlap <= 0) continue;
      const int source = static_cast<int>(p * sourceLength / rendered);
      const uint32_t weight = static_cast<uint32_t>(overlap);  // of `rendered` in all
      if (out.taps.size() > first && out.taps.back().source == source)
        out.taps.back().weight += weight;
      else
        out.taps.push_back({source, weight});
    }
    // To kWeightOne in all, the rounding's rest on the heaviest tap.
    uint32_t sum = 0;
    size_t heaviest = first;
    for (size_t i = first; i < out.taps.size(); ++i) {
      if (out.taps[i].weight > out.taps[heaviest].weight) heaviest = i;
      out.taps[i].weight = static_cast<uint32_t>(
          (static_cast<uint64_t>(out.taps[i].weight) * kWeightOne + static_cast<uint64_t>(rendered) / 2) /
          static_cast<uint64_t>(rendered));
      sum += out.taps[i].weight;
    }
    out.taps[heaviest].weight += kWeightOne - sum;
  }
  out.start.push_back(out.taps.size());
  return out;
}

}  // namespace

void FitToFrame(const Picture& source, FrameSize size, uint32_t* pixels, int pitch) {
  const int scale = size.wholeScaleAbove();
  if (size.whole()) {
    ScaleToFrame(source, scale, pixels, pitch);
    return;
  }
  const Taps across = AreaTaps(source.width, kDisplayWidth * scale, size.width);
  const Taps down = AreaTaps(source.height, kDisplayHeight * scale, size.height);
  uint32_t palette[256];
  for (int i = 0; i < 256; ++i) palette[i] = VgaArgb(i);
  // Each source row averaged across first: red, green, blue times kWeightOne.
  thread_local std::vector<uint16_t> rows;
  rows.resize(static_cast<size_t>(source.height) * size.width * 3);
  for (int y = 0; y < source.height; ++y) {
    const uint8_t* in = &source.pixels[static_cast<size_t>(y) * source.width];
    uint16_t* out = &rows[static_cast<size_t>(y) * size.width * 3];
    for (int x = 0; x < size.width; ++x) {
      uint32_t r = 0, g = 0, b = 0;
      for (size_t t = across.start[x]; t < across.start[x + 1]; ++t) {
        const uint32_t colour = palette[in[across.taps[t].source]], w = across.taps[t].weight;
        r += (colour >> 16 & 0xFF) * w;
        g += (colour >> 8 & 0xFF) * w;
        b += (colour & 0xFF) * w;
      }
      out[x * 3] = static_cast<uint16_t>(r);
      out[x * 3 + 1] = static_cast<uint16_t>(g);
      out[x * 3 + 2] = static_cast<uint16_t>(b);
    }
  }
  // Then the rows averaged down.
  thread_local std::vector<uint32_t> sums;
  sums.resize(static_cast<size_t>(size.width) * 3);
  for (int y = 0; y < size.height; ++y) {
    std::fill(sums.begin(), sums.end(), kWeightOne * kWeightOne / 2);
    for (size_t t = down.start[y]; t < down.start[y + 1]; ++t) {
      const uint16_t* in = &rows[static_cast<size_t>(down.taps[t].source) * size.width * 3];
      const uint32_t w = down.taps[t].weight;
      for (size_t i = 0; i < sums.size(); ++i) sums[i] += in[i] * w;
    }
    uint32_t* out = pixels + static_cast<size_t>(y) * pitch;
    for (int x = 0; x < size.width; ++x)
      out[x] =
          0xFF000000u | (sums[x * 3] >> 16) << 16 | (sums[x * 3 + 1] >> 16) << 8 | (sums[x * 3 + 2] >> 16);
  }
}

}  // namespace zyrak
