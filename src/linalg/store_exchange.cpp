#include "linalg/store_exchange.h"

#include <variant>

#include "linalg/store_file.h"

namespace zyrak {
namespace {

struct StoreExchangeTexts {
  std::string_view read, none, refused, line, column, unchanged;
};

constexpr StoreExchangeTexts kStoreExchangeTexts[2] = {
    {.read = "Read from the file: ",
     .none = "The file holds no matrices; nothing has changed.",
     .refused = "The file was not read: ",
     .line = "line ",
     .column = ", column ",
     .unchanged = ". The matrices are as they were."},
    {.read = "Læst fra filen: ",
     .none = "Filen har ingen matricer; intet er ændret.",
     .refused = "Filen blev ikke læst: ",
     .line = "linje ",
     .column = ", kolonne ",
     .unchanged = ". Matricerne er som før."},
};

}  // namespace

std::string StoreAsMatrixFile(Program& program) {
  return WriteMatrixFile(program.State<StoreFile>().document, program.State<MatrixStore>());
}

OpenedMatrixFile OpenMatrixFile(Program& program, std::string_view text) {
  const StoreExchangeTexts& t = TextsFor(program, kStoreExchangeTexts);
  std::variant<MatrixDocument, MatrixFileError> read = ReadMatrixFile(text);
  if (const auto* error = std::get_if<MatrixFileError>(&read)) {
    return {.refused = true,
            .message = std::string(t.refused) + std::string(t.line) + std::to_string(error->line) +
                       std::string(t.column) + std::to_string(error->column) + ": " + error->what +
                       std::string(t.unchanged)};
  }
  const MatrixDocument& document = std::get<MatrixDocument>(read);
  std::string letters;
  for (int k = 1; k <= kLetteredSlots; ++k) {
    if (!document.matrices[k - 1]) continue;
    if (!letters.empty()) letters += ", ";
    letters += SlotLetter(k);
  }
  if (letters.empty()) return {.message = std::string(t.none)};
  MatrixStore& store = program.State<MatrixStore>();
  FillStore(document, store);
  store.Changed();
  return {.message = std::string(t.read) + letters + "."};
}

}  // namespace zyrak
