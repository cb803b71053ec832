// Pictures as sixel graphics with the 16 colours of the palette in 16 colour
// registers: exact where a general encoder picks its own palette and loses
// the colour of a one-pixel line, and within what a VT340 has.
#pragma once

#include <string>

#include "platform/backend.h"

namespace zyrak {

// Appends the whole sixel image (DCS ... ST) of `picture`, one terminal pixel
// per picture pixel, every pixel drawn.
void AppendSixelPicture(const Picture& picture, std::string& out);

}  // namespace zyrak
