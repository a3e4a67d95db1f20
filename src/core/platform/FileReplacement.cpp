#include "core/platform/FileReplacement.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <utility>

#include "core/platform/Failure.h"
#include "core/platform/FileSystem.h"
#include "core/platform/NativePath.h"
#include "core/platform/SystemError.h"
#include "core/platform/Text.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace glimforge {

namespace {

// Names taken by others are passed over; this many in a row means something else is wrong.
constexpr int kNameAttempts = 100;

// "~glf" and eight hexadecimal digits: sixteen characters, whatever the target's name, and
// a plain file that the destination check shows should a kill leave one behind.
std::string TemporaryName() {
    static const std::uint32_t kProcessBase = std::random_device{}();
    static std::atomic<std::uint32_t> nextNumber{0};
    std::uint32_t iNumber = kProcessBase + nextNumber++ * 2654435761u;
    static const char kHex[] = "0123456789abcdef";
    std::string sName = "~glf00000000.tmp";
    for (size_t i = 11; i >= 4; --i) {
        sName[i] = kHex[iNumber & 0xF];
        iNumber >>= 4;
    }
    return sName;
}

std::string FolderProblem(const fs::path& target) {
    const fs::path folder = target.parent_path();
    std::error_code error;
    if (!folder.empty() && !fs::is_directory(folder, error)) {
        return "its folder " + Quoted(FromNativePath(folder)) + " does not exist";
    }
    return {};
}

// What a copy's failure says after the system's reason; made only when one fails.
std::string CopyNaming(const std::string& sSource, const std::string& sTarget) {
    return ": cannot copy " + Quoted(sSource) + " to " + Quoted(sTarget);
}

const char* const kLinkRefusal =
    "The target is a symbolic link, which the package's writes never follow";

// The copy's failure for a source that is not a file it can read.
[[noreturn]] void RefuseSource(const std::string& sSource, const std::string& sReason,
                               int iNumber) {
    throw Failure("The file " + Quoted(sSource) + " cannot be copied: it " + sReason + ".",
                  iNumber);
}

#ifdef _WIN32

using ErrorNumber = DWORD;

std::string ErrorText(ErrorNumber number) {
    return WindowsErrorText(number);
}

bool IsLink(const fs::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// A temporary file beside the target, made by an exclusive create; removed unless moved.
class TemporaryFile {
public:
    // create makes the file at the path and answers 0, or the error; it must fail on a
    // file that is already there.
    TemporaryFile(const fs::path& target,
                  const std::function<ErrorNumber(const fs::path&)>& create) {
        for (int i = 0; i < kNameAttempts; ++i) {
            m_path = target.parent_path() / ToNativePath(TemporaryName());
            m_error = create(m_path);
            if (m_error != ERROR_FILE_EXISTS && m_error != ERROR_ALREADY_EXISTS) {
                break;
            }
        }
        m_bMade = m_error == 0;
    }
    ~TemporaryFile() {
        if (m_bMade) {
            SetFileAttributesW(m_path.c_str(), FILE_ATTRIBUTE_NORMAL);  // a read-only copy goes too
            DeleteFileW(m_path.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    ErrorNumber Error() const { return m_error; }
    const fs::path& Path() const { return m_path; }

    // Answers the problem; empty when the file now has the target's name.
    std::string MoveOnto(const fs::path& target) {
        if (IsLink(target)) {
            return kLinkRefusal;
        }
        if (!MoveFileExW(m_path.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
            return ErrorText(GetLastError());
        }
        m_bMade = false;
        return {};
    }

private:
    fs::path m_path;
    ErrorNumber m_error = 0;
    bool m_bMade = false;
};

ErrorNumber WriteAll(HANDLE file, const std::string& bytes) {
    for (size_t iDone = 0; iDone < bytes.size();) {
        const DWORD iChunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - iDone, 1u << 30));
        DWORD iWritten = 0;
        if (!WriteFile(file, bytes.data() + iDone, iChunk, &iWritten, nullptr)) {
            return GetLastError();
        }
        iDone += iWritten;
    }
    return 0;
}

ErrorNumber CreateWithBytes(const fs::path& path, const std::string& bytes) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return GetLastError();
    }
    ErrorNumber error = WriteAll(file, bytes);
    if (!CloseHandle(file) && error == 0) {
        error = GetLastError();
    }
    if (error != 0) {
        DeleteFileW(path.c_str());  // made here, so the temporary file's owner does not know it
    }
    return error;
}

ErrorNumber CreateAsCopy(const fs::path& source, const fs::path& path) {
    // The system's own copy; TRUE: it fails rather than replace a file of that name.
    return CopyFileW(source.c_str(), path.c_str(), TRUE) ? 0 : GetLastError();
}

#else

using ErrorNumber = int;

std::string ErrorText(ErrorNumber number) {
    return ErrnoText(number);
}

// Makes a file or folder under a temporary name in the folder, passing over names others
// hold: make(path) answers 0 or the error, EEXIST for a name that is there. Answers the
// last attempt's error, with path the name it tried.
template <typename Make>
ErrorNumber MakeUnderTemporaryName(const fs::path& folder, Make make, fs::path& path) {
    ErrorNumber error = EEXIST;
    for (int i = 0; i < kNameAttempts && error == EEXIST; ++i) {
        path = folder / TemporaryName();
        error = make(path);
    }
    return error;
}

class TemporaryFile {
public:
    // A file of the exact name, for a folder of the run's own that no one else writes in.
    struct ExactName {};
    TemporaryFile(const fs::path& path, mode_t mode, ExactName) : m_path(path) {
        m_error = Create(m_path, mode);
    }
    TemporaryFile(const fs::path& target, mode_t mode) {
        m_error = MakeUnderTemporaryName(
            target.parent_path(), [&](const fs::path& path) { return Create(path, mode); }, m_path);
    }
    ~TemporaryFile() {
        Close();
        if (m_error == 0 && !m_bMoved) {
            unlink(m_path.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    ErrorNumber Error() const { return m_error; }
    int Descriptor() const { return m_iDescriptor; }

    // Answers 0 or the error; a late write failure can show only here.
    ErrorNumber Close() {
        const int iDescriptor = m_iDescriptor;
        m_iDescriptor = -1;
        return iDescriptor >= 0 && close(iDescriptor) != 0 ? errno : 0;
    }

    // Answers the problem; empty when the file stays under the name it was made with.
    std::string Keep() {
        if (const ErrorNumber error = Close(); error != 0) {
            return ErrorText(error);
        }
        m_bMoved = true;
        return {};
    }

    std::string MoveOnto(const fs::path& target) {
        struct stat status {};
        if (lstat(target.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
            return kLinkRefusal;
        }
        if (const ErrorNumber error = Close(); error != 0) {
            return ErrorText(error);
        }
        if (rename(m_path.c_str(), target.c_str()) != 0) {
            return ErrorText(errno);
        }
        m_bMoved = true;
        return {};
    }

private:
    // O_EXCL: a name that is there, a link included, is never opened.
    ErrorNumber Create(const fs::path& path, mode_t mode) {
        m_iDescriptor =
            open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        return m_iDescriptor < 0 ? errno : 0;
    }

    fs::path m_path;
    int m_iDescriptor = -1;
    ErrorNumber m_error = 0;
    bool m_bMoved = false;
};

ErrorNumber WriteAll(int iDescriptor, const char* data, size_t iSize) {
    while (iSize > 0) {
        const ssize_t iWritten = write(iDescriptor, data, iSize);
        if (iWritten < 0 && errno == EINTR) {
            continue;
        }
        if (iWritten < 0) {
            return errno;
        }
        data += iWritten;
        iSize -= static_cast<size_t>(iWritten);
    }
    return 0;
}

constexpr size_t kKernelChunk = size_t{1} << 30;

// What a kernel copy answers when it cannot copy between these two files at all.
constexpr ErrorNumber kKernelCannot = -1;

// Runs one of the kernel's copies to the end of the source, adding what it copies to
// iBytesCopied. The size the source had when it was opened ends the copy too, which saves
// the step that would only find the end: a file still growing is copied as it was then.
// Answers 0, the error, or kKernelCannot when its first step finds that it cannot copy
// between these files.
template <typename Step>
ErrorNumber KernelCopy(Step step, std::uintmax_t iSourceSize, std::uintmax_t& iBytesCopied) {
    for (bool bStarted = false;;) {
        const ssize_t iCopied = step();
        if (iCopied == 0) {
            return 0;
        }
        if (iCopied > 0) {
            bStarted = true;
            iBytesCopied += static_cast<std::uintmax_t>(iCopied);
            if (iSourceSize > 0 && iBytesCopied >= iSourceSize) {
                return 0;
            }
        } else if (errno != EINTR) {
            const bool bCannot = errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP ||
                                 errno == EINVAL || errno == EPERM;
            return !bStarted && bCannot ? kKernelCannot : errno;
        }
    }
}

ErrorNumber ReadAndWrite(int iSource, int iTarget, std::uintmax_t& iBytesCopied) {
    char buffer[128 * 1024];
    for (;;) {
        const ssize_t iRead = read(iSource, buffer, sizeof buffer);
        if (iRead < 0 && errno == EINTR) {
            continue;
        }
        if (iRead <= 0) {
            return iRead < 0 ? errno : 0;
        }
        if (const ErrorNumber error = WriteAll(iTarget, buffer, static_cast<size_t>(iRead));
            error != 0) {
            return error;
        }
        iBytesCopied += static_cast<std::uintmax_t>(iRead);
    }
}

// The kernel's copies first (copy_file_range, then sendfile), so that the bytes need not
// pass through the program; a plain read and write where neither can. Answers 0 or the
// error; iBytesCopied counts what reached the target.
ErrorNumber CopyBytes(int iSource, std::uintmax_t iSourceSize, int iTarget,
                      std::uintmax_t& iBytesCopied) {
    ErrorNumber error = KernelCopy(
        [&] { return copy_file_range(iSource, nullptr, iTarget, nullptr, kKernelChunk, 0); },
        iSourceSize, iBytesCopied);
    if (error == kKernelCannot) {
        error = KernelCopy([&] { return sendfile(iTarget, iSource, nullptr, kKernelChunk); },
                           iSourceSize, iBytesCopied);
    }
    return error == kKernelCannot ? ReadAndWrite(iSource, iTarget, iBytesCopied) : error;
}

// The source, open for reading: a Failure when it is not a file that can be read.
class SourceFile {
public:
    explicit SourceFile(const std::string& sSource) {
        // O_NONBLOCK: a named pipe is told, not waited on.
        m_iDescriptor =
            open(ToNativePath(sSource).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (m_iDescriptor < 0) {
            const ErrorNumber error = errno;
            RefuseSource(sSource, NotAFileReason(sSource, error), error);
        }
        if (fstat(m_iDescriptor, &m_status) != 0 || !S_ISREG(m_status.st_mode)) {
            close(m_iDescriptor);
            RefuseSource(sSource, NotAFileReason(sSource, 0), EINVAL);
        }
    }
    ~SourceFile() { close(m_iDescriptor); }
    SourceFile(const SourceFile&) = delete;
    SourceFile& operator=(const SourceFile&) = delete;

    int Descriptor() const { return m_iDescriptor; }
    mode_t Permissions() const { return m_status.st_mode & 0777; }
    std::uintmax_t Size() const { return static_cast<std::uintmax_t>(m_status.st_size); }

private:
    int m_iDescriptor = -1;
    struct stat m_status {};
};

#endif

}  // namespace

// The temporary file of a copy, with what a failure names; how the temporary file is made
// depends on the system. A copy in a folder of copies is made under its real name in the
// folder's temporary one, and stays there when put in place.
struct StagedCopy::Staged {
    template <typename... HowMade>
    Staged(const std::string& sSourceGiven, const std::string& sTargetGiven, HowMade&&... howMade)
        : sSource(sSourceGiven),
          sTarget(sTargetGiven),
          target(ToNativePath(sTargetGiven)),
          temporary(std::forward<HowMade>(howMade)...) {}

    std::string sSource;
    std::string sTarget;
    fs::path target;
    TemporaryFile temporary;
    std::uintmax_t iBytesCopied = 0;
    bool bInFolderOfCopies = false;
};

#ifdef _WIN32

StagedCopy::StagedCopy(const std::string& sSource, const std::string& sTarget) {
    if (const std::string sReason = NotAFileReason(sSource, 0); !sReason.empty()) {
        RefuseSource(sSource, sReason, ERROR_FILE_NOT_FOUND);
    }
    const fs::path source = ToNativePath(sSource);
    m_staged =
        std::make_unique<Staged>(sSource, sTarget, ToNativePath(sTarget),
                                 [&](const fs::path& path) { return CreateAsCopy(source, path); });
    if (const ErrorNumber error = m_staged->temporary.Error(); error != 0) {
        throw Failure(ErrorText(error) + CopyNaming(sSource, sTarget), static_cast<int>(error));
    }
    // The system's copy tells no count: the copy's own size is what it wrote. Should that
    // not be readable, the copy is still whole and counts no bytes.
    m_staged->iBytesCopied = SizeOfFile(FromNativePath(m_staged->temporary.Path())).value_or(0);
}

StagedCopy::StagedCopy(const std::string& sSource, const FolderOfCopies& folder,
                       const std::string& sName)
    : StagedCopy(sSource, JoinPath(folder.m_sFolder, sName)) {}

FolderOfCopies::FolderOfCopies(const std::string& sFolder) : m_sFolder(sFolder) {
    MakeDirectory(sFolder);
}

void FolderOfCopies::Finish() {}

std::string ReplaceWholeFile(const std::string& sPath, const std::string& bytes) {
    const fs::path path = ToNativePath(sPath);
    if (std::string sProblem = FolderProblem(path); !sProblem.empty()) {
        return sProblem;
    }
    TemporaryFile temporary(
        path, [&](const fs::path& temporaryPath) { return CreateWithBytes(temporaryPath, bytes); });
    if (temporary.Error() != 0) {
        return ErrorText(temporary.Error());
    }
    return temporary.MoveOnto(path);
}

std::string WriteProblemIn(const std::string& sFolder) {
    // The temporary file is made beside a target in the folder, and goes with the object.
    const TemporaryFile probe(ToNativePath(sFolder) / L"probe", [](const fs::path& path) {
        return CreateWithBytes(path, {});
    });
    return probe.Error() != 0 ? ErrorText(probe.Error()) : std::string();
}

#else

namespace {

// Copies the source into the copy's file; a Failure that names both when it cannot.
void CopyFromSource(const SourceFile& source, TemporaryFile& temporary,
                    std::uintmax_t& iBytesCopied, const std::string& sSource,
                    const std::string& sTarget) {
    ErrorNumber error = temporary.Error();
    if (error == 0) {
        error = CopyBytes(source.Descriptor(), source.Size(), temporary.Descriptor(), iBytesCopied);
    }
    if (error != 0) {
        throw Failure(ErrorText(error) + CopyNaming(sSource, sTarget), error);
    }
}

}  // namespace

StagedCopy::StagedCopy(const std::string& sSource, const std::string& sTarget) {
    const SourceFile source(sSource);
    m_staged =
        std::make_unique<Staged>(sSource, sTarget, ToNativePath(sTarget), source.Permissions());
    CopyFromSource(source, m_staged->temporary, m_staged->iBytesCopied, sSource, sTarget);
}

StagedCopy::StagedCopy(const std::string& sSource, const FolderOfCopies& folder,
                       const std::string& sName) {
    const std::string sTarget = JoinPath(folder.m_sFolder, sName);
    const SourceFile source(sSource);
    m_staged = std::make_unique<Staged>(sSource, sTarget,
                                        ToNativePath(JoinPath(folder.m_sWrittenIn, sName)),
                                        source.Permissions(), TemporaryFile::ExactName{});
    m_staged->bInFolderOfCopies = true;
    CopyFromSource(source, m_staged->temporary, m_staged->iBytesCopied, sSource, sTarget);
}

FolderOfCopies::FolderOfCopies(const std::string& sFolder) : m_sFolder(sFolder) {
    MakeDirectory(sFolder);
    fs::path path;
    const ErrorNumber error = MakeUnderTemporaryName(
        ToNativePath(sFolder).parent_path(),
        [](const fs::path& tried) { return mkdir(tried.c_str(), 0777) == 0 ? 0 : errno; }, path);
    if (error != 0) {
        throw Failure(ErrorText(error) + ": cannot make a folder beside " + Quoted(sFolder), error);
    }
    m_sWrittenIn = FromNativePath(path);
}

void FolderOfCopies::Finish() {
    // The folder made at the start is still empty: the one of the copies takes its place.
    if (rename(ToNativePath(m_sWrittenIn).c_str(), ToNativePath(m_sFolder).c_str()) != 0) {
        const int iError = errno;
        throw Failure(ErrorText(iError) + ": cannot put the copies in " + Quoted(m_sFolder) +
                          "; they are in " + Quoted(m_sWrittenIn),
                      iError);
    }
}

std::string ReplaceWholeFile(const std::string& sPath, const std::string& bytes) {
    const fs::path path = ToNativePath(sPath);
    if (std::string sProblem = FolderProblem(path); !sProblem.empty()) {
        return sProblem;
    }
    TemporaryFile temporary(path, 0666);
    ErrorNumber error = temporary.Error();
    if (error == 0) {
        error = WriteAll(temporary.Descriptor(), bytes.data(), bytes.size());
    }
    return error != 0 ? ErrorText(error) : temporary.MoveOnto(path);
}

std::string WriteProblemIn(const std::string& sFolder) {
    // The temporary file is made beside a target in the folder, and goes with the object.
    const TemporaryFile probe(ToNativePath(sFolder) / "probe", 0600);
    return probe.Error() != 0 ? ErrorText(probe.Error()) : std::string();
}

#endif

StagedCopy::~StagedCopy() = default;

std::uintmax_t StagedCopy::BytesCopied() const {
    return m_staged->iBytesCopied;
}

void StagedCopy::PutInPlace() {
#ifndef _WIN32
    if (m_staged->bInFolderOfCopies) {
        const std::string sProblem = m_staged->temporary.Keep();
        if (!sProblem.empty()) {
            throw Failure(sProblem + CopyNaming(m_staged->sSource, m_staged->sTarget));
        }
        return;
    }
#endif
    const std::string sProblem = m_staged->temporary.MoveOnto(m_staged->target);
    if (!sProblem.empty()) {
        throw Failure(sProblem + CopyNaming(m_staged->sSource, m_staged->sTarget));
    }
}

std::uintmax_t CopyFileReplacing(const std::string& sSource, const std::string& sTarget) {
    StagedCopy copy(sSource, sTarget);
    copy.PutInPlace();
    return copy.BytesCopied();
}

}  // namespace glimforge
