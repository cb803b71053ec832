// Extended's transcendental functions against MPFR, which rounds each result
// to 64 bits correctly by construction: random arguments of the kinds the
// formulas pass (powers of 1 + i, logarithms of magnitudes, turns of the wire
// frame in degrees, cosines of angles), and how often the C library's long
// double versions miss the correctly rounded value on the same arguments.
//   zyrak_extended_functions_mpfr [CASES-PER-FUNCTION [SEED]]
// Natively only (MPFR is not built for WebAssembly); prints one line per
// function and ends with status 1 if any result of ours differs.
#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "shell/extended.h"

namespace {

using zyrak::Extended;

long double Reference(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), long double x) {
  mpfr_t in, out;
  mpfr_init2(in, 64);
  mpfr_init2(out, 64);
  mpfr_set_ld(in, x, MPFR_RNDN);
  f(out, in, MPFR_RNDN);
  const long double result = mpfr_get_ld(out, MPFR_RNDN);
  mpfr_clear(in);
  mpfr_clear(out);
  return result;
}

struct Function {
  const char* name;
  Extended (*ours)(const Extended&);
  long double (*library)(long double);
  int (*mpfr)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
  long double (*argument)(std::mt19937_64&);
};

long double Uniform(std::mt19937_64& random, long double low, long double high) {
  return std::uniform_real_distribution<long double>(low, high)(random);
}
long double LogUniform(std::mt19937_64& random, long double lowExponent, long double highExponent) {
  return std::pow(10.0L, Uniform(random, lowExponent, highExponent));
}
long double AnySign(std::mt19937_64& random, long double x) { return random() % 2 ? x : -x; }

const Function kFunctions[] = {
    {"exp", zyrak::exp, expl, mpfr_exp,
     [](std::mt19937_64& r) { return r() % 4 ? Uniform(r, -60, 60) : Uniform(r, -11000, 11000); }},
    {"expm1", zyrak::expm1, expm1l, mpfr_expm1,
     [](std::mt19937_64& r) { return AnySign(r, LogUniform(r, -25, 2)); }},
    {"log", zyrak::log, logl, mpfr_log,
     [](std::mt19937_64& r) {
       return r() % 4 ? LogUniform(r, -300, 300) : 1 + AnySign(r, LogUniform(r, -18, -1));
     }},
    {"log1p", zyrak::log1p, log1pl, mpfr_log1p,
     [](std::mt19937_64& r) { return r() % 2 ? LogUniform(r, -25, 3) : -LogUniform(r, -25, -0.0001L); }},
    {"sin", zyrak::sin, sinl, mpfr_sin,
     [](std::mt19937_64& r) {
       return r() % 2 ? Uniform(r, -7, 7)
                      : 3.141592653589793238462643383279502884L * Uniform(r, -360, 360) / 180;
     }},
    {"cos", zyrak::cos, cosl, mpfr_cos,
     [](std::mt19937_64& r) {
       return r() % 2 ? Uniform(r, -7, 7)
                      : 3.141592653589793238462643383279502884L * Uniform(r, -360, 360) / 180;
     }},
    {"acos", zyrak::acos, acosl, mpfr_acos,
     [](std::mt19937_64& r) { return r() % 4 ? Uniform(r, -1, 1) : AnySign(r, 1 - LogUniform(r, -18, -1)); }},
};

}  // namespace

int main(int argc, char** argv) {
  const int cases = argc > 1 ? std::atoi(argv[1]) : 3000;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
  int wrong = 0;
  for (const Function& f : kFunctions) {
    std::mt19937_64 random(seed);
    int oursWrong = 0, libraryWrong = 0;
    for (int k = 0; k < cases; ++k) {
      const long double x = f.argument(random);
      const long double want = Reference(f.mpfr, x);
      const long double ours = static_cast<long double>(f.ours(Extended(x)));
      if (ours != want) {
        if (++oursWrong <= 5) std::printf("  %s(%La): %La, want %La\n", f.name, x, ours, want);
      }
      if (f.library(x) != want) ++libraryWrong;
    }
    std::printf("%-6s %d cases: ours %d differ, the C library's %d (%.1f %% exact)\n", f.name, cases,
                oursWrong, libraryWrong, 100.0 * (cases - libraryWrong) / cases);
    wrong += oursWrong;
  }
  return wrong == 0 ? 0 : 1;
}
