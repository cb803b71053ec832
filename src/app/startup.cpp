// Start-up, the title screen and the choice of language.
#include <unistd.h>

#include <cstring>
#include <new>
#include <variant>

#include "app/main_menu.h"
#include "app/run.h"
#include "platform/utf8.h"
#include "shell/heading.h"
#include "shell/menu.h"

namespace zyrak {
namespace {

constexpr int kTitleScreenMilliseconds = 2000;
constexpr MenuBox kLanguageMenuBox{.left = 25, .top = 10, .right = 55};

// The title comes in two stages on one blue screen: the first two texts are written before the
// delay, the rest after it and without another clear, so the first two stay.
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
  // Only 1, the first item, means Danish; every other result counts as English, so the language is
  // set whatever the menu returns.
  const uint8_t choice = RunMenu(console, kLanguageMenuBox, 2, selection, list);
  return choice == 1 ? Language::Danish : Language::English;
}

// Sets the colours before it clears, so that whatever is printed afterwards is light grey on
// black, and undoes the HideCursor of RunOnProgram. It also serves the memory refusal, which
// writes a line after it and therefore has to flush again.
void EndOfRun(Console& console) {
  console.TextBackground(Black);
  console.TextColor(LightGray);
  console.ClrScr();
  console.ShowCursor();
  console.Flush();
}

}  // namespace

// Free pages times page size, both turned into size_t before the multiplication so that it cannot
// overflow a signed long. With pages of 4096 bytes, 15 free pages give 61440 and fail the start-up
// check, while 16 give 65536 and pass. The fallback value passes too, as the check refuses only
// what is below kRequiredMemory.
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
  // The state is prepared before any screen appears, and the language is chosen before
  // RunMainMenu, which shows its menu in program.language.
  PrepareProgramState(program);
  console.HideCursor();
  TitleScreen(console);
  program.language = ChooseLanguage(console);
  RunMainMenu(program);
  EndOfRun(console);
}

namespace {

struct StoreFileRefusalTexts {
  std::string_view inUse, notAFile, cannotFollowLink, cannotCreate, cannotRead, cannotLock, noMemory;
};

constexpr StoreFileRefusalTexts kStoreFileRefusalTexts[2] = {
    {.inUse = "in use by another program (it is locked)",
     .notAFile = "not a regular file",
     .cannotFollowLink = "cannot follow the link",
     .cannotCreate = "cannot create",
     .cannotRead = "cannot read",
     .cannotLock = "cannot lock",
     .noMemory = "not enough memory to read it"},
    {.inUse = "i brug af et andet program (den er låst)",
     .notAFile = "ikke en almindelig fil",
     .cannotFollowLink = "kan ikke følge linket",
     .cannotCreate = "kan ikke oprettes",
     .cannotRead = "kan ikke læses",
     .cannotLock = "kan ikke låses",
     .noMemory = "ikke nok hukommelse til at læse den"},
};

// Picks the text for the failure's kind; a kind not named in the chain reads as "cannot read". The
// system's own words follow when there is an error number, so CannotCreate with EACCES gives
// "cannot create: Permission denied". NoMemory leaves them out, since its text already says it
// all.
std::string WhyNotOpened(const OpenFailure& failure, const StoreFileRefusalTexts& t, Language language) {
  using Kind = OpenFailure::Kind;
  std::string why(failure.kind == Kind::InUse              ? t.inUse
                  : failure.kind == Kind::TooLarge         ? MatrixFileTooLarge(language)
                  : failure.kind == Kind::NotAFile         ? t.notAFile
                  : failure.kind == Kind::CannotFollowLink ? t.cannotFollowLink
                  : failure.kind == Kind::CannotCreate     ? t.cannotCreate
                  : failure.kind == Kind::CannotLock       ? t.cannotLock
                  : failure.kind == Kind::NoMemory         ? t.noMemory
                                                           : t.cannotRead);
  if (failure.error != 0 && failure.kind != Kind::NoMemory)
    why.append(": ").append(std::strerror(failure.error));
  return why;
}

}  // namespace

std::optional<int> OpenStoreFile(const std::string& path, StoreFile& matrices, std::ostream& err,
                                 Language language) {
  constexpr int kRefused = 2;
  const StoreFileRefusalTexts& t = kStoreFileRefusalTexts[language == Language::English ? 0 : 1];
  // Made before the try block because the bad_alloc handler prints it too. It is for messages
  // only; the file is opened by `path` itself.
  const std::string shown = VisibleText(path);
  try {
    std::variant<OpenedFile, OpenFailure> opened = OpenKeptFile(path, kMatrixFileLimit);
    if (const auto* failure = std::get_if<OpenFailure>(&opened)) {
      err << "zyrak: " << shown << ": " << WhyNotOpened(*failure, t, language) << "\n";
      return kRefused;
    }
    OpenedFile& file = std::get<OpenedFile>(opened);
    std::variant<MatrixDocument, std::vector<MatrixFileError>> read = ReadMatrixFile(file.contents, language);
    if (const auto* mistakes = std::get_if<std::vector<MatrixFileError>>(&read)) {
      for (const MatrixFileError& error : *mistakes)
        err << "zyrak: " << shown << ":" << error.line << ":" << error.column << ": " << error.what << "\n";
      return kRefused;
    }
    // Reached only when the file has been both opened and read without mistakes, so a refusal
    // leaves the caller's `matrices` as it was.
    matrices.file = std::move(file.file);
    matrices.document = std::move(std::get<MatrixDocument>(read));
  } catch (const std::bad_alloc&) {
    err << "zyrak: " << shown << ": " << t.noMemory << "\n";
    return kRefused;
  }
  return std::nullopt;
}

void RunOnBackend(Backend& backend, StoreFile& matrices) {
  Program program(backend);
  // The file and its document move into the Program's own state before RunOnProgram starts, so
  // they are in place when the subsystems are prepared. The caller's `matrices` is left moved-from
  // and must not be used as the store afterwards.
  StoreFile& link = program.State<StoreFile>();
  link.file = std::move(matrices.file);
  link.document = std::move(matrices.document);
  RunOnProgram(program, AvailableMemory());
}

}  // namespace zyrak
