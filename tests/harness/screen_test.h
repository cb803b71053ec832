// Drives the real program, or one screen of it, through the headless
// back-end: the body runs on its own thread with a fresh Program; keys()
// types a script and returns once the program waits for a key again.
// A program that stops taking keys without waiting for one fails the test
// (ProgramHung, with the screen it shows) once the patience runs out.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "platform/headless/headless_backend.h"
#include "shell/program.h"

namespace zyrak::test {

// Screen cells a UTF-8 text takes (one per character).
int Cells(std::string_view utf8);

// A row of a screen (one recorded during a delay, say) as UTF-8, row 1-based.
std::string RowOf(const TextScreen& screen, int row);

// Thrown on the test's side when the program neither waits for a key nor
// ends in time; gtest reports it as a failure with this text.
struct ProgramHung : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ScreenTest {
 public:
  explicit ScreenTest(std::function<void(Program&)> body, Language language = Language::English,
                      std::chrono::milliseconds patience = HeadlessBackend::kPatience);
  ~ScreenTest();
  ScreenTest(const ScreenTest&) = delete;
  ScreenTest& operator=(const ScreenTest&) = delete;

  // Types the keys of a script (see ParseKeyScript) and waits until idle.
  ScreenTest& keys(std::string_view script);

  // The screen as last shown. Text is UTF-8, columns and rows 1-based.
  std::string row(int row) const;
  std::string text(int column, int row, int length) const;
  std::string screenText() const;  // all 25 rows, one per line
  uint8_t ch(int column, int row) const;
  int fg(int column, int row) const;  // 0..15
  int bg(int column, int row) const;  // 0..7
  bool blink(int column, int row) const;
  int cursorColumn() const;
  int cursorRow() const;
  bool cursorVisible() const;

  // The screen shown during the i-th delay the program made (0 = first).
  TextScreen screenDuringDelay(size_t i) const { return backend_.delays().at(i).screen; }
  std::vector<DelayRecord> delays() const { return backend_.delays(); }

  // True once the body has returned.
  bool finished() const { return backend_.finished(); }
  uint64_t now() const { return backend_.now(); }
  HeadlessBackend& backend() { return backend_; }
  // The program's state; read or change it only while the program is idle.
  Program& program() { return *program_; }

 private:
  [[noreturn]] void Hung(std::string_view during);
  // Ends the program's thread; false when it would not end.
  bool End();

  std::chrono::milliseconds patience_;
  HeadlessBackend backend_;
  std::unique_ptr<Program> program_;
  std::thread thread_;
};

}  // namespace zyrak::test
