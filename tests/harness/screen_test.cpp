#include "screen_test.h"

#include "platform/cp865.h"

namespace zyrak::test {

int Cells(std::string_view utf8) {
  int cells = 0;
  for (char ch : utf8) cells += (ch & 0xC0) != 0x80;
  return cells;
}

ScreenTest::ScreenTest(std::function<void(Program&)> body, Language language)
    : program_(std::make_unique<Program>(backend_)) {
  program_->language = language;
  thread_ = std::thread([this, body = std::move(body)] {
    try {
      body(*program_);
      program_->console.Flush();
    } catch (const HeadlessStop&) {
    }
    backend_.MarkFinished();
  });
  backend_.WaitUntilIdle();
}

ScreenTest::~ScreenTest() {
  backend_.Stop();
  thread_.join();
}

ScreenTest& ScreenTest::keys(std::string_view script) {
  backend_.Type(ParseKeyScript(script));
  return *this;
}

std::string ScreenTest::text(int column, int row, int length) const {
  const TextScreen screen = backend_.shown();
  std::string out;
  for (int c = column; c < column + length && c <= kScreenColumns; ++c)
    AppendUtf8(out, Cp865ToUnicode(screen.at(c, row).ch));
  return out;
}

std::string ScreenTest::row(int row) const { return text(1, row, kScreenColumns); }

std::string ScreenTest::screenText() const {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) out += row(r) + "\n";
  return out;
}

uint8_t ScreenTest::ch(int column, int row) const { return backend_.shown().at(column, row).ch; }
int ScreenTest::fg(int column, int row) const { return backend_.shown().at(column, row).attr & 15; }
int ScreenTest::bg(int column, int row) const { return (backend_.shown().at(column, row).attr >> 4) & 7; }
bool ScreenTest::blink(int column, int row) const { return backend_.shown().at(column, row).attr & 128; }
int ScreenTest::cursorColumn() const { return backend_.shown().cursorColumn; }
int ScreenTest::cursorRow() const { return backend_.shown().cursorRow; }
bool ScreenTest::cursorVisible() const { return backend_.shown().cursorVisible; }

}  // namespace zyrak::test
