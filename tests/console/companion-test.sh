#!/usr/bin/env bash
# glimforge.com at a Windows command prompt, under Wine, with a stand-in for the windowed
# glimforge.exe beside it (StandInProgram.cpp): the prompt waits for the program, shows
# what it printed, in order, before the next prompt, and %errorlevel% is its exit code;
# arguments arrive as typed, Unicode included; redirected streams reach their files; the
# console's code page is given back; Ctrl+C and a kill of glimforge.com end the program,
# and a program it started lives on; without glimforge.exe beside it, it says so.
#   tests/console/companion-test.sh GLIMFORGE_COM STAND_IN_EXE
# Uses $WINEPREFIX when set, a throw-away one otherwise.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
companion=$(realpath "$1")
stand_in=$(realpath "$2")

work=$(mktemp -d)
source "$here/../../scripts/wine-prefix.sh"
source "$here/console-checks.sh"
trap 'end_throwaway_wine_prefix; rm -rf "$work"' EXIT
use_given_or_throwaway_wine_prefix "$work"

folder=$work/Glimforge
mkdir "$folder"
cp "$companion" "$folder/glimforge.com"
cp "$stand_in" "$folder/glimforge.exe"

# Whether a program still holds FILE of the folder open: "held" or "free".
holder() { # FILE
  if (cd "$folder" && wine ./glimforge.exe held "$1"); then echo free; else echo held; fi
}
wait_until() { # STATE FILE
  for _ in $(seq 100); do
    [ "$(holder "$2")" = "$1" ] && return 0
    sleep 0.3
  done
  return 1
}

printed=$'output 1\nerrors 2\noutput 3'

echo "== typed as glimforge in cmd /c: the output in order, then the exit code"
for code in 0 1 2 3 70000; do
  expect "exit code $code" "$printed"$'\n'"rc=$code" \
    "$(at_cmd "$folder" "glimforge print $code & echo rc=%errorlevel%")"
done

echo "== the output and the errors redirected to files"
expect "exit code" "rc=1" "$(at_cmd "$folder" "glimforge print 1 >out.txt 2>err.txt & echo rc=%errorlevel%")"
expect "the output's file" $'output 1\noutput 3' "$(tr -d '\r' <"$folder/out.txt")"
expect "the errors' file" "errors 2" "$(tr -d '\r' <"$folder/err.txt")"

echo "== typed at an interactive prompt"
typed='glimforge print 1 plain "with blank" "a \"quoted\" word" "C:\dir with blank\\" ""'
# Wine's C runtime shows a program's UTF-8 on a console in the ANSI code page: the
# arguments beyond ASCII go to a file.
unicode=$'glimforge print 0 \u00c9clair\u65e5\u672c.json "\u263e \U0001f319" >unicode.txt'
screen=$("$here/type-at-prompt.py" "$folder" chcp "$typed" "echo rc=%errorlevel%" "$unicode" chcp) ||
  fail "the prompt did not come back"
expect "the output before the next prompt, each argument as typed" "$printed"'
argument [plain]
argument [with blank]
argument [a "quoted" word]
argument [C:\dir with blank\]
argument []' "$(printed_by "$screen" "$typed")"
expect "the exit code" "rc=1" "$(printed_by "$screen" "echo rc=%errorlevel%")"
expect "arguments beyond ASCII" $'output 1\noutput 3\nargument [\u00c9clair\u65e5\u672c.json]\nargument [\u263e \U0001f319]' \
  "$(tr -d '\r' <"$folder/unicode.txt")"
expect "the console's code page given back" "$(printed_by "$screen" chcp | head -1)" "$(printed_by "$screen" chcp | tail -1)"

echo "== Ctrl+C at the prompt"
set +e
screen=$("$here/type-at-prompt.py" --interrupt-on waiting "$folder" "glimforge wait pressed.txt" 2>/dev/null)
outcome=$?
set -e
# Windows' cmd shows its prompt again; Wine's ends with the Ctrl+C.
[ "$outcome" -ne 2 ] && echo "  ok: Ctrl+C ended the command" || fail "Ctrl+C did not end the command"
expect "the program had started" "waiting" "$(printed_by "$screen" "glimforge wait pressed.txt" | head -1)"
expect "the program has ended" free "$(holder pressed.txt)"
touch "$folder/pressed.txt.stop"

echo "== glimforge.com killed"
(cd "$folder" && exec wine cmd /c "glimforge wait killed.txt" >/dev/null 2>&1) &
if wait_until held killed.txt; then
  wine taskkill /f /im glimforge.com >/dev/null 2>&1 || true
  wait_until free killed.txt && echo "  ok: the program ended with it" || fail "the program outlived glimforge.com"
else
  fail "the program did not start"
fi
touch "$folder/killed.txt.stop"
wait

echo "== a program that the program started"
expect "exit code" "rc=0" "$(at_cmd "$folder" "glimforge start lives.txt & echo rc=%errorlevel%")"
expect "lives on after glimforge.com has ended" held "$(holder lives.txt)"
touch "$folder/lives.txt.stop"
wait_until free lives.txt || true

echo "== without glimforge.exe beside it"
mkdir "$work/alone"
cp "$companion" "$work/alone/glimforge.com"
alone=$(at_cmd "$work/alone" "glimforge --check a.json & echo rc=%errorlevel%")
expect "the exit code" "rc=3" "$(tail -1 <<<"$alone")"
expect "the message" "Glimforge cannot start $(winepath -w "$work/alone")\\glimforge.exe: " \
  "$(head -1 <<<"$alone" | sed 's/\(glimforge\.exe: \).*/\1/')"

finish "glimforge.com passes the program's console, arguments and exit code through"
