#pragma once

#include <string>

namespace glimforge {

// What the destination check tells the author, line breaks as CR LF.
std::string DestinationHoldsFilesMessage();
std::string DestinationMissingQuestion(const std::string& sDestination);
std::string DestinationNotCreatedMessage(const std::string& sDestination);

// The destination check without a window, on the destination without its blanks. A
// missing destination is made, one level, as the wizard makes it when the author agrees;
// one that holds plain files is refused. Answers the package directory: the destination
// with a separator at its end. A refusal is a Failure with the message the window shows,
// followed by the system's reason where it gave one.
std::string AcceptDestination(const std::string& sDestination);

}  // namespace glimforge
