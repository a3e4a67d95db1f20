#include "core/headless/HelpText.h"

namespace glimforge {

std::string HelpText() {
    return R"(Glimforge - Setup Wizard: turns the content of an HTML screen saver into a package
from which it installs on Windows.

Usage:
  glimforge                     open the wizard
  glimforge ANSWERS             open the wizard on page 1 with every answer filled in
                                from the answers file ANSWERS
  glimforge --build ANSWERS [--dest DIR] [--quiet]
                                build the package from ANSWERS, without a window
  glimforge --help              show this help

An answers file keeps every answer of a run: the name, the destination, the ticked
dependencies, the content files with their registration marks, the screens with their
sizes and the closing options. Save one with "Save Answers..." on the wizard's last
page. It is JSON in UTF-8 (the README describes it); relative paths in it are taken
from the answers file's own folder.

--build checks the answers as the wizard's pages do: the screen saver name, the
destination and the startup entry. A missing destination folder is made when its
parent folder exists; one that holds files, or that another run is writing into, is
refused. It then runs the six steps of
Finish, printing a line as each starts and every failure with the description the
wizard would show. A failing step does not stop the build. On a console, the copy of
the content files shows its progress on one line, redrawn in place: the files and
bytes copied of the total, the rate and the time left. Sent to a file or a pipe, the
output has the step lines only.

  --dest DIR  build into DIR instead of the answers' destination; a relative DIR is
              taken from the current folder.
  --quiet     print nothing but the failures and the refusals.

Exit codes:
  0  the package was built, and every step succeeded
  1  the package was built, but a step failed: the messages above say which
  2  nothing was built: the answers or the command line were refused, or another
     run holds the destination, with a message that names what is wrong
  3  an error no check foresaw stopped the program; the message says which
)";
}

}  // namespace glimforge
