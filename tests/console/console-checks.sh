# Sourced by the tests of glimforge.com under Wine: checks that count their failures, and
# what a command printed at a command prompt.

failed=0
fail() { echo "  FAIL: $*"; failed=$((failed + 1)); }
expect() { # WHAT EXPECTED ACTUAL
  if [ "$2" = "$3" ]; then
    echo "  ok: $1"
  else
    fail "$1"
    diff <(printf '%s\n' "$2") <(printf '%s\n' "$3") | sed 's/^/    /' || true
  fi
}
# Ends the test: its last words when every check passed.
finish() { # LAST_WORDS
  [ "$failed" -eq 0 ] || { echo "$failed check(s) failed"; exit 1; }
  echo "$1"
}

# What a `cmd /c` line prints, output and errors together, without CRs. Through a file,
# not a pipe: a program started from the line may live on and hold a pipe open.
at_cmd() { # FOLDER LINE
  local printed
  printed=$(mktemp)
  (cd "$1" && wine cmd /c "$2" >"$printed" 2>&1) || true
  tr -d '\r' <"$printed"
  rm -f "$printed"
}

# The lines a command printed at an interactive prompt (tests/console/type-at-prompt.py):
# those below the line that typed it, up to the next prompt, blank lines left out.
printed_by() { # SCREEN COMMAND
  command=$2 awk '
    found && /^[A-Z]:\\.*>/ { exit }
    found && NF { print }
    !found && length($0) > length(ENVIRON["command"]) &&
      substr($0, length($0) - length(ENVIRON["command"])) == ">" ENVIRON["command"] { found = 1 }' <<<"$1"
}
