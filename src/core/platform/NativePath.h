#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace glimforge {

// The separator that ends a package directory and joins the names inside it: the
// backslash on Windows, the slash here.
extern const char kPathSeparator;

// The characters after which FileNameOnly takes a path's last name: the backslash, and
// here also the slash of this system's own paths.
extern const char* const kFolderSeparators;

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

// Makes the path a full one in the form a folder list shows it: no "." or "..", no
// separator at the end but a root's; a relative one is taken from the current folder.
// False, with the system's reason, when it cannot be: the current folder can be gone
// (deleted under the running program), which is told, not thrown. On Windows the
// system forms it, so that "\\?\" and network paths keep their form.
bool MakeFullPath(std::string& sPath, std::string& sReason);

// The characters that lead a name out of the folder it is joined to: either system's
// separator, and on Windows the drive's colon.
extern const char* const kCharactersLeavingAFolder;

// True for a name that stays inside the folder it is joined to: not empty, not "." or
// "..", and without a character that leaves the folder.
bool IsSingleName(const std::string& sName);

// The root of the path's drive ("C:\") on Windows; empty here, where paths have no drives.
std::string DriveRootOf(const std::string& sPath);

}  // namespace glimforge
