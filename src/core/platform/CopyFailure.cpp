/*
 * Words the two copy failures the author sees; each keeps the system's error number, so callers
 * can still test it.
 */
#include "core/platform/CopyFailure.h"

#include "core/platform/Text.h"

namespace glimforge {

Failure CopyFailure(const std::string& sReason, int iNumber, const std::string& sSource,
                    const std::string& sTarget) {
    return Failure(sReason + ": cannot copy " + Quoted(sSource) + " to " + Quoted(sTarget),
                   iNumber);
}

Failure SourceRefusal(const std::string& sSource, const std::string& sReason, int iNumber) {
    return Failure("The file " + Quoted(sSource) + " cannot be copied: it " + sReason + ".",
                   iNumber);
}

}  // namespace glimforge
