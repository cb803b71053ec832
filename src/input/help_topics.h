// The help topics, as numbered in the help file ZYRAK.HLP, and the topic F1
// shows: the screen in hand names it once with a HelpTopicScope, and the key
// reading asks HelpTopicScope::Shown.
//
// The numbers come from the help sources (data/help/NN_name.txt is
// topic::kName = NN, through the header the build makes from them), so a new
// topic is one new file there.
#pragma once

#include "input/help_topic_numbers.h"
#include "shell/program.h"

namespace zyrak {

// While it lives, F1 shows `topic`. A screen holds one for its whole run; a
// prompt with a topic of its own (the after-result prompt, a slot dialog)
// holds one inside it, and the screen's topic is back when it ends.
class HelpTopicScope {
 public:
  HelpTopicScope(Program& program, int topic) : shown_(program.State<State>().topic), previous_(shown_) {
    shown_ = topic;
  }
  ~HelpTopicScope() { shown_ = previous_; }
  HelpTopicScope(const HelpTopicScope&) = delete;
  HelpTopicScope& operator=(const HelpTopicScope&) = delete;

  // The topic of the innermost HelpTopicScope alive; 0 (no topic) when none is.
  static int Shown(Program& program) { return program.State<State>().topic; }

 private:
  struct State : ProgramState {
    int topic = 0;
  };
  int& shown_;
  int previous_;
};

}  // namespace zyrak
