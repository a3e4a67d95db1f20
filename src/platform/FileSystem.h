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

// The plain files of a folder: no subfolders, no hidden and no system files.
std::vector<std::string> ListPlainFiles(const std::string& sDirectory);

bool IsExistingDirectory(const std::string& sPath);
bool IsExistingFile(const std::string& sPath);

}  // namespace glimforge
