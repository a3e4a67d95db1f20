# Sourced by scripts/test-install-windows.sh: the setup program's windows on a virtual
# display of their own, walked with the keys a user presses, with a picture of each page
# or message saved in $pictures. Expects $work and the check functions of helpers.sh.

xvfb=""
start_display() {
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(cat "$work/display")
}
stop_display() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  xvfb=""
  unset DISPLAY
}

grab() { import -window root "$1" 2>/dev/null; }
differing() { compare -metric AE "$1" "$2" /dev/null 2>&1 || true; }

# Waits until the screen shows something else than the last picture (or, for the first
# picture of a walk, the empty screen) and has held still, then keeps it as NAME.png.
# Fails the check when nothing changes within a minute.
picture() { # NAME
  local previous="" current
  for _ in $(seq 240); do
    sleep 0.25
    grab "$work/grab.png"
    [ "$(differing "$work/last.png" "$work/grab.png")" = 0 ] && continue
    current=$(md5sum <"$work/grab.png")
    if [ "$current" = "$previous" ]; then
      cp "$work/grab.png" "$pictures/$1.png"
      cp "$work/grab.png" "$work/last.png"
      ok "picture of $1"
      return 0
    fi
    previous=$current
  done
  fail "the screen did not change for $1"
}

# Waits up to a minute for the condition (a command) to hold.
wait_for() { # COMMAND
  for _ in $(seq 120); do
    eval "$1" && return 0
    sleep 0.5
  done
  fail "waited in vain for: $1"
  return 1
}

# Presses a key in the newest window whose caption begins with CAPTION: a message box over
# the wizard, or the wizard itself (NSIS adds a blank to its caption on some pages).
press() { # CAPTION KEY
  local window
  window=$(xdotool search --onlyvisible --name "^$1" 2>/dev/null | sort -n | tail -1 || true)
  if [ -z "$window" ]; then
    fail "no window captioned \"$1\" to press $2 in"
    return 0
  fi
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key --clearmodifiers "$2"
}

# Starts a program of the walk in the background; its exit code is $walk_rc once
# finish_walk has waited for it.
walk() { # PROGRAM ARGS...
  grab "$work/last.png"
  wine "$@" >/dev/null 2>"$work/stderr" &
  walker=$!
}
finish_walk() {
  local _
  for _ in $(seq 600); do kill -0 "$walker" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$walker" 2>/dev/null; then
    fail "the program still runs after the last page"
    kill -9 "$walker" 2>/dev/null || true
  fi
  set +e
  wait "$walker"
  walk_rc=$?
  set -e
}
