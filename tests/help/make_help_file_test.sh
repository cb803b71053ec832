#!/usr/bin/env bash
# The help file's maker on small sources: a sound pair gives the bytes the
# program reads; each fault is refused naming its file and line, and then no
# help file is written.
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

printf '# a comment\n\n== 2 Første\nLinje æøå\n\nsidste\n\n\n== 5 Anden\nén\n' >"$dir/da.txt"
printf '== 2 First\nline\n\nlast\n== 5 Second\none\n' >"$dir/en.txt"
"$make" "$dir/out.hlp" "$dir/da.txt" DK "$dir/en.txt" UK || fail "a sound pair was refused"
want=$(printf '^2\xafDK\r\nF\x9brste\r\nLinje \x91\x9b\x86\r\n\r\nsidste|\r\n\r\n^2\xafUK\r\nFirst\r\nline\r\n\r\nlast|\r\n\r\n^5\xafDK\r\nAnden\r\n\x82n|\r\n\r\n^5\xafUK\r\nSecond\r\none|\r\n' | od -An -tx1)
got=$(sed '1,/^ignored\./d' "$dir/out.hlp" | tail -c +3 | od -An -tx1)
[ "$got" = "$want" ] || fail "the topics' bytes differ:
$(sed '1,/^ignored\./d' "$dir/out.hlp" | od -c | head -20)"

# refused NAME SOURCE_TEXT WHERE WHAT: a Danish source holding SOURCE_TEXT
# (the English one is sound) is refused at WHERE (file:line) with WHAT in
# the message.
refused() {
  local name=$1 text=$2 where=$3 what=$4 output
  printf '%b' "$text" >"$dir/da.txt"
  printf '== 1 First\nline\n' >"$dir/en.txt"
  rm -f "$dir/out.hlp"
  if output=$("$make" "$dir/out.hlp" "$dir/da.txt" DK "$dir/en.txt" UK 2>&1); then
    fail "$name was not refused"
  elif [[ $output != *"$where"*"$what"* ]]; then
    fail "$name: the refusal does not name $where and \"$what\": $output"
  elif [ -e "$dir/out.hlp" ]; then
    fail "$name: a help file was written"
  fi
}
long=$(printf 'x%.0s' $(seq 71))
refused "a line of 71" "== 1 T\n$long\n" da.txt:2 "71 characters"
refused "a line ending in |" "== 1 T\na|\n" da.txt:2 "end in"
refused "a character outside code page 865" "== 1 T\n€ 5\n" da.txt:2 "code page 865"
refused "a tab" "== 1 T\na\tb\n" da.txt:2 "code page 865"
refused "text before the first topic" "stray\n== 1 T\na\n" da.txt:1 "before the first topic"
refused "a topic line without a number" "== x T\na\n" da.txt:1 "== <number> <title>"
refused "numbers out of order" "== 1 T\na\n== 1 U\nb\n" da.txt:3 "the numbers go up"
refused "a topic without text" "== 1 T\n\n\n" da.txt:1 "no text"
refused "24 text lines" "== 1 T\n$(printf 'l\\n%.0s' $(seq 24))" da.txt:1 "24 text lines"
refused "a topic missing from one language" "== 1 T\na\n== 2 U\nb\n" "en.txt: " "topic 2 is missing (it is in"
refused "broken UTF-8" "== 1 T\n\xc3(\n" da.txt:2 "not UTF-8"

if [ $failures -gt 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "all cases passed"
