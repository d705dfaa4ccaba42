// A tiny file system mounted on a folder of the test's own, to fill up as a full disk would. The
// test's thread first moves into a mount namespace of its own with nothing shared back, so the
// mount is seen by this process only and goes with it, whatever happens to the test. Mounting
// needs the right to (root with the system-administration capability); Mounted() is false where
// that is refused, and the test skips.
#pragma once

#include <filesystem>
#include <string>

#include <sched.h>
#include <sys/mount.h>

class SmallFileSystem {
public:
    SmallFileSystem(const std::filesystem::path& folder, const std::string& size) : folder_(folder)
    {
        if (::unshare(CLONE_NEWNS) != 0) return;
        // Without this the mount could reach the machine's own table through shared mounts.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
        mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, ("size=" + size).c_str()) == 0;
    }
    ~SmallFileSystem()
    {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return mounted_; }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};
