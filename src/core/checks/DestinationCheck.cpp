#include "core/checks/DestinationCheck.h"

#include "core/platform/Failure.h"
#include "core/platform/FileSystem.h"
#include "core/platform/NativePath.h"
#include "core/platform/Text.h"
#include "core/checks/DestinationListings.h"

namespace glimforge {

namespace {

const std::string kParagraph = "\r\n\r\n";

}  // namespace

std::string DestinationHoldsFilesMessage() {
    return "The destination directory already contains files.  Setup wizard requires an empty "
           "directory to create the distribution program.  Please remove all files from this "
           "directory or select a new directory.";
}

std::string DestinationMissingQuestion(const std::string& sDestination) {
    return sDestination + kParagraph + "This directory doesn't exist.  Do you want to create it?";
}

std::string DestinationNotCreatedMessage(const std::string& sDestination) {
    return sDestination + kParagraph + "The destination directory could not be created.";
}

std::string AcceptDestination(const std::string& sDestination) {
    const std::string sDirectory = TrimBlanks(sDestination);
    if (!IsExistingDirectory(sDirectory)) {
        try {
            MakeDirectory(sDirectory);
        } catch (const Failure& failure) {
            throw Failure(DestinationNotCreatedMessage(sDirectory) + "\r\n" +
                          failure.Description());
        }
    } else if (!ListsAsEmpty(sDirectory)) {
        throw Failure(DestinationHoldsFilesMessage());
    }
    return WithTrailingSeparator(sDirectory);
}

}  // namespace glimforge
