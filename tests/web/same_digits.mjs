// The terminal and the page print the same digits: random passes of the
// projection onto a plane, probability, interest and integral screens (as a
// pupil types them: short decimals, some equal values and zero components)
// go through the native program and its WebAssembly build, which print what
// the screens print (same_digits.cpp), and every line must be the same.
//   node same_digits.mjs NATIVE-PROGRAM WEBASSEMBLY-PROGRAM.js [PASSES-EACH [SEED]]
// make test-web runs 50 passes each; by hand, 1000.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const [native, web, passesText = "1000", seedText = "29"] = process.argv.slice(2);
const passes = Number(passesText);

// A small seeded generator (xorshift32), so that a failure can be repeated.
let state = Number(seedText) >>> 0 || 1;
const random = () => {
  state ^= state << 13;
  state >>>= 0;
  state ^= state >>> 17;
  state ^= state << 5;
  state >>>= 0;
  return state / 4294967296;
};
const pick = (list) => list[Math.floor(random() * list.length)];
// A number as typed: up to `decimals` decimals, of up to 10^magnitude.
const typed = (magnitude, decimals) => {
  const value = (random() * 2 - 1) * 10 ** (random() * magnitude);
  return Number(value.toFixed(Math.floor(random() * (decimals + 1))));
};

const cases = [];
for (let k = 0; k < passes; k++) {
  const small = () => (random() < 0.2 ? 0 : typed(3, 3));
  cases.push(["plane", small(), small(), small(), small(), small(), small()].join(" "));

  const n = 2 + Math.floor(random() * 4);
  const percents = [];
  let left = 100;
  for (let i = 0; i < n - 1; i++) {
    const p = Number((random() * left).toFixed(pick([0, 1, 2])));
    percents.push(p);
    left = Number((left - p).toFixed(2));
  }
  percents.push(left);
  const centre = typed(6, 2);
  const values = percents.map(() => (random() < 0.3 ? centre : Number((centre + typed(1, 2)).toFixed(2))));
  cases.push(["probability", ...values.flatMap((v, i) => [v, percents[i]])].join(" "));

  // Large results print 18 significant digits, where the last bit of an
  // exponential or a logarithm can show: mostly rates of 5 to 100 % over 100
  // to 400 periods, some tiny or negative rates.
  const rate = pick([5 + Math.abs(typed(2, 3)), 5 + Math.abs(typed(2, 3)), typed(1.5, 3), 10 ** -(random() * 15)]);
  const periods = Number((100 + random() * 300).toFixed(pick([0, 1])));
  cases.push(["interest", k % 3, Math.abs(typed(6, 2)), rate, periods].join(" "));

  // The same for the integral: high degrees over wide intervals.
  const degree = 2 + Math.floor(random() * random() * 9) + (random() < 0.7 ? 8 - Math.floor(random() * 4) : 0);
  const coefficients = Array.from({ length: Math.min(degree, 10) + 1 }, () => typed(3, 3));
  const end = () => (random() < 0.5 ? -1 : 1) * Number((10 + random() * 40).toFixed(pick([0, 1, 2])));
  cases.push(["integral", end(), end(), ...coefficients].join(" "));
}

const work = mkdtempSync(join(tmpdir(), "zyrak-same-digits-"));
try {
  const file = join(work, "cases.txt");
  writeFileSync(file, cases.join("\n") + "\n");
  const run = (command, args) => execFileSync(command, args, { encoding: "utf8", maxBuffer: 1 << 26 }).split("\n");
  const terminal = run(native, [file]);
  const page = run(process.execPath, [web, file]);
  let differences = 0;
  for (let k = 0; k < cases.length; k++) {
    if (terminal[k] !== page[k]) {
      if (++differences <= 10) console.log(`FAIL: ${cases[k]}\n  terminal: ${terminal[k]}\n  page:     ${page[k]}`);
    }
  }
  if (terminal.length !== page.length) console.log(`FAIL: ${terminal.length} lines against ${page.length}`);
  if (differences || terminal.length !== page.length) {
    console.log(`FAIL: ${differences} of ${cases.length} results differ`);
    process.exit(1);
  }
  console.log(`PASS: ${cases.length} results (${passes} passes of each screen) print the same digits`);
} finally {
  rmSync(work, { recursive: true, force: true });
}
