// What the F2 calculator keeps for the whole run.
#pragma once

#include <string>

#include "shell/program.h"

namespace zyrak {

struct CalculatorState : ProgramState {
  // The last expression evaluated without error (at most 66 characters),
  // recalled with Up; empty at start-up.
  std::string lastExpression;
};

}  // namespace zyrak
