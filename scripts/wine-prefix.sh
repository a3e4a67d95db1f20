# Sourced by the Windows test scripts: a throw-away Wine prefix inside a work folder that
# the caller removes, with the Liberation fonts installed under the names of the Windows
# fonts they match in width (Arial, Microsoft Sans Serif, ...), so that the windows look
# under Wine as they do on Windows.
#   use_throwaway_wine_prefix FOLDER   makes FOLDER/prefix and exports WINEPREFIX
#   end_wine_prefix                    ends its Wine server, before FOLDER is removed
#   use_given_or_throwaway_wine_prefix FOLDER
#                                      keeps a WINEPREFIX that the caller exported (a
#                                      script that runs several tests in one prefix), or
#                                      makes a throw-away one
#   end_throwaway_wine_prefix          ends the Wine server of a throw-away one only
use_throwaway_wine_prefix() {
  WINEPREFIX=$1/prefix
  export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  wineboot --init >/dev/null 2>&1 || true
  wineserver -w

  cp /usr/share/fonts/truetype/liberation2/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  local fonts='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts'
  local replacements='HKCU\Software\Wine\Fonts\Replacements'
  local file face windows_face
  for file in "$WINEPREFIX"/drive_c/windows/Fonts/Liberation*.ttf; do
    face=$(basename "$file" .ttf)
    wine reg add "$fonts" /v "${face/-/ } (TrueType)" /d "$(basename "$file")" /f >/dev/null
  done
  for windows_face in "Arial:Liberation Sans" "Microsoft Sans Serif:Liberation Sans" "MS Sans Serif:Liberation Sans" \
    "Times New Roman:Liberation Serif" "Courier New:Liberation Mono"; do
    wine reg add "$replacements" /v "${windows_face%%:*}" /d "${windows_face#*:}" /f >/dev/null
  done
  wineserver -w
  # One server for the whole run: each program then starts in a fraction of a second.
  wineserver -p
  # Wine's own services start with the first program and keep its output open: started
  # here, they hold no test's output, which a caller (CTest) reads to its end.
  wineboot >/dev/null 2>&1 </dev/null || true
}

end_wine_prefix() {
  wineserver -k >/dev/null 2>&1 || true
}

use_given_or_throwaway_wine_prefix() {
  if [ -n "${WINEPREFIX:-}" ]; then
    export WINEDEBUG=-all
  else
    throwaway_wine_prefix=yes
    use_throwaway_wine_prefix "$1"
  fi
}

end_throwaway_wine_prefix() {
  [ -z "${throwaway_wine_prefix:-}" ] || end_wine_prefix
}
