#!/usr/bin/env bash
# Peak memory and time of `glimforge --check` on hostile pages, each alone on the content
# list of an answers file, measured with /usr/bin/time -v (maximum resident set size).
# Goal: below 256 MB on each. The pages: three on which the check's memory once grew without
# bound (a 100 MB page, one 100 MB attribute, 1,000,000 distinct references), and the worst
# the check still reads, just under its 32 MB limit.
#   bench/preflight-memory.sh [GLIMFORGE] [WORK_FOLDER]
#   (build/src/glimforge, a new temporary folder that is removed afterwards)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/src/glimforge}")
work=$(mktemp -d "${2:-${TMPDIR:-/tmp}}/glimforge-memory.XXXXXX")
trap 'rm -rf "$work"' EXIT

python3 - "$work" <<'EOF'
import sys
work = sys.argv[1]
MB = 1024 * 1024

def write(name, parts):
    with open(f"{work}/{name}", "wb") as page:
        for part in parts:
            page.write(part)

head = b"<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>\n"
line = b"<p>A quiet starry night over the hills, the moon drifting slowly west.</p>\n"
write("page-100mb.htm", [head, line * (100 * MB // len(line))])
write("attribute-100mb.htm", [head, b"<img src=\"", b"a" * (100 * MB), b"\">\n"])
write("references-1m.htm",
      [head] + [b"<img src=\"star%07d.png\">\n" % i for i in range(1000000)])
# Just under the limit: one attribute of it all; a Windows-1252 page whose every byte is
# three in UTF-8, in a style attribute the check decodes whole; and srcdoc pages nested
# eight deep, each holding the next and most of the page.
write("attribute-31mb.htm", [head, b"<img src=\"", b"a" * (31 * MB), b"\">\n"])
write("latin-31mb.htm", [b"<p style=\"background: url(", b"\x80" * (31 * MB), b")\">\n"])
nested = b"<img src=deep.png>" + b"x" * (31 * MB)
for _ in range(8):
    escaped = nested.replace(b"&", b"&amp;").replace(b"\"", b"&quot;")
    nested = b"<iframe srcdoc=\"" + escaped + b"\"></iframe>"
write("srcdoc-31mb.htm", [head, nested])
EOF

printf '%-22s %10s %14s %10s %s\n' page bytes "peak (MB)" "time (s)" findings
for page in page-100mb.htm attribute-100mb.htm references-1m.htm attribute-31mb.htm \
            latin-31mb.htm srcdoc-31mb.htm; do
  cat > "$work/answers.json" <<JSON
{ "formatVersion": 1, "name": "Hostile Page", "destination": "", "dependencies": [],
  "contentFiles": [ { "path": "$page", "registerAsActiveX": false } ],
  "screens": { "startup": "$page", "preview": "", "about": "", "aboutWidth": "390",
    "aboutHeight": "290", "properties": "", "propertiesWidth": "390",
    "propertiesHeight": "130", "help": "" },
  "closingOptions": { "closeOnMouseMove": true, "closeOnMouseClick": true,
    "closeOnKeyPress": true, "closeOnPageRequest": false } }
JSON
  /usr/bin/time -v "$program" --check "$work/answers.json" > "$work/findings.txt" \
    2> "$work/time.txt" || true
  peak=$(awk -F': ' '/Maximum resident set size/ {printf "%.1f", $2 / 1024}' "$work/time.txt")
  seconds=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, t, ":"); s = 0;
    for (i = 1; i <= n; ++i) s = s * 60 + t[i]; print s}' "$work/time.txt")
  findings=$(($(wc -l < "$work/findings.txt") - 1))
  printf '%-22s %10s %14s %10s %s (%s)\n' "$page" "$(stat -c %s "$work/$page")" "$peak" \
    "$seconds" "$findings" "$(head -c 60 "$work/findings.txt" | head -n 1)"
done
