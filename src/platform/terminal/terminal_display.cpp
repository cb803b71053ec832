#include "platform/terminal/terminal_display.h"

#include <sys/ioctl.h>

namespace zyrak {

TerminalDisplay::TerminalDisplay(TerminalSession& session, const TerminalCapabilities& capabilities,
                                 bool noColour)
    : session_(session),
      capabilities_(capabilities),
      noColour_(noColour),
      painter_(capabilities.colourDepth, noColour),
      pictures_(std::make_unique<PictureOutput>(capabilities.pictures, capabilities.colourDepth)) {
  if (capabilities.sixelDisplayMode) pictures_->SetSixelDisplayModeAfter(*capabilities.sixelDisplayMode);
  painter_.SetFontMap(capabilities.consoleFont);
  pictures_->SetFontMap(capabilities.consoleFont);
}

void TerminalDisplay::Keep(const TextScreen& screen) {
  latest_ = screen;
  haveScreen_ = true;
}

void TerminalDisplay::Paint() {
  if (tooSmall_ || !haveScreen_ || picture_) return;
  frame_.clear();
  painter_.Paint(latest_, frame_);
  if (!frame_.empty()) session_.Write(frame_);
}

bool TerminalDisplay::KeepPicture(const Picture& picture, const std::optional<PictureText>& text) {
  // The same picture again (the viewer shows each one twice) costs nothing.
  if (!text && pictureSent_ && !pictureText_ && picture_->width == picture.width &&
      picture_->height == picture.height && picture_->pixels == picture.pixels)
    return false;
  picture_ = picture;
  pictureText_ = text;
  return true;
}

void TerminalDisplay::PaintPicture() {
  if (!picture_) return;
  frame_.clear();
  // Where the terminal holds its screen while synchronized output is on, it
  // shows each frame only once it is whole.
  if (capabilities_.synchronizedOutput) frame_ += "\x1b[?2026h";
  pictures_->Append(*picture_, Geometry(), pictureText_, frame_);
  if (capabilities_.synchronizedOutput) frame_ += "\x1b[?2026l";
  session_.SetRestore(pictures_->RestoreWhileShown());
  session_.Write(frame_);
  pictureSent_ = true;
}

void TerminalDisplay::LeavePicture() {
  if (!picture_) return;
  picture_.reset();
  pictureText_.reset();
  pictureSent_ = false;
  frame_.clear();
  pictures_->AppendLeave(frame_);
  session_.SetRestore({});
  session_.Write(frame_);
}

void TerminalDisplay::Fit() {
  size_ = session_.Size();
  if (size_.columns <= 0 || size_.rows <= 0)
    size_ = {kScreenColumns, kScreenRows};  // it does not say: assume it fits
  tooSmall_ = size_.columns < kScreenColumns || size_.rows < kScreenRows;
}

void TerminalDisplay::Draw() {
  painter_.Invalidate();
  pictures_->Invalidate();
  if (picture_) {
    PaintPicture();  // the text screen is drawn when the picture is left
    return;
  }
  if (tooSmall_) {
    session_.Write(TooSmallNotice(size_.columns, size_.rows));
    return;
  }
  painter_.SetOrigin((size_.columns - kScreenColumns) / 2, (size_.rows - kScreenRows) / 2);
  Paint();
}

bool TerminalDisplay::Follow(const TerminalCapabilities& capabilities) {
  const bool newColours = capabilities.colourDepth != capabilities_.colourDepth;
  const bool newPictures = newColours || capabilities.pictures != pictures_->mode();
  capabilities_ = capabilities;
  if (newPictures) {
    if (picture_) {
      frame_.clear();
      pictures_->AppendLeave(frame_);
      session_.Write(frame_);
    }
    pictures_ = std::make_unique<PictureOutput>(capabilities.pictures, capabilities.colourDepth);
  }
  pictures_->SetFontMap(capabilities.consoleFont);
  if (capabilities.sixelDisplayMode) pictures_->SetSixelDisplayModeAfter(*capabilities.sixelDisplayMode);
  // The text screen is drawn anew only for other colours; a picture for
  // another kind of picture as well.
  if (newColours) {
    painter_ = ScreenPainter(capabilities.colourDepth, noColour_);
    painter_.SetFontMap(capabilities.consoleFont);
  }
  return newColours || (newPictures && picture_);
}

TerminalGeometry TerminalDisplay::Geometry() const {
  TerminalGeometry geometry;
  const TerminalSize size = session_.Size();
  if (size.columns > 0 && size.rows > 0) {
    geometry.columns = size.columns;
    geometry.rows = size.rows;
  }
  // The pixels of a cell: the terminal's own count where it keeps one,
  // else its answer at start-up, else the usual 8 x 16; a size no real
  // terminal has counts as not told.
  winsize pixels{};
  if (ioctl(session_.inFd(), TIOCGWINSZ, &pixels) == 0 && pixels.ws_col > 0 && pixels.ws_row > 0 &&
      PlausibleCell(pixels.ws_xpixel / pixels.ws_col, pixels.ws_ypixel / pixels.ws_row)) {
    geometry.cellWidth = pixels.ws_xpixel / pixels.ws_col;
    geometry.cellHeight = pixels.ws_ypixel / pixels.ws_row;
  } else if (capabilities_.cellWidth > 0) {
    geometry.cellWidth = capabilities_.cellWidth;
    geometry.cellHeight = capabilities_.cellHeight;
  }
  if (capabilities_.sixelMaxWidth > 0 && capabilities_.sixelMaxHeight > 0) {
    geometry.sixelMaxWidth = capabilities_.sixelMaxWidth;
    geometry.sixelMaxHeight = capabilities_.sixelMaxHeight;
  }
  return geometry;
}

}  // namespace zyrak
