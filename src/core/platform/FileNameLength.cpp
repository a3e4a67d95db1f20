#include "core/platform/FileNameLength.h"

#include <filesystem>

#include "core/platform/NativePath.h"

namespace glimforge {

namespace {

// NAME_MAX of the usual Linux file systems, and the longest path component on Windows.
constexpr std::size_t kLongestFileName = 255;

}  // namespace

std::string FileNameLengthProblem(const std::string& sName) {
    const std::size_t iLength = ToNativePath(sName).native().size();
    if (iLength <= kLongestFileName) {
        return {};
    }
    const std::string sUnits =
        sizeof(std::filesystem::path::value_type) == 1 ? "bytes" : "UTF-16 code units";
    return "is " + std::to_string(iLength) + " " + sUnits + " long, but a file name here holds at most " +
           std::to_string(kLongestFileName);
}

}  // namespace glimforge
