/*
 * Holds the fixed text that --help prints. It describes behaviour kept in other code: the options
 * ReadProgramArguments accepts and refuses, the order of a build in BuildFromAnswers, and the exit
 * codes declared beside RunWithoutWindow. A change to any of these needs the matching change here,
 * since nothing ties the text to them.
 */
#include "core/headless/HelpText.h"

namespace glimforge {

// The literal is returned by value, and RunWithoutWindow writes it to out as it stands and exits
// with kExitBuilt, which is 0.
std::string HelpText() {
    // A raw string keeps the quotes and line breaks as typed, so no escapes are needed, and the
    // final line break is part of the text. The usage lines name only --help, though -h and /?
    // show it too. The --check codes match kExitNoWarnings and kExitWarnings. Its code 2 under
    // --strict comes from RunPreflightFor throwing, which CheckAnswers turns into kExitRefused.
    // WithOptionsChecked refuses --quiet with --format, and --dest or --quiet with --check.
    return R"(Glimforge - Setup Wizard: turns the content of an HTML screen saver into a package
from which it installs on Windows.

Usage:
  glimforge                     open the wizard
  glimforge ANSWERS             open the wizard on page 1 with every answer filled in
                                from the answers file ANSWERS
  glimforge --build ANSWERS [--dest DIR] [--quiet] [--strict] [--format FORMAT]
                                build the package from ANSWERS, without a window
  glimforge --check ANSWERS [--strict] [--format FORMAT]
                                print the pre-flight check of ANSWERS, build nothing
  glimforge --help              show this help

An answers file keeps every answer of a run: the name, the destination, the ticked
dependencies, the content files with their registration marks, the screens with their
sizes and the closing options. Save one with "Save Answers..." on the wizard's last
page. It is JSON in UTF-8 (the README describes it); relative paths in it are taken
from the answers file's own folder.

--build checks the answers as the wizard's pages do: the screen saver name and the
startup entry. It prints the pre-flight check's findings, as page 7 of the wizard
shows them, then checks the destination: a missing destination folder is made when
its parent folder exists; one that holds files, that cannot be written into, or that
another run is writing into, is refused. What an interrupted run left in it is removed,
and the build says so. It then runs the six steps of Finish, printing a line as each
starts and every failure with the description the wizard would show. A failing step
does not stop the build. On a console, the copy of the content files shows its progress on
one line, redrawn in place: the files and bytes copied of the total, the rate and
the time left. Sent to a file or a pipe, the output has the step lines only.

The pre-flight check reads every content file and tells what will break on your
users' machines: files the pages refer to that the package leaves out, places on
your own disk, names in other letter case, web addresses, pages that are not text,
and registration marks that do not fit the file. Each finding is a warning, a note
or an info, with the wizard page to go back to and what to do; the totals come last.

--check reads and checks the answers as --build does, but for the destination,
prints the findings and builds nothing: it writes nothing at all.

  --dest DIR       build into DIR instead of the answers' destination; a relative
                   DIR is taken from the current folder.
  --quiet          print nothing but the failures and the refusals: no findings,
                   but those that make --strict refuse.
  --strict         a warning refuses the answers: --build then builds nothing and
                   writes nothing.
  --format FORMAT  how the findings are printed: text (the default), a line each;
                   or json, a JSON object a line for CI, with the fields severity,
                   kind, page, source, line, reference and message, and a last line
                   of the kind "totals". With json, --build tells its steps on the
                   error output, so that the output holds only the JSON lines.

Exit codes of --build:
  0  the package was built, and every step succeeded
  1  a step failed: the package is incomplete, or no part of it was built; the
     last message names the steps that failed
  2  nothing was built: the answers or the command line were refused, or another
     run holds the destination, with a message that names what is wrong, or
     --strict was given and the check found a warning
  3  an error no check foresaw stopped the program; the message says which

Exit codes of --check:
  0  the check found no warning (notes and infos may be printed)
  1  the check found a warning
  2  the answers or the command line were refused, with a message that names what
     is wrong, or --strict was given and the check found a warning
  3  an error no check foresaw stopped the program; the message says which
)";
}

}  // namespace glimforge
