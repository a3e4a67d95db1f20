/*
 * Wraps std::filesystem through its error_code overloads, so no library call throws here; a
 * failure becomes a Failure that carries the system's error number, or a reason string for the
 * caller to word. Paths go in and come out as UTF-8 through ToNativePath and FromNativePath.
 * Making, listing and removing look at a link itself; reads, sizes and the existence tests follow
 * it.
 */
#include "core/platform/FileSystem.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/platform/Failure.h"
#include "core/platform/HiddenFile.h"
#include "core/platform/NativePath.h"
#include "core/platform/SystemError.h"
#include "core/platform/Text.h"

namespace fs = std::filesystem;

namespace glimforge {

namespace {

// The system's wording comes first, then what failed, and error.value() becomes the Failure's
// number.
[[noreturn]] void ThrowFailure(const std::error_code& error, const std::string& sWhat) {
    throw Failure(ErrorCodeText(error) + ": " + sWhat, error.value());
}

// What the system said about the last failed file operation.
std::string SystemReason() {
    return ErrnoText(errno);
}

}  // namespace

void MakeDirectory(const std::string& sPath) {
    std::error_code error;
    const fs::path path = ToNativePath(sPath);
    // symlink_status is used, so a dangling link of that name also counts as taken instead of
    // being followed.
    if (fs::exists(fs::symlink_status(path, error))) {
        throw Failure("A file or folder of that name already exists: " + Quoted(sPath), EEXIST);
    }
    fs::create_directory(path, error);
    if (error) {
        // The system says only "No such file or directory"; the folder meant is the parent.
        fs::path named = path.lexically_normal();
        if (!named.has_filename()) {
            named = named.parent_path();  // a path given with a separator at its end
        }
        const fs::path parent = named.parent_path();
        std::error_code parentError;
        // Only a parent that is truly absent gets this message; any other error, or a parent that
        // is a dangling link, gets the generic one below.
        if (error == std::errc::no_such_file_or_directory && !parent.empty() &&
            fs::symlink_status(parent, parentError).type() == fs::file_type::not_found) {
            throw Failure("Cannot make the folder " + Quoted(sPath) + ": the folder " +
                              Quoted(FromNativePath(parent)) + " that is to hold it does not exist.",
                          error.value());
        }
        ThrowFailure(error, "cannot make the folder " + Quoted(sPath));
    }
}

FolderListing ListFolder(const std::string& sDirectory) {
    std::error_code error;
    FolderListing listing;
    // Any error, whether at opening or between entries, ends the loop and is thrown after it, so a
    // folder read only in part gives no listing.
    for (fs::directory_iterator entry(ToNativePath(sDirectory), error), end; !error && entry != end;
         entry.increment(error)) {
        std::string sName = FromNativePath(entry->path().filename());
        std::error_code kindError;
        // The order of the tests matters: links come first, so a link to a folder is listed as a
        // link, and the hidden test only sees regular files.
        const fs::file_status status = entry->symlink_status(kindError);
        if (fs::is_symlink(status)) {
            listing.links.push_back(std::move(sName));
        } else if (fs::is_directory(status)) {
            listing.folders.push_back(std::move(sName));
        } else if (!fs::is_regular_file(status)) {
            listing.others.push_back(std::move(sName));
        } else if (IsHiddenFile(entry->path())) {
            listing.hiddenFiles.push_back(std::move(sName));
        } else {
            listing.plainFiles.push_back(std::move(sName));
        }
    }
    if (error) {
        ThrowFailure(error, Quoted(sDirectory));
    }
    return listing;
}

std::string RemoveEntry(const std::string& sPath) {
    const fs::path path = ToNativePath(sPath);
    std::error_code error;
    // A folder that still holds entries fails here and stays; only a regular file, looked at
    // without following links, gets the retry.
    fs::remove(path, error);
    // Windows keeps a read-only file, as a copy of a read-only source is; a link is
    // never changed.
    std::error_code statusError;
    if (error && fs::is_regular_file(fs::symlink_status(path, statusError))) {
        std::error_code permissionError;
        // Owner write is added so that Windows will delete the file; if adding it fails, the first
        // error is answered.
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, permissionError);
        if (!permissionError) {
            fs::remove(path, error);
        }
    }
    return error ? ErrorCodeText(error) : std::string();
}

EntryKind KindOfEntry(const std::string& sPath, std::string& sReason) {
    const fs::path path = ToNativePath(sPath);
    std::error_code error;
    const fs::file_status linkStatus = fs::symlink_status(path, error);
    // This is tested before the error, because a missing path also sets the error but must be
    // Missing, not Unknown.
    if (linkStatus.type() == fs::file_type::not_found) {
        return EntryKind::Missing;
    }
    if (error) {
        sReason = error.message();
        return EntryKind::Unknown;
    }
    // is_directory follows the link; a dangling link or a target that cannot be reached fails it
    // and counts as Other.
    return fs::is_directory(path, error) ? EntryKind::Folder : EntryKind::Other;
}

std::string ReadWholeFile(const std::string& sPath, std::string& bytes) {
    const fs::path path = ToNativePath(sPath);
    // The size of a file that is there is all a read needs to know first; only when there
    // is none does the file's status tell why.
    std::error_code sizeError;
    const std::uintmax_t iSize = fs::file_size(path, sizeError);
    if (sizeError) {
        std::error_code error;
        const fs::file_status status = fs::status(path, error);
        // fs::status follows links, so a dangling link reads as a missing file.
        if (!fs::exists(status)) {
            return {};
        }
        if (fs::is_directory(status)) {
            return "a folder of that name is in its place";
        }
    }
    // errno is cleared so that the reason after a failed open is the open's own errno, not one
    // left from earlier.
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return SystemReason();
    }
    // One read of the size the file has; the rest, should it have grown since, after it.
    bytes.resize(sizeError ? 0 : static_cast<size_t>(iSize));
    file.read(&bytes[0], static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(file.gcount()));
    if (file) {
        bytes.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // Reaching the end sets eof and fail, which are normal here; only badbit reports a read error.
    return file.bad() ? SystemReason() : std::string();
}

std::string NotAFileReason(const std::string& sPath, int iOpenError) {
    std::error_code error;
    const fs::file_status status = fs::status(ToNativePath(sPath), error);
    switch (status.type()) {
        case fs::file_type::not_found:
            return "does not exist";
        case fs::file_type::regular:
            // A regular file with no open error has no reason at all; a given open error becomes a
            // reason with the system's text.
            return iOpenError == 0 ? std::string() : "cannot be read: " + ErrnoText(iOpenError);
        case fs::file_type::directory:
            return "is a folder, not a file";
        case fs::file_type::fifo:
            return "is a named pipe (FIFO), not a file";
        case fs::file_type::socket:
            return "is a socket, not a file";
        case fs::file_type::block:
        case fs::file_type::character:
            return "is a device, not a file";
        default:
            // This case also covers a status error, such as a name that is too long, whose type is
            // none.
            return error ? "cannot be reached: " + ErrorCodeText(error) : "is not a plain file";
    }
}

std::string NameInFolderIgnoringCase(const std::string& sFolder, const std::string& sName) {
    // Example: with "Read.ME" in the folder and sName "read.me", the answer is "Read.ME"; an exact
    // entry wins wherever it comes in the listing.
    const std::string sFolded = FoldCase(sName);
    std::string sFound = sName;
    bool bFound = false;
    std::error_code error;
    for (fs::directory_iterator entry(ToNativePath(sFolder), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string sEntryName = FromNativePath(entry->path().filename());
        if (sEntryName == sName) {
            return sName;
        }
        // Only the first case-folded match is kept; a listing error ends the search with what was
        // found so far.
        if (!bFound && FoldCase(sEntryName) == sFolded) {
            sFound = sEntryName;
            bFound = true;
        }
    }
    return sFound;
}

bool IsExistingDirectory(const std::string& sPath) {
    std::error_code error;
    return fs::is_directory(ToNativePath(sPath), error);
}

bool IsExistingFile(const std::string& sPath) {
    std::error_code error;
    return fs::is_regular_file(ToNativePath(sPath), error);
}

std::optional<std::uintmax_t> SizeOfFile(const std::string& sPath) {
    std::error_code error;
    const std::uintmax_t iSize = fs::file_size(ToNativePath(sPath), error);
    if (error) {
        return std::nullopt;
    }
    return iSize;
}

FileSizeLook LookAtFileSize(const std::string& sPath) {
    std::error_code error;
    const std::uintmax_t iSize = fs::file_size(ToNativePath(sPath), error);
    if (error) {
        // Both the system's text and its number are kept, so that RequireFileSize can throw them
        // unchanged.
        return {std::nullopt, error.message(), error.value()};
    }
    return {iSize, {}, 0};
}

std::uintmax_t RequireFileSize(const std::string& sPath) {
    const FileSizeLook look = LookAtFileSize(sPath);
    if (!look.bytes) {
        throw Failure(look.sProblem, look.iError);
    }
    return *look.bytes;
}

}  // namespace glimforge
