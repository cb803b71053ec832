// The flow of a screen that works on one stored matrix: the frame with the
// slot list, the slot prompt, the work, the result in MatrixDisplay with the
// offer to save it, and the after-result prompt. A new matrix screen gives
// its texts and its work; src/linalg/inverse_screen.cpp is the example.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "shell/program.h"

namespace zyrak {

// A screen's texts in one language; what a screen does not use stays empty.
struct OneMatrixTexts {
  std::string_view title;
  std::string_view intro = {};  // empty: no intro line
  std::string_view slotPrompt;
  // Around the slot letter in the result's title.
  std::string_view resultBefore = {}, resultAfter = {};
};

// How a pass goes on once the work is done.
enum class PassEnd {
  ShowResult,  // the ResultSlot holds the result: shown, and may be saved
  Written,     // the work wrote its outcome (a value or why there is none)
  Again,       // a new pass starts at once, without the after-result prompt
};

// Hides the cursor, shows the ResultSlot under `title` and asks whether to
// save it.
void ShowResultAndOfferSave(Program& program, const std::string& title);

// Runs passes until the user leaves: each draws the frame (intro, occupied
// slots), writes the slot prompt and reads a stored letter ("0" leaves), then
// calls `work` with the chosen slot and goes on as it answers. The submenu's
// after-result prompt ends every pass but an Again one. F1 shows `topic`
// throughout.
void RunOneMatrixScreen(Program& program, const OneMatrixTexts& texts, int topic,
                        const std::function<PassEnd(int slot)>& work);

}  // namespace zyrak
