// The matrix-file reader on any bytes. What it refuses names lines and
// columns inside the text, in order, and shows no control character (nothing
// a terminal would act on); what it accepts is written back byte for byte,
// and a store changed with arbitrary doubles is written and read again to the
// bit. The document the writer gives is the one its text reads as.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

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

bool SameDocuments(const MatrixDocument& a, const MatrixDocument& b) {
  if (a.pieces != b.pieces || a.newline != b.newline) return false;
  for (int k = 0; k < zyrak::kLetteredSlots; ++k) {
    if (a.matrices[k].has_value() != b.matrices[k].has_value()) return false;
    if (a.matrices[k] && !zyrak::SameBits(*a.matrices[k], *b.matrices[k])) return false;
  }
  return true;
}

// The document `WriteMatrixFile` gives for `store`, checked against a
// reading of its text.
std::string Written(const MatrixDocument& read, const MatrixStore& store) {
  const MatrixDocument written = zyrak::WriteMatrixFile(read, store);
  std::string text = written.Text();
  if (!SameDocuments(written, MustRead(text))) std::abort();
  return text;
}

// Text a terminal shows as it is: UTF-8 without C0 or C1 controls or Del.
void CheckShowable(std::string_view what) {
  for (size_t i = 0; i < what.size();) {
    const zyrak::Utf8Char c = zyrak::DecodeUtf8Char(what.substr(i));
    if (c.status != zyrak::Utf8Status::kOk || c.ch < 0x20 || (c.ch >= 0x7F && c.ch <= 0x9F)) std::abort();
    i += c.length;
  }
}

void CheckRefusal(std::string_view text, const MatrixFileError& error) {
  if (error.what.empty() || error.line < 1 || error.column < 1) std::abort();
  CheckShowable(error.what);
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
  // Both languages' mistakes: the length's last bit picks one.
  auto read = zyrak::ReadMatrixFile(text, size % 2 == 0 ? zyrak::Language::English : zyrak::Language::Danish);
  if (const auto* mistakes = std::get_if<std::vector<MatrixFileError>>(&read)) {
    if (mistakes->empty() || mistakes->size() > zyrak::kMatrixFileMistakes) std::abort();
    for (size_t k = 0; k < mistakes->size(); ++k) {
      CheckRefusal(text, (*mistakes)[k]);
      if (k > 0 && std::pair((*mistakes)[k].line, (*mistakes)[k].column) <
                       std::pair((*mistakes)[k - 1].line, (*mistakes)[k - 1].column))
        std::abort();
    }
    return 0;
  }
  const MatrixDocument& document = std::get<MatrixDocument>(read);
  MatrixStore store;
  zyrak::FillStore(document, store);

  // Unchanged, the file comes back as it was (an empty one with a heading).
  const std::string same = Written(document, store);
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
  const std::string changed = Written(document, store);
  MatrixStore read_back;
  zyrak::FillStore(MustRead(changed), read_back);
  if (!SameStores(store, read_back)) std::abort();
  return 0;
}
