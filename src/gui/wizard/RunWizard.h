#pragma once

#include <string>

namespace glimforge {

// Shows the wizard until it is closed, with the answers file opened in it when one is
// given, and answers the program's exit code. argc must outlive the call: the application
// object holds on to it.
int RunWizard(int& argc, char* argv[], const std::string& sApplicationFolder,
              const std::string& sAnswersFile);

}  // namespace glimforge
