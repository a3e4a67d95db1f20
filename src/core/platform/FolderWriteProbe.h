#pragma once

#include <string>

namespace glimforge {

// Whether the program can write into the folder: makes an empty file under a temporary name
// there, by an exclusive create, and removes it. Answers the system's reason ("Permission
// denied", "Read-only file system") when it cannot; empty when it can.
std::string WriteProblemIn(const std::string& sFolder);

}  // namespace glimforge
