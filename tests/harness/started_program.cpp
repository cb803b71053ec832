#include "started_program.h"

#include "app/run.h"
#include "input/help_file.h"
#include "screen_checks.h"

namespace zyrak::test {

// Memory enough for the start-up check.
constexpr size_t kPlenty = 1 << 30;

StartedProgram::StartedProgram(Language language)
    : ScreenTest([](Program& p) {
        p.State<HelpState>().path = ShippedHelpFile();
        RunOnProgram(p, kPlenty);
      }) {
  keys(LanguageChoice(language));
}

}  // namespace zyrak::test
