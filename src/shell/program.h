// The program-wide state: one Program per run, built at start-up and handed
// to every screen by reference. Subsystems keep their own long-lived state
// (the matrix store, the help index, ...) in it through State<T>().
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "shell/console.h"

namespace zyrak {

enum class Language { English, Danish };

// Base of every piece of state that a subsystem keeps for the whole run.
class ProgramState {
 public:
  virtual ~ProgramState() = default;
};

class Program {
 public:
  explicit Program(Backend& backend) : console(backend) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Console console;
  Language language = Language::English;

  bool english() const { return language == Language::English; }

  // The subsystem state of type T (derived from ProgramState), made on first use.
  template <class T>
  T& State() {
    const void* key = &kKey<T>;
    for (auto& [k, state] : states_)
      if (k == key) return static_cast<T&>(*state);
    states_.emplace_back(key, std::make_unique<T>());
    return static_cast<T&>(*states_.back().second);
  }

 private:
  template <class T>
  static constexpr char kKey = 0;  // its address names the type

  std::vector<std::pair<const void*, std::unique_ptr<ProgramState>>> states_;
};

// Picks the texts for a language from a table laid out as {English, Danish}:
// a screen's for the program's language.
template <class T>
const T& TextsFor(Language language, const T (&table)[2]) {
  return table[language == Language::English ? 0 : 1];
}
template <class T>
const T& TextsFor(const Program& program, const T (&table)[2]) {
  return TextsFor(program.language, table);
}

}  // namespace zyrak
