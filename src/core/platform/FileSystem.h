#pragma once

#include <string>
#include <vector>

namespace glimforge {

// File operations of the package generator and the page checks. Each throws a
// Failure whose description names what went wrong and the path it went wrong on.

// Copies the whole file to the target, creating it or replacing a file of that name.
void CopyFileReplacing(const std::string& sSource, const std::string& sTarget);

// Makes one folder whose parent exists; an existing file or folder of that name is a failure.
void MakeDirectory(const std::string& sPath);

// What a listing of a folder shows: its plain files (no subfolders, no hidden and no
// system files) and, apart from them, its symbolic links of every kind. A Failure
// when the folder cannot be listed.
struct FolderListing {
    std::vector<std::string> plainFiles;
    std::vector<std::string> links;
};
FolderListing ListFolder(const std::string& sDirectory);

// What a path names, a symbolic link taken as what it leads to; a dangling link is Other.
enum class EntryKind { Missing, Folder, Other, Unknown };
// Unknown, with the system's reason, when the system cannot tell.
EntryKind KindOfEntry(const std::string& sPath, std::string& sReason);

// The whole file into bytes. Answers the problem when the file is there but cannot
// be read; a missing file is no problem and leaves the bytes empty.
std::string ReadWholeFile(const std::string& sPath, std::string& bytes);

// Creates or replaces the file with the bytes. Answers the problem; empty when it worked.
std::string ReplaceWholeFile(const std::string& sPath, const std::string& bytes);

bool IsExistingDirectory(const std::string& sPath);
bool IsExistingFile(const std::string& sPath);

}  // namespace glimforge
