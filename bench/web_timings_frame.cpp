// A 320 x 200 picture drawn into the frame at scale 2, as the web page
// draws each picture before it hands the pixels to the canvas.
#include <cstdint>
#include <vector>

#include "platform/pixels/frame_renderer.h"

namespace zyrak {

void DrawPictureFrame() {
  static Picture picture = [] {
    Picture p(320, 200);
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x) p.at(x, y) = static_cast<uint8_t>((x ^ y) & 15);
    return p;
  }();
  static std::vector<uint32_t> frame(static_cast<size_t>(kDisplayWidth * 2) * kDisplayHeight * 2);
  static std::vector<uint8_t> rgba(frame.size() * 4);
  ScaleToFrame(picture, 2, frame.data(), kDisplayWidth * 2);
  for (size_t i = 0; i < frame.size(); ++i) {
    rgba[i * 4] = static_cast<uint8_t>(frame[i] >> 16);
    rgba[i * 4 + 1] = static_cast<uint8_t>(frame[i] >> 8);
    rgba[i * 4 + 2] = static_cast<uint8_t>(frame[i]);
    rgba[i * 4 + 3] = 0xFF;
  }
}

}  // namespace zyrak
