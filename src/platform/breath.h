// The long computations (the root search's scan, the determinant's
// expansion) call Breathe() between steps of a few microseconds. A back-end
// that has to hand control back now and then while the program computes
// (the web page, which otherwise reads no key and paints nothing) sets a
// hook that does so; elsewhere there is none and a call costs one test.
#pragma once

namespace zyrak {

using BreathHook = void (*)();

// One hook for the process, as the page has one thread and one program;
// set by the back-end that needs it before the program runs.
inline BreathHook breathHook = nullptr;

inline void Breathe() {
  if (breathHook != nullptr) breathHook();
}

}  // namespace zyrak
