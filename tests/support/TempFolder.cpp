/*
 * Makes a uniquely named folder under the system's temp folder and removes it when the object
 * goes. Also holds small binary file helpers that go through the native path conversion.
 */
#include "support/TempFolder.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/platform/NativePath.h"

namespace fs = std::filesystem;

namespace glimforge::test {

TempFolder::TempFolder() {
    // Two folders made in the same clock tick would share a stamp; this process-wide counter keeps
    // their names apart.
    static std::atomic<int> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    const fs::path path = fs::temp_directory_path() /
                          ("glimforge-test-" + std::to_string(stamp) + "-" + std::to_string(counter++));
    fs::create_directories(path);
    m_sPath = FromNativePath(path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Owner rights on the folder itself are added back first, so a test that took them away still
    // has it removed.
    fs::permissions(ToNativePath(m_sPath), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(ToNativePath(m_sPath), ignored);
}

std::string TempFolder::operator/(const std::string& sName) const {
    return JoinPath(m_sPath, sName);
}

void WriteTextFile(const std::string& sPath, const std::string& sContent) {
    fs::create_directories(ToNativePath(sPath).parent_path());
    // Binary, so line endings are written as given.
    std::ofstream file(ToNativePath(sPath), std::ios::binary);
    file << sContent;
    if (!file) {
        throw std::runtime_error("cannot write " + sPath);
    }
}

std::string ReadTextFile(const std::string& sPath) {
    std::ifstream file(ToNativePath(sPath), std::ios::binary);
    std::ostringstream content;
    // A file that cannot be opened gives an empty string.
    content << file.rdbuf();
    return content.str();
}

bool Exists(const std::string& sPath) {
    std::error_code ignored;
    return fs::exists(ToNativePath(sPath), ignored);
}

}  // namespace glimforge::test
