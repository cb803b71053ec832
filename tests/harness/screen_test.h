// Drives the real program, or one screen of it, through the headless
// back-end: the body runs on its own thread with a fresh Program; keys()
// types a script and returns once the program waits for a key again.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "platform/headless/headless_backend.h"
#include "shell/program.h"

namespace zyrak::test {

// Screen cells a UTF-8 text takes (one per character).
int Cells(std::string_view utf8);

class ScreenTest {
 public:
  explicit ScreenTest(std::function<void(Program&)> body, Language language = Language::English);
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
  HeadlessBackend backend_;
  std::unique_ptr<Program> program_;
  std::thread thread_;
};

}  // namespace zyrak::test
