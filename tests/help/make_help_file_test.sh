#!/usr/bin/env bash
# The help file's maker on small sources: a sound pair of topics gives the
# bytes the program reads and the header of topic numbers; each fault is
# refused naming its file (and line), and then nothing is written.
# Usage: make_help_file_test.sh MAKE_HELP_FILE
set -uo pipefail
make=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

mkdir "$dir/ok"
printf '# a comment\n\n== UK First\nline\n\nlast\n\n\n== DK Første\nLinje æøå\n' >"$dir/ok/01_first_topic.txt"
printf '== DK Anden\nén\n== UK Second\none\n' >"$dir/ok/02_second.txt"
"$make" "$dir/out.hlp" "$dir/out.h" "$dir/ok/01_first_topic.txt" "$dir/ok/02_second.txt" || fail "sound sources were refused"
want=$(printf '^1\xafDK\r\nF\x9brste\r\nLinje \x91\x9b\x86|\r\n\r\n^1\xafUK\r\nFirst\r\nline\r\n\r\nlast|\r\n\r\n^2\xafDK\r\nAnden\r\n\x82n|\r\n\r\n^2\xafUK\r\nSecond\r\none|\r\n' | od -An -tx1)
got=$(sed '1,/^ignored\./d' "$dir/out.hlp" | tail -c +3 | od -An -tx1)
[ "$got" = "$want" ] || fail "the topics' bytes differ:
$(sed '1,/^ignored\./d' "$dir/out.hlp" | od -c | head -20)"
grep -qx "inline constexpr int kFirstTopic = 1;" "$dir/out.h" || fail "no kFirstTopic: $(cat "$dir/out.h")"
grep -qx "inline constexpr int kSecond = 2;" "$dir/out.h" || fail "no kSecond: $(cat "$dir/out.h")"
grep -qx "inline constexpr int kFirst = 1, kLast = 2;" "$dir/out.h" || fail "no kFirst, kLast: $(cat "$dir/out.h")"

# refused NAME FILE TEXT WHERE WHAT: the sound topic 1 and FILE (under a
# fresh folder) holding TEXT are refused at WHERE with WHAT in the message.
refused() {
  local name=$1 file=$2 text=$3 where=$4 what=$5 output
  rm -rf "$dir/t" "$dir/out.hlp" "$dir/out.h"
  mkdir "$dir/t"
  printf '== UK T\na\n== DK T\nb\n' >"$dir/t/01_one.txt"
  printf '%b' "$text" >"$dir/t/$file"
  if output=$("$make" "$dir/out.hlp" "$dir/out.h" "$dir/t/"*.txt 2>&1); then
    fail "$name was not refused"
  elif [[ $output != *"$where"*"$what"* ]]; then
    fail "$name: the refusal does not name $where and \"$what\": $output"
  elif [ -e "$dir/out.hlp" ] || [ -e "$dir/out.h" ]; then
    fail "$name: a file was written"
  fi
}
sound='== UK T\na\n== DK T\nb\n'
long=$(printf 'x%.0s' $(seq 71))
refused "a line of 71" 02_two.txt "== UK T\n$long\n== DK T\nb\n" 02_two.txt:2 "71 characters"
refused "a line ending in |" 02_two.txt "== UK T\na|\n== DK T\nb\n" 02_two.txt:2 "end in"
refused "a character outside code page 865" 02_two.txt "== UK T\n€ 5\n== DK T\nb\n" 02_two.txt:2 "code page 865"
refused "a tab" 02_two.txt "== UK T\na\tb\n== DK T\nb\n" 02_two.txt:2 "code page 865"
refused "broken UTF-8" 02_two.txt "== UK T\n\xc3(\n== DK T\nb\n" 02_two.txt:2 "not UTF-8"
refused "text before the first language" 02_two.txt "stray\n$sound" 02_two.txt:1 "before the first language"
refused "an unknown language" 02_two.txt "== EN T\na\n" 02_two.txt:1 "== UK <title>"
refused "a language missing" 02_two.txt "== UK T\na\n" 02_two.txt: "no DK text"
refused "a language twice" 02_two.txt "$sound== UK U\nc\n" 02_two.txt:5 "UK a second time"
refused "a text without lines" 02_two.txt "== UK T\n\n\n== DK T\nb\n" 02_two.txt:1 "no lines"
refused "24 text lines" 02_two.txt "== UK T\n$(printf 'l\\n%.0s' $(seq 24))== DK T\nb\n" 02_two.txt:1 "24 text lines"
refused "a gap in the numbers" 03_three.txt "$sound" 03_three.txt "follows topic 1"
refused "a number twice" 01_again.txt "$sound" 01_one.txt "topic 1 is also"
refused "a name not NN_name.txt" two.txt "$sound" two.txt "NN_name.txt"
refused "a name with capitals" 02_Two.txt "$sound" 02_Two.txt "NN_name.txt"

if [ $failures -gt 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "all cases passed"
