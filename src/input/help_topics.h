// The help topics, as numbered in the help file ZYRAK.HLP, and the topic F1
// shows: the screen in hand names it once with a HelpTopicScope, and the key
// reading asks HelpTopicScope::Shown.
#pragma once

#include "shell/program.h"

namespace zyrak::topic {

inline constexpr int kMainMenu = 1;  // F1 in the main menu
inline constexpr int kAfterResultMainMenu = 2;
inline constexpr int kAfterResultSubmenu = 3;
inline constexpr int kGraphicPrompt = 4;
inline constexpr int kQuadratic = 5;
inline constexpr int kCapitalGrowth = 6;
inline constexpr int kAnnuitySavings = 7;
inline constexpr int kAnnuityLoan = 8;
inline constexpr int kParallelogram = 9;
inline constexpr int kCircle = 10;
inline constexpr int kCylinder = 11;
inline constexpr int kTrapezium = 12;
inline constexpr int kSphere = 13;
inline constexpr int kCone = 14;
inline constexpr int kEllipse = 15;
inline constexpr int kPointToLine = 16;
inline constexpr int kPointToPoint = 17;
inline constexpr int kLinesIntersection = 18;
inline constexpr int kProbability = 19;
inline constexpr int kPolynomialRoots = 20;
inline constexpr int kPlaneAngle = 21;
inline constexpr int kPlaneProjection = 22;
inline constexpr int kPlaneParallelogramArea = 23;
inline constexpr int kSpaceLength = 24;
inline constexpr int kSpaceProjectionOnVector = 25;
inline constexpr int kSpaceVectorProduct = 26;
inline constexpr int kSpacePointToPlane = 27;
inline constexpr int kSpaceProjectionOnPlane = 28;
inline constexpr int kSpaceSkewLines = 29;
inline constexpr int kPolynomialCalculus = 30;
inline constexpr int kMatrixEntry = 31;
inline constexpr int kMatrixTimesNumber = 32;
inline constexpr int kMatrixDisplay = 33;  // also the matrix browser
inline constexpr int kSlotInUse = 34;
inline constexpr int kSaveResult = 35;
inline constexpr int kMatrixSum = 36;
inline constexpr int kMatrixDifference = 37;
inline constexpr int kMatrixProduct = 38;
inline constexpr int kDeterminant = 39;
inline constexpr int kEchelon = 40;
inline constexpr int kInverse = 41;
inline constexpr int kNullSpace = 42;
inline constexpr int kGramSchmidt = 43;

inline constexpr int kFirst = kMainMenu, kLast = kGramSchmidt;

}  // namespace zyrak::topic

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
