/*
 * Builds a Program on the given back-end; the terminal entry returns 0.
 */
#include "app/run.h"

#include "shell/program.h"

namespace zyrak {

void RunProgram(Backend& backend) {
  Program program(backend);
  (void)program;
}

int RunOnTerminal() { return 0; }

}  // namespace zyrak
