/*
 * Draws short questions on the screen and waits for the answering key. The two text-mode prompts
 * write yellow on cyan near the bottom, add a shadow, set a help topic and then loop on
 * ReadUpperKey until a letter from the current language's text table arrives; other keys leave the
 * loop running. The graphics prompt draws into the picture instead and accepts whichever key
 * comes.
 */
#include "input/prompts.h"

#include <cctype>
#include <string>
#include <string_view>

#include "input/help_topics.h"
#include "input/key_reading.h"
#include "platform/cp865.h"
#include "shell/box.h"
#include "shell/graphics_surface.h"

namespace zyrak {
namespace {

// The letters depend on language and menu: H stays in English but leaves for the main menu in
// Danish. Both lines must fill the same number of cells, hence the trailing blanks, because the
// box is measured from line1 alone.
struct AfterResultTexts {
  int column;
  std::string_view line1, line2;
  char stay, leave;
};

// [variant][language]: {English, Danish}.
constexpr AfterResultTexts kAfterResultTexts[2][2] = {
    {
        {.column = 26,
         .line1 = "Do you want to stay (H)ere  ",
         .line2 = "or return to the (M)ain menu",
         .stay = 'H',
         .leave = 'M'},
        {.column = 27,
         .line1 = "Vil du (B)live her eller",
         .line2 = "gå til (H)ovedmenu      ",
         .stay = 'B',
         .leave = 'H'},
    },
    {
        {.column = 27,
         .line1 = "Do you want to stay (H)ere",
         .line2 = "or return to the (S)ubmenu",
         .stay = 'H',
         .leave = 'S'},
        {.column = 27,
         .line1 = "Vil du (B)live her eller",
         .line2 = "gå til (U)ndermenu      ",
         .stay = 'B',
         .leave = 'U'},
    },
};

struct GraphicTexts {
  std::string_view question;
  char yes, no;
};

constexpr GraphicTexts kGraphicTexts[2] = {
    {.question = "Graphic (Y/N)?", .yes = 'Y', .no = 'N'},
    {.question = "Grafik (J/N)?", .yes = 'J', .no = 'N'},
};

constexpr std::string_view kPressAKeyTexts[2] = {"Press a key!", "Tryk en tast!"};

}  // namespace

void PressAKey(Program& program) {
  GraphicsSurface& surface = program.State<GraphicsSurface>();
  surface.SetColor(LightBlue);
  const std::string_view text = TextsFor(program, kPressAKeyTexts);
  surface.OutTextXY(274, 470, text);
  // Position, colour and text repeat what was just drawn into the picture, so a change to one call
  // belongs in both.
  program.console.backend().ShowPictureWithText(surface.picture(), {274, 470, LightBlue, std::string(text)});
  program.console.ReadKeyWhole();
}

bool AfterResultPrompt(Program& program, PromptVariant variant) {
  const bool submenu = variant == PromptVariant::Submenu;
  const AfterResultTexts& t = TextsFor(program, kAfterResultTexts[submenu ? 1 : 0]);
  Console& console = program.console;
  // Measured after conversion, since a UTF-8 letter such as å takes two bytes but one cell. The
  // English main menu line gives 28, so its box spans columns 26 to 53.
  const int length = static_cast<int>(Utf8ToCp865(t.line1).size());
  const int x = t.column;

  console.HideCursor();
  console.TextColor(Yellow);
  console.TextBackground(Cyan);
  console.GotoXY(x, 22);
  console.Write(t.line1);
  console.GotoXY(x, 23);
  console.Write(t.line2);
  DropShadow(console, {x, 22, x + length - 1, 23});

  const HelpTopicScope help(program, submenu ? topic::kAfterResultSubmenu : topic::kAfterResultMainMenu);
  for (;;) {
    const uint8_t key = ReadUpperKey(program);
    if (key == t.stay) {
      console.TextColor(Black);
      console.ShowCursor();
      return true;
    }
    if (key == t.leave) return false;
  }
}

bool GraphicPrompt(Program& program) {
  const GraphicTexts& t = TextsFor(program, kGraphicTexts);
  Console& console = program.console;
  // Bytes equal cells here only while the questions stay plain ASCII; the English one has 14 and
  // ends at column 47.
  const int length = static_cast<int>(t.question.size());

  console.HideCursor();
  console.TextColor(Yellow);
  console.TextBackground(Cyan);
  console.GotoXY(34, 23);
  console.Write(t.question);
  HalfBlockShadow(console, {34, 23, 33 + length, 23}, Blue);

  const HelpTopicScope help(program, topic::kGraphicPrompt);
  for (;;) {
    const uint8_t key = ReadUpperKey(program);
    if (key == t.yes) return true;
    if (key == t.no) return false;
  }
}

}  // namespace zyrak
