// The matrix-file reader on any bytes. What it refuses names a line and a
// column inside the text; what it accepts is written back byte for byte, and
// a store changed with arbitrary doubles is written and read again to the
// bit.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>

#include "linalg/matrix_file.h"
#include "platform/utf8.h"

namespace {

using zyrak::Matrix;
using zyrak::MatrixDocument;
using zyrak::MatrixFileError;
using zyrak::MatrixStore;

bool SameStores(const MatrixStore& a, const MatrixStore& b) {
  for (int k = 1; k <= zyrak::kLetteredSlots; ++k) {
    if (a.occupied(k) != b.occupied(k)) return false;
    if (!a.occupied(k)) continue;
    if (!zyrak::SameBits(a.slot(k), b.slot(k))) return false;
  }
  return true;
}

// The document of a text that must be accepted.
MatrixDocument MustRead(std::string_view text) {
  auto read = zyrak::ReadMatrixFile(text);
  if (!std::holds_alternative<MatrixDocument>(read)) std::abort();
  return std::get<MatrixDocument>(std::move(read));
}

void CheckRefusal(std::string_view text, const MatrixFileError& error) {
  if (error.what.empty() || error.line < 1 || error.column < 1) std::abort();
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // The line is in the text, or the one after its last line end.
  size_t start = 0;
  for (int line = 1; line < error.line; ++line) {
    const size_t end = text.find('\n', start);
    if (end == std::string_view::npos) std::abort();
    start = end + 1;
  }
  const size_t end = text.find('\n', start);
  const std::string_view line = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
  if (static_cast<size_t>(error.column) > line.size() + 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto read = zyrak::ReadMatrixFile(text);
  if (const auto* error = std::get_if<MatrixFileError>(&read)) {
    CheckRefusal(text, *error);
    return 0;
  }
  const MatrixDocument& document = std::get<MatrixDocument>(read);
  MatrixStore store;
  zyrak::FillStore(document, store);

  // Unchanged, the file comes back as it was (an empty one with a heading).
  const std::string same = zyrak::WriteMatrixFile(document, store);
  const bool blank = text.empty() || text == "\xEF\xBB\xBF";
  if (!blank && same != text) std::abort();
  MatrixStore again;
  zyrak::FillStore(MustRead(same), again);
  if (!SameStores(store, again)) std::abort();

  // One slot changed to doubles made of the input's own bytes.
  const int slot = size == 0 ? 1 : data[0] % zyrak::kLetteredSlots + 1;
  Matrix& m = store.slot(slot);
  m.rows = static_cast<uint8_t>(size > 1 ? data[1] % zyrak::kMaxOrder + 1 : 1);
  m.columns = static_cast<uint8_t>(size > 2 ? data[2] % zyrak::kMaxOrder + 1 : 1);
  size_t at = 3;
  for (int j = 1; j <= m.columns; ++j)
    for (int i = 1; i <= m.rows; ++i) {
      double value = 0;
      if (at + sizeof value <= size) std::memcpy(&value, data + at, sizeof value);
      at += sizeof value;
      m.at(j, i) = std::isfinite(value) ? value : -0.0;
    }
  store.MarkOccupied(slot);
  const std::string changed = zyrak::WriteMatrixFile(document, store);
  MatrixStore read_back;
  zyrak::FillStore(MustRead(changed), read_back);
  if (!SameStores(store, read_back)) std::abort();
  return 0;
}
