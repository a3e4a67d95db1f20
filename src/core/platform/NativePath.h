#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace glimforge {

// The separator that ends a package directory and joins the names inside it.
#ifdef _WIN32
constexpr char kPathSeparator = '\\';
#else
constexpr char kPathSeparator = '/';
#endif

// Paths travel through the system as UTF-8 text; these turn them into the
// file system's own form and back, so that names beyond ASCII survive on Windows too.
std::filesystem::path ToNativePath(const std::string& sPath);
std::string FromNativePath(const std::filesystem::path& path);

// The text with a separator appended unless it already ends in one.
std::string WithTrailingSeparator(const std::string& sPath);

// The folder, a separator and the name.
std::string JoinPath(const std::string& sFolder, const std::string& sName);

// The path as given when it is absolute; a relative one is taken from the folder.
std::string PathFrom(const std::string& sFolder, const std::string& sPath);

// The full path, a relative one taken from the current folder, without "." and ".."
// parts; a network path (\\server\share) and a \\?\ path stay what they are. Sets
// the error, and answers an empty text, when the current folder cannot be found.
std::string FullPath(const std::string& sPath, std::error_code& error);

// True for a name that stays inside the folder it is joined to: not empty, not "."
// or "..", and without a separator of either platform (nor a drive colon on Windows).
bool IsSingleName(const std::string& sName);

}  // namespace glimforge
