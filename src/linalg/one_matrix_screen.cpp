/*
 * Repeats passes over one stored matrix, with the caller's work deciding how each goes on. Work
 * that answers ShowResult must have filled the ResultSlot first, because the display reads that
 * slot.
 */
#include "linalg/one_matrix_screen.h"

#include "input/help_topics.h"
#include "input/prompts.h"
#include "linalg/matrix_display.h"
#include "linalg/matrix_store.h"
#include "linalg/slot_dialogs.h"
#include "linalg/slot_list.h"

namespace zyrak {

void ShowResultAndOfferSave(Program& program, const std::string& title) {
  program.console.HideCursor();
  MatrixDisplay(program, kResultSlot, title);
  SaveResultDialog(program);
}

void RunOneMatrixScreen(Program& program, const OneMatrixTexts& texts, int topic,
                        const std::function<PassEnd(int slot)>& work) {
  // Stands outside the loop so that one scope spans all passes and ends on either return.
  const HelpTopicScope help(program, topic);
  Console& console = program.console;
  for (;;) {
    MatrixScreenFrame(program, texts.title, {texts.intro}, SlotListKind::Occupied);
    console.TextColor(LightGray);
    console.Write(texts.slotPrompt);
    const int slot = ReadStoredSlot(program, true);
    if (slot == 0) return;

    switch (work(slot)) {
      case PassEnd::ShowResult:
        // Slot 2 with "Core of " before it and nothing after gives "Core of B".
        ShowResultAndOfferSave(
            program, std::string(texts.resultBefore) + SlotLetter(slot) + std::string(texts.resultAfter));
        break;
      case PassEnd::Written:
        break;
      case PassEnd::Again:
        // Acts on the for loop and so skips the prompt below, whereas break only leaves the
        // switch.
        continue;
    }
    if (!AfterResultPrompt(program, PromptVariant::Submenu)) return;
  }
}

}  // namespace zyrak
