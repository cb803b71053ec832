#include "input/prompts.h"

#include <cctype>
#include <string>
#include <string_view>

#include "input/key_reading.h"
#include "platform/cp865.h"
#include "shell/graphics_surface.h"

namespace zyrak {
namespace {

constexpr int kMainMenuTopic = 2;
constexpr int kSubmenuTopic = 3;
constexpr int kGraphicTopic = 4;

struct AfterResultTexts {
  int column;
  std::string_view line1, line2;
  char stay, leave;
};

// [variant][language]: {English, Danish}.
constexpr AfterResultTexts kAfterResultTexts[2][2] = {
    {{26, "Do you want to stay (H)ere  ", "or return to the (M)ain menu", 'H', 'M'},
     {27, "Vil du (B)live her eller", "gå til (H)ovedmenu      ", 'B', 'H'}},
    {{27, "Do you want to stay (H)ere", "or return to the (S)ubmenu", 'H', 'S'},
     {27, "Vil du (B)live her eller", "gå til (U)ndermenu      ", 'B', 'U'}},
};

struct GraphicTexts {
  std::string_view question;
  char yes, no;
};

constexpr GraphicTexts kGraphicTexts[2] = {{"Graphic (Y/N)?", 'Y', 'N'}, {"Grafik (J/N)?", 'J', 'N'}};

constexpr std::string_view kPressAKeyTexts[2] = {"Press a key!", "Tryk en tast!"};

uint8_t UpperKey(Program& program, int topic) {
  const uint8_t key = ReadKeyWithHotKeys(program, topic);
  return key < 128 ? static_cast<uint8_t>(std::toupper(key)) : key;
}

}  // namespace

void PressAKey(Program& program) {
  GraphicsSurface& surface = program.State<GraphicsSurface>();
  surface.SetColor(LightBlue);
  const std::string_view text = TextsFor(program, kPressAKeyTexts);
  surface.OutTextXY(274, 470, text);
  program.console.backend().ShowPictureWithText(surface.picture(), {274, 470, LightBlue, std::string(text)});
  program.console.ReadKeyWhole();
}

bool AfterResultPrompt(Program& program, PromptVariant variant) {
  const bool submenu = variant == PromptVariant::Submenu;
  const AfterResultTexts& t = TextsFor(program, kAfterResultTexts[submenu ? 1 : 0]);
  Console& console = program.console;
  const int length = static_cast<int>(Utf8ToCp865(t.line1).size());
  const int x = t.column;

  console.HideCursor();
  console.TextColor(Yellow);
  console.TextBackground(Cyan);
  console.GotoXY(x, 22);
  console.Write(t.line1);
  console.GotoXY(x, 23);
  console.Write(t.line2);
  console.TextBackground(Black);
  console.GotoXY(x + 2, 24);
  for (int i = 0; i < length; ++i) console.WriteChar(' ');
  console.GotoXY(x + length, 23);
  console.Write("  ");

  const int topic = submenu ? kSubmenuTopic : kMainMenuTopic;
  for (;;) {
    const uint8_t key = UpperKey(program, topic);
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
  const int length = static_cast<int>(t.question.size());

  console.HideCursor();
  console.TextColor(Yellow);
  console.TextBackground(Cyan);
  console.GotoXY(34, 23);
  console.Write(t.question);
  console.TextColor(Black);
  console.TextBackground(Blue);
  console.GotoXY(35, 24);
  for (int i = 0; i < length; ++i) console.WriteChar(223);  // ▀
  console.GotoXY(34 + length, 23);
  console.WriteChar(220);  // ▄

  for (;;) {
    const uint8_t key = UpperKey(program, kGraphicTopic);
    if (key == t.yes) return true;
    if (key == t.no) return false;
  }
}

}  // namespace zyrak
