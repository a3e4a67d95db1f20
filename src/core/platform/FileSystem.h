#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glimforge {

// File operations of the package generator and the page checks. Each throws a
// Failure whose description names what went wrong and the path it went wrong on.

// Makes one folder whose parent exists; an existing file or folder of that name is a failure.
void MakeDirectory(const std::string& sPath);

// Every entry of a folder by its kind. Its plain files are what a listing of "*.*" shows
// (no subfolders, no hidden and no system files); a symbolic link of every kind is a link
// only, wherever it leads. A Failure when the folder cannot be listed.
struct FolderListing {
    std::vector<std::string> plainFiles;
    std::vector<std::string> hiddenFiles;  // hidden and system files
    std::vector<std::string> folders;
    std::vector<std::string> links;
    std::vector<std::string> others;  // named pipes, sockets, devices
};
FolderListing ListFolder(const std::string& sDirectory);

// Removes a file, a symbolic link itself, or an empty folder; answers the system's reason
// when it cannot, empty when it did. Nothing is followed, and a folder that holds anything
// stays.
std::string RemoveEntry(const std::string& sPath);

// What a path names, a symbolic link taken as what it leads to; a dangling link is Other.
enum class EntryKind { Missing, Folder, Other, Unknown };
// Unknown, with the system's reason, when the system cannot tell.
EntryKind KindOfEntry(const std::string& sPath, std::string& sReason);

// The whole file into bytes. Answers the problem when the file is there but cannot
// be read; a missing file is no problem and leaves the bytes empty.
std::string ReadWholeFile(const std::string& sPath, std::string& bytes);

// Why the path cannot be read as a file, as a phrase that follows "it": "does not exist",
// "is a folder, not a file", "is a named pipe (FIFO), not a file", "cannot be reached:
// File name too long", ...; empty for a file (or a link to one) that can be opened.
// iOpenError is the system's error of a failed attempt to open it, 0 when none was made.
std::string NotAFileReason(const std::string& sPath, int iOpenError = 0);

// The name of the folder's entry that has the name in any letter case, as Windows finds
// it; the name itself when it is there as given or when no entry has it.
std::string NameInFolderIgnoringCase(const std::string& sFolder, const std::string& sName);

bool IsExistingDirectory(const std::string& sPath);
bool IsExistingFile(const std::string& sPath);

// The file's size; nothing where the system cannot tell it, as for a missing file or a folder.
std::optional<std::uintmax_t> SizeOfFile(const std::string& sPath);
// The same with the system's reason and error number where there is no size ("No such file
// or directory", "Is a directory"): one look that a caller can keep and share.
struct FileSizeLook {
    std::optional<std::uintmax_t> bytes;
    std::string sProblem;
    int iError = 0;
};
FileSizeLook LookAtFileSize(const std::string& sPath);
// The same, or a Failure with the system's reason ("No such file or directory", "Is a
// directory").
std::uintmax_t RequireFileSize(const std::string& sPath);

}  // namespace glimforge
