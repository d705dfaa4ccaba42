// Names in a test's own folder that are not files: a named pipe, a Unix socket, a character device
// made as a copy there. A save must leave each as it is; KindAt tells what a name is now.
#pragma once

#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace SpecialFiles {

inline bool MakeFifo(const std::filesystem::path& path) { return ::mkfifo(path.c_str(), 0644) == 0; }

// Holds a named pipe open for reading without waiting, so that a save that wrongly opened the
// pipe to write into it would fail the test at once instead of waiting for a reader for ever.
class PipeReader {
public:
    explicit PipeReader(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK)) {}
    ~PipeReader()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;

    bool Open() const { return fd_ >= 0; }
    // True when no byte came through the pipe.
    bool NothingWritten() const
    {
        char c;
        return ::read(fd_, &c, 1) <= 0;
    }

private:
    int fd_;
};

// A socket's name is bound in the folder itself, by a short relative name, as a full path may be
// longer than a socket address holds. The name stays after the socket is closed.
inline bool MakeSocket(const std::filesystem::path& path)
{
    const std::string name = path.filename().string();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    const int cwd = ::open(".", O_RDONLY | O_DIRECTORY);
    if (cwd < 0) return false;
    bool made = false;
    if (::chdir(path.parent_path().c_str()) == 0) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd >= 0) {
            made = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            ::close(fd);
        }
        if (::fchdir(cwd) != 0) made = false;
    }
    ::close(cwd);
    return made;
}

// A copy of the null device's node (major 1, minor 3), made by root only and refused in some
// containers; writing to the copy writes to nothing, and nothing outside the folder is named.
inline bool MakeDeviceCopy(const std::filesystem::path& path)
{
    return ::geteuid() == 0 && ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

// The kind of the name itself (S_IFIFO, S_IFSOCK, S_IFCHR, S_IFREG, S_IFLNK, ...); 0 when missing.
inline mode_t KindAt(const std::filesystem::path& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

}  // namespace SpecialFiles
