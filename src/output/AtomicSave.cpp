#include "output/AtomicSave.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Fail(std::string* error, const std::string& why)
{
    if (error) *error = why;
    return false;
}

std::string SystemReason(int code) { return std::strerror(code); }

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The file a name finally stands for: a symbolic link is followed, also to a file that does not
// exist yet, so that saving onto a link writes its target and keeps the link. False after too
// many links (a loop).
bool ResolveLinks(std::filesystem::path& target, std::string* error)
{
    namespace fs = std::filesystem;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(target, ec))) return true;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) return Fail(error, SystemReason(ec.value()) + ".");
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return Fail(error, SystemReason(ELOOP) + ".");
}

// What a name that is neither a file nor a folder stands for, in words for the user.
const char* KindOf(mode_t mode)
{
    if (S_ISFIFO(mode)) return "a named pipe (FIFO)";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    return "not a file";
}

// False, with the reason, when the target exists as something a rename must not put a file in
// place of: a folder, a pipe, a socket or a device. It is only looked at, never opened, since
// opening a named pipe waits for the other end. The message names the target when a link led
// there; the name the user gave is in the caller's message already.
bool MayReplace(const std::string& named, const std::filesystem::path& target, const struct stat& existing,
                std::string* error)
{
    if (S_ISREG(existing.st_mode)) return true;
    if (S_ISDIR(existing.st_mode)) return Fail(error, "That name is a folder.");
    std::string shown = "That name";
    if (target != std::filesystem::path(named)) {
        std::error_code ec;
        const std::filesystem::path absolute = std::filesystem::absolute(target, ec).lexically_normal();
        shown = (ec ? target : absolute).string();
    }
    return Fail(error, shown + " is " + KindOf(existing.st_mode) + ", and a save can only replace a file.");
}

}  // namespace

bool SaveFileWhole(const std::string& path, std::string_view bytes, std::string* error)
{
    namespace fs = std::filesystem;
    if (path.empty()) return Fail(error, "No file name was given.");
    fs::path target(path);
    if (!ResolveLinks(target, error)) return false;
    struct stat existing {};
    const bool replaces = ::lstat(target.c_str(), &existing) == 0;
    if (replaces && !MayReplace(path, target, existing, error)) return false;
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return Fail(error, "The folder does not exist.");

    // A file that is replaced keeps its permissions; a new one gets those the user's mask allows.
    mode_t mode = 0666;
    if (replaces) {
        // A read-only file is not replaced behind its back, as writing into it would not be.
        if ((existing.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
            return Fail(error, "The file is read-only.");
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }

    // A short name of its own, so that a target name as long as the system allows still has room.
    std::string temporary = (folder / ".partivo-XXXXXX").string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return Fail(error, SystemReason(errno) + ".");

    // On any failure the temporary file goes and the target stays as it was.
    const auto abandon = [&](int code, bool stillOpen) {
        if (stillOpen) ::close(fd);
        ::unlink(temporary.c_str());
        return Fail(error, SystemReason(code) + ".");
    };
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0 || ::fchmod(fd, mode) != 0) return abandon(errno, true);
    if (::close(fd) != 0) return abandon(errno, false);
    // Looked at again, as the name may have become a pipe or a device while the bytes were written.
    struct stat now {};
    if (::lstat(target.c_str(), &now) == 0 && !MayReplace(path, target, now, error)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) return abandon(errno, false);
    // The rename itself reaches the disk with the folder.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}
