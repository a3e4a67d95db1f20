/*
 * Puts system error wordings into one form; both texts go through AsReason.
 */
#include "core/platform/SystemError.h"

namespace glimforge {

std::string AsReason(std::string sMessage) {
    // Only an ASCII first letter is raised.
    if (!sMessage.empty() && sMessage[0] >= 'a' && sMessage[0] <= 'z') {
        sMessage[0] = static_cast<char>(sMessage[0] - 'a' + 'A');
    }
    // Repeats, so "no space left on device.\r\n" ends as "No space left on device".
    while (!sMessage.empty() &&
           (sMessage.back() == '\n' || sMessage.back() == '\r' || sMessage.back() == '.')) {
        sMessage.pop_back();
    }
    return sMessage;
}

std::string ErrnoText(int iNumber) {
    return iNumber == 0 ? "The system gave no reason"
                        : AsReason(std::generic_category().message(iNumber));
}

std::string ErrorCodeText(const std::error_code& error) {
    return AsReason(error.message());
}

}  // namespace glimforge
