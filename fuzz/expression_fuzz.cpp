// Feeds arbitrary text to the calculator's evaluator, once as it comes and
// once as the editor would let it be typed (expression characters only, at
// most 66, commas turned into points). Every answer must be a finite value
// or an error at a place inside the text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "input/expression.h"
#include "input/number_parse.h"

namespace {

void Check(std::string_view text) {
  const zyrak::ExpressionResult result = zyrak::EvaluateExpression(text);
  if (result.error) {
    const int kind = static_cast<int>(result.error->kind);
    if (kind < 1 || kind > 5) std::abort();
    if (result.error->position < 0 || static_cast<size_t>(result.error->position) > text.size()) std::abort();
  } else if (!std::isfinite(result.value)) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view raw(reinterpret_cast<const char*>(data), size);
  Check(raw);

  std::string typed;
  for (const char c : raw) {
    if (typed.size() == zyrak::kMaxExpressionLength) break;
    if (zyrak::IsExpressionCharacter(static_cast<uint8_t>(c))) typed += c;
  }
  Check(zyrak::CommaToPoint(typed));
  return 0;
}
