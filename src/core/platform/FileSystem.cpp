#include "core/platform/FileSystem.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/platform/Failure.h"
#include "core/platform/NativePath.h"
#include "core/platform/Text.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace glimforge {

namespace {

std::string Capitalised(std::string sText) {
    if (!sText.empty() && sText[0] >= 'a' && sText[0] <= 'z') {
        sText[0] = static_cast<char>(sText[0] - 'a' + 'A');
    }
    return sText;
}

[[noreturn]] void ThrowFailure(const std::error_code& error, const std::string& sWhat) {
    throw Failure(Capitalised(error.message()) + ": " + sWhat, error.value());
}

// What the system said about the last failed file operation.
std::string SystemReason() {
    const int iError = errno;
    return iError == 0 ? "the system gave no reason" : std::generic_category().message(iError);
}

// A plain file, as a listing of "*.*" shows it once hidden and system files are left out.
bool IsPlainFile(const fs::directory_entry& entry) {
    std::error_code error;
    if (!entry.is_regular_file(error)) {
        return false;
    }
#ifdef _WIN32
    const DWORD attributes = GetFileAttributesW(entry.path().c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
#else
    // A leading dot is how this platform hides a file.
    return entry.path().filename().native().front() != '.';
#endif
}

#ifdef _WIN32

// The system's wording of an error number.
std::string SystemMessage(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring message(buffer, length);
    LocalFree(buffer);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L'.')) {
        message.pop_back();
    }
    return FromNativePath(fs::path(message));
}

#endif

}  // namespace

void CopyFileReplacing(const std::string& sSource, const std::string& sTarget) {
    std::error_code error;
    const fs::path source = ToNativePath(sSource);
    if (!fs::is_regular_file(source, error)) {
        throw Failure("File not found: " + Quoted(sSource), ENOENT);
    }
    const std::string sWhat = "cannot copy " + Quoted(sSource) + " to " + Quoted(sTarget);
#ifdef _WIN32
    // The system's own copy: the runtime library's replaces no existing file here.
    if (!CopyFileW(source.c_str(), ToNativePath(sTarget).c_str(), FALSE)) {
        const DWORD number = GetLastError();
        throw Failure(SystemMessage(number) + ": " + sWhat, static_cast<int>(number));
    }
#else
    // copy_file hands the work to the kernel where it can (sendfile, copy_file_range).
    fs::copy_file(source, ToNativePath(sTarget), fs::copy_options::overwrite_existing, error);
    if (error) {
        ThrowFailure(error, sWhat);
    }
#endif
}

void MakeDirectory(const std::string& sPath) {
    std::error_code error;
    const fs::path path = ToNativePath(sPath);
    if (fs::exists(fs::symlink_status(path, error))) {
        throw Failure("A file or folder of that name already exists: " + Quoted(sPath), EEXIST);
    }
    fs::create_directory(path, error);
    if (error) {
        ThrowFailure(error, "cannot make the folder " + Quoted(sPath));
    }
}

FolderListing ListFolder(const std::string& sDirectory) {
    std::error_code error;
    FolderListing listing;
    for (fs::directory_iterator entry(ToNativePath(sDirectory), error), end;
         !error && entry != end; entry.increment(error)) {
        std::error_code linkError;
        if (entry->is_symlink(linkError)) {
            listing.links.push_back(FromNativePath(entry->path().filename()));
        } else if (IsPlainFile(*entry)) {
            listing.plainFiles.push_back(FromNativePath(entry->path().filename()));
        }
    }
    if (error) {
        ThrowFailure(error, Quoted(sDirectory));
    }
    return listing;
}

EntryKind KindOfEntry(const std::string& sPath, std::string& sReason) {
    const fs::path path = ToNativePath(sPath);
    std::error_code error;
    const fs::file_status linkStatus = fs::symlink_status(path, error);
    if (linkStatus.type() == fs::file_type::not_found) {
        return EntryKind::Missing;
    }
    if (error) {
        sReason = error.message();
        return EntryKind::Unknown;
    }
    return fs::is_directory(path, error) ? EntryKind::Folder : EntryKind::Other;
}

std::string ReadWholeFile(const std::string& sPath, std::string& bytes) {
    const fs::path path = ToNativePath(sPath);
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) {
        return {};
    }
    if (fs::is_directory(status)) {
        return "a folder of that name is in its place";
    }
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return SystemReason();
    }
    // One read of the size the file has; the rest, should it have grown since, after it.
    std::error_code sizeError;
    const std::uintmax_t iSize = fs::file_size(path, sizeError);
    bytes.resize(sizeError ? 0 : static_cast<size_t>(iSize));
    file.read(&bytes[0], static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(file.gcount()));
    if (file) {
        bytes.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return file.bad() ? SystemReason() : std::string();
}

std::string ReplaceWholeFile(const std::string& sPath, const std::string& bytes) {
    const fs::path path = ToNativePath(sPath);
    std::error_code error;
    if (!path.parent_path().empty() && !fs::is_directory(path.parent_path(), error)) {
        return "its folder " + Quoted(FromNativePath(path.parent_path())) + " does not exist";
    }
    // Written beside the file and then moved over it, so that a failure half-way
    // never leaves the file that was there cut short.
    fs::path partial = path;
    partial += ".partial";
    errno = 0;
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    if (!file) {
        return SystemReason();
    }
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    std::string sProblem = file ? std::string() : SystemReason();
    if (sProblem.empty()) {
#ifdef _WIN32
        if (!MoveFileExW(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
            sProblem = SystemMessage(GetLastError());
        }
#else
        fs::rename(partial, path, error);
        sProblem = error ? error.message() : std::string();
#endif
    }
    if (!sProblem.empty()) {
        fs::remove(partial, error);
    }
    return sProblem;
}

bool IsExistingDirectory(const std::string& sPath) {
    std::error_code error;
    return fs::is_directory(ToNativePath(sPath), error);
}

bool IsExistingFile(const std::string& sPath) {
    std::error_code error;
    return fs::is_regular_file(ToNativePath(sPath), error);
}

}  // namespace glimforge
