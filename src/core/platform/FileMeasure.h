#pragma once

#include <cstdint>
#include <string>

namespace glimforge {

// A file's size and SHA-256: what a package's manifest says of each of its files.
struct FileMeasure {
    std::uintmax_t bytes = 0;
    std::string sha256;  // 64 lower-case hexadecimal digits
};

// Reads the whole file and measures it. A Failure with the system's reason when it cannot.
FileMeasure MeasureFile(const std::string& sPath);

}  // namespace glimforge
