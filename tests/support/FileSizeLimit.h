// While a FileSizeLimit lives, no file of this process may grow past the given size, as on a
// full disk. The process ignores SIGXFSZ as the program does, so that a write past the limit
// fails instead of ending the test. Each test runs in a process of its own, so the ignored
// signal ends with it.
#pragma once

#include "core/FileSizeLimit.h"

#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        IgnoreFileSizeSignal();
        if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0) return;
        rlimit small = saved_;
        small.rlim_cur = bytes;
        set_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit()
    {
        if (set_) ::setrlimit(RLIMIT_FSIZE, &saved_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool Set() const { return set_; }

private:
    rlimit saved_{};
    bool set_ = false;
};
