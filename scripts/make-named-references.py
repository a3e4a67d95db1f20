#!/usr/bin/env python3
"""Writes src/core/preflight/NamedReferences.inc: HTML's named character references
(the names browsers decode, with and without the closing semicolon) and the UTF-8
text of each, sorted by name for a binary search. Python's own copy of the table is
the source: run this again when a newer Python brings a newer table."""
import html.entities
import pathlib

def c_string(text):
    return '"' + ''.join(
        chr(b) if 0x20 <= b < 0x7F and chr(b) not in '"\\?' else '\\%03o' % b
        for b in text.encode('utf-8')) + '"'

rows = sorted(html.entities.html5.items())
lines = ['// Written by scripts/make-named-references.py from Python %s\'s table; do not edit.'
         % __import__('platform').python_version()]
lines += ['{%s, %s},' % (c_string(name), c_string(value)) for name, value in rows]
target = pathlib.Path(__file__).resolve().parent.parent / 'src/core/preflight/NamedReferences.inc'
target.write_text('\n'.join(lines) + '\n')
print('%d names written to %s' % (len(rows), target))
