// Force-included into the WebAssembly unit tables: emscripten's C++ library
// (libc++ 14) lacks std::bit_cast, which the tables use; the compiler has
// the builtin it is made of.
#pragma once

#include <version>

#ifndef __cpp_lib_bit_cast
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
