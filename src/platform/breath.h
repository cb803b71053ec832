// The long computations (the root search's scan, the determinant's
// expansion) call Breathe() between steps of a few microseconds. The web
// page, which reads no key and paints nothing while the program computes,
// sets a hook that hands control back to the browser now and then; the
// other back-ends need none, and natively the call compiles to nothing.
#pragma once

namespace zyrak {

#ifdef __EMSCRIPTEN__
using BreathHook = void (*)();

// One hook for the process, as the page has one thread and one program;
// set by the page's back-end before the program runs.
inline BreathHook breathHook = nullptr;

inline void Breathe() {
  if (breathHook != nullptr) breathHook();
}
#else
inline void Breathe() {}
#endif

}  // namespace zyrak
