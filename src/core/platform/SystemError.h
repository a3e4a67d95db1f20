#pragma once

#include <string>
#include <system_error>

namespace glimforge {

// The system's own wording of an error, so that a message gives its true reason
// ("No space left on device"), with a capital first letter and no full stop.
std::string ErrnoText(int iNumber);

// The wording of an error code of the standard library, in the same form.
std::string ErrorCodeText(const std::error_code& error);

// A system's message in that form: a capital first letter, without the line break and
// the full stop at its end.
std::string AsReason(std::string sMessage);

}  // namespace glimforge
