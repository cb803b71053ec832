// Start-up, the title screen and the choice of language.
#include <unistd.h>

#include <variant>

#include "app/main_menu.h"
#include "app/run.h"
#include "shell/heading.h"
#include "shell/menu.h"

namespace zyrak {
namespace {

constexpr int kTitleScreenMilliseconds = 2000;
constexpr MenuBox kLanguageMenuBox{.left = 25, .top = 10, .right = 55};

void TitleScreen(Console& console) {
  console.TextBackground(Blue);
  console.ClrScr();
  console.GotoXY(37, 11);
  console.TextColor(White);
  console.Write("TOVREL");
  console.GotoXY(36, 13);
  console.TextColor(Green);
  console.Write("Presents");
  console.Delay(kTitleScreenMilliseconds);
  CentredLine(console, LightGreen, 5, "Zyrak V4.1");
  console.GotoXY(33, 19);
  console.TextColor(Green);
  console.Write("Programmed by:");
  console.TextColor(White);
  console.GotoXY(34, 21);
  console.Write("The Zyrak team");
  console.GotoXY(32, 22);
  console.Write("for today's terminals");
}

Language ChooseLanguage(Console& console) {
  MenuList list = StandardMenuList("CHOICE OF LANGUAGE:", "", "Your choice?");
  list.items[0] = "Dansk version";
  list.items[1] = "English version";
  int selection = 1;
  const uint8_t choice = RunMenu(console, kLanguageMenuBox, 2, selection, list);
  return choice == 1 ? Language::Danish : Language::English;
}

void EndOfRun(Console& console) {
  console.TextBackground(Black);
  console.TextColor(LightGray);
  console.ClrScr();
  console.ShowCursor();
  console.Flush();
}

}  // namespace

size_t AvailableMemory() {
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages < 0 || pageSize < 0) return kRequiredMemory;  // unknown: assume enough
  return static_cast<size_t>(pages) * static_cast<size_t>(pageSize);
}

void RunOnProgram(Program& program, size_t availableMemory) {
  Console& console = program.console;
  if (availableMemory < kRequiredMemory) {
    EndOfRun(console);
    console.WriteLine("Not enough memory available");
    console.Flush();
    return;
  }
  PrepareProgramState(program);
  console.HideCursor();
  TitleScreen(console);
  program.language = ChooseLanguage(console);
  RunMainMenu(program);
  EndOfRun(console);
}

std::optional<int> OpenStoreFile(const std::string& path, StoreFile& matrices, std::ostream& err) {
  constexpr int kRefused = 2;
  std::variant<OpenedFile, OpenFailure> opened = OpenKeptFile(path);
  if (const auto* failure = std::get_if<OpenFailure>(&opened)) {
    err << "zyrak: " << path << ": " << failure->reason
        << (failure->kind == OpenFailure::Kind::InUse ? " (it is locked)" : "") << "\n";
    return kRefused;
  }
  OpenedFile& file = std::get<OpenedFile>(opened);
  std::variant<MatrixDocument, std::vector<MatrixFileError>> read = ReadMatrixFile(file.contents);
  if (const auto* mistakes = std::get_if<std::vector<MatrixFileError>>(&read)) {
    for (const MatrixFileError& error : *mistakes)
      err << "zyrak: " << path << ":" << error.line << ":" << error.column << ": " << error.what << "\n";
    return kRefused;
  }
  matrices.file = std::move(file.file);
  matrices.document = std::move(std::get<MatrixDocument>(read));
  return std::nullopt;
}

void RunOnBackend(Backend& backend, StoreFile& matrices) {
  Program program(backend);
  StoreFile& link = program.State<StoreFile>();
  link.file = std::move(matrices.file);
  link.document = std::move(matrices.document);
  RunOnProgram(program, AvailableMemory());
}

}  // namespace zyrak
