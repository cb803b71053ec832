// What the terminal shows: the console's 80 x 25 screen centred in it (a
// notice asks for more room while the terminal is smaller), or a picture
// filling it, in the colours and the kind of picture the terminal's
// capabilities allow.
#pragma once

#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/terminal/picture_output.h"
#include "platform/terminal/screen_painter.h"
#include "platform/terminal/terminal_capabilities.h"
#include "platform/terminal/terminal_session.h"

namespace zyrak {

class TerminalDisplay {
 public:
  // `noColour` paints the text screen without colour.
  TerminalDisplay(TerminalSession& session, const TerminalCapabilities& capabilities, bool noColour);
  TerminalDisplay(const TerminalDisplay&) = delete;
  TerminalDisplay& operator=(const TerminalDisplay&) = delete;

  // The screen to show; Paint draws what changed of it.
  void Keep(const TextScreen& screen);
  void Paint();
  // The picture to show until LeavePicture, with text where it has some;
  // PaintPicture draws it. False when it is the picture on show already.
  bool KeepPicture(const Picture& picture, const std::optional<PictureText>& text);
  void PaintPicture();
  void LeavePicture();
  bool showingPicture() const { return picture_.has_value(); }

  // Fits the screen into the terminal's current size; Draw then draws it
  // whole.
  void Fit();
  void Draw();
  bool tooSmall() const { return tooSmall_; }
  // The notice stands in place of the text screen (a picture is scaled to
  // fit, so it is never hidden).
  bool hidden() const { return tooSmall_ && !picture_; }

  // Follows what the terminal can do: its colours, its kind of picture, its
  // sixel display mode. True when it was drawn anew for them.
  bool Follow(const TerminalCapabilities& capabilities);
  // What the terminal can do, as last followed (synchronizedOutput among it).
  const TerminalCapabilities& capabilities() const { return capabilities_; }
  PictureMode pictureMode() const { return pictures_->mode(); }
  ColourDepth colourDepth() const { return capabilities_.colourDepth; }

 private:
  TerminalGeometry Geometry() const;

  TerminalSession& session_;
  TerminalCapabilities capabilities_;
  bool noColour_;
  ScreenPainter painter_;
  std::unique_ptr<PictureOutput> pictures_;
  std::optional<Picture> picture_;  // while one is shown
  std::optional<PictureText> pictureText_;
  bool pictureSent_ = false;  // picture_ is on the screen as it stands
  TextScreen latest_;
  bool haveScreen_ = false;
  bool tooSmall_ = false;
  TerminalSize size_;
  std::string frame_;
};

}  // namespace zyrak
