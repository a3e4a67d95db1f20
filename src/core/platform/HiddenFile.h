#pragma once

#include <filesystem>

namespace glimforge {

// True for a file that the system hides from a listing of "*.*": on Windows a hidden or
// system file by its attributes, here a name that starts with a dot.
bool IsHiddenFile(const std::filesystem::path& path);

}  // namespace glimforge
