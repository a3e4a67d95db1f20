# Sourced by the Windows tests that look at a Wine prefix: the state of the prefix, to
# compare before and after, and the registry's values. Expects $drive_c and $work.
# snapshot FILE writes FILE.files (every file of drive C: with its size and time, every
# folder) and FILE.reg (the registry export of HKLM and HKCU).
# Left out: the temporary folders, where NSIS's uninstaller copies itself to run when
# started from its folder (Windows removes that copy at the next restart), the pending
# renames value that schedules that removal, and what Wine keeps for itself: the video
# keys it writes whenever it looks for a display, the count of its service starts, and the
# session's system parameters (what SystemParametersInfo was told last).
snapshot() {
  (cd "$drive_c" && find . \( -path './users/*/Temp' -o -path ./windows/temp \) -prune -o \
    -type f -printf 'f %s %T@ %p\n' -o -type d -printf 'd %p\n' | sort) >"$1.files"
  wine reg export HKLM "$1.hklm.reg" /y >/dev/null
  wine reg export HKCU "$1.hkcu.reg" /y >/dev/null
  cat "$1.hklm.reg" "$1.hkcu.reg" | iconv -f UTF-16 -t UTF-8 |
    awk '/^\[/ { own = index($0, "[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Control\\Video") == 1 ||
                       index($0, "[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Control\\ServiceCurrent]") == 1 ||
                       index($0, "[HKEY_CURRENT_USER\\Software\\Wine\\Temporary System Parameters") == 1 }
      own { next }
      /^"PendingFileRenameOperations"=/ { skip = 1 }
      skip { if (!/\\\r?$/) skip = 0; next }
      { print }' >"$1.reg"
}

# take_baseline, then same_as_baseline WHAT: whether the prefix is as it was, told through
# the sourcing test's ok and fail.
take_baseline() { snapshot "$work/baseline"; }
same_as_baseline() {
  snapshot "$work/now"
  if diff -q "$work/baseline.files" "$work/now.files" >/dev/null && diff -q "$work/baseline.reg" "$work/now.reg" >/dev/null; then
    ok "$1: files and registry as before"
  else
    fail "$1: files or registry differ from before"
    diff "$work/baseline.files" "$work/now.files" | head -20 || true
    diff "$work/baseline.reg" "$work/now.reg" | head -20 || true
  fi
}

# reg_value KEY NAME: the value as the export writes it (read from the export, UTF-16, so
# that any letter survives); "(no key)" or "(none)" when it is not there.
reg_value() {
  wine reg export "$1" "$work/value.reg" /y >/dev/null 2>&1 || { echo "(no key)"; return; }
  iconv -f UTF-16 -t UTF-8 "$work/value.reg" | tr -d '\r' | grep -F -i "\"$2\"=" | sed 's/^[^=]*=//' || echo "(none)"
}
