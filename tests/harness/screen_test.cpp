/*
 * Runs a program body on a second thread and lets the test take turns with it through the headless
 * back-end. The constructor returns once the program is idle, keys() types and waits for the next
 * idle moment, and the readers then look at the screen last shown. Each wait is bounded by the
 * same patience. Ending goes through End(), which stops the back-end before it joins the thread.
 */
#include "screen_test.h"

#include <cstdlib>
#include <iostream>

#include "platform/cp865.h"
#include "platform/utf8.h"

namespace zyrak::test {

int Cells(std::string_view utf8) { return static_cast<int>(Utf8Length(utf8)); }

ScreenTest::ScreenTest(std::function<void(Program&)> body, Language language,
                       std::chrono::milliseconds patience)
    : patience_(patience), program_(std::make_unique<Program>(backend_)) {
  // Set before the thread exists, so the body sees the language from its first step without any
  // locking.
  program_->language = language;
  thread_ = std::thread([this, body = std::move(body)] {
    try {
      body(*program_);
      program_->console.Flush();
    } catch (const HeadlessStop&) {
    }
    backend_.MarkFinished();
  });
  if (!backend_.WaitUntilIdle(patience_)) {
    // No destructor runs for a half-built object: end the thread here.
    const std::string screen = screenText();
    if (!End()) std::abort();
    throw ProgramHung("the program never waited for a key after starting; its screen:\n" + screen);
  }
}

ScreenTest::~ScreenTest() {
  // A joinable std::thread must not be destroyed, and the running body still uses the program and
  // back-end held here. If it cannot be joined, aborting is the only way out.
  if (thread_.joinable() && !End()) std::abort();
}

bool ScreenTest::End() {
  backend_.Stop();
  if (!backend_.WaitUntilFinished(patience_)) {
    // A loop that never calls the back-end cannot be stopped from here.
    std::cerr << "The program's thread does not end: it loops without calling the back-end. Its screen:\n"
              << screenText() << std::flush;
    return false;
  }
  thread_.join();
  return true;
}

void ScreenTest::Hung(std::string_view during) {
  throw ProgramHung("the program took no key for " + std::to_string(patience_.count()) +
                    " ms without waiting for the next one, after typing \"" + std::string(during) +
                    "\"; its screen:\n" + screenText());
}

ScreenTest& ScreenTest::keys(std::string_view script) {
  if (!backend_.Type(ParseKeyScript(script), patience_)) Hung(script);
  return *this;
}

namespace {

std::string TextOf(const TextScreen& screen, int column, int row, int length) {
  std::string out;
  // Cells beyond the right edge are left out, so the text can be shorter than asked for.
  for (int c = column; c < column + length && c <= kScreenColumns; ++c)
    AppendUtf8(out, Cp865ToUnicode(screen.at(c, row).ch));
  return out;
}

}  // namespace

std::string RowOf(const TextScreen& screen, int row) { return TextOf(screen, 1, row, kScreenColumns); }

std::string ScreenTest::text(int column, int row, int length) const {
  return TextOf(backend_.shown(), column, row, length);
}

std::string ScreenTest::row(int row) const { return text(1, row, kScreenColumns); }

std::string ScreenTest::screenText() const {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) out += row(r) + "\n";
  return out;
}

uint8_t ScreenTest::ch(int column, int row) const { return backend_.shown().at(column, row).ch; }
int ScreenTest::fg(int column, int row) const { return backend_.shown().at(column, row).attr & 15; }
// The attribute holds text colour in bits 0 to 3, background in bits 4 to 6 and blink in bit 7.
// For 0xCF this gives 15, 4 and true; without the mask the blink bit would add 8 to the
// background.
int ScreenTest::bg(int column, int row) const { return (backend_.shown().at(column, row).attr >> 4) & 7; }
bool ScreenTest::blink(int column, int row) const { return backend_.shown().at(column, row).attr & 128; }
int ScreenTest::cursorColumn() const { return backend_.shown().cursorColumn; }
int ScreenTest::cursorRow() const { return backend_.shown().cursorRow; }
bool ScreenTest::cursorVisible() const { return backend_.shown().cursorVisible; }

}  // namespace zyrak::test
