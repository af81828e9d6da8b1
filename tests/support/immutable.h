#pragma once

// Makes a file or folder immutable for as long as the guard lives (the attribute `chattr +i`
// sets), so that even root is refused writes to it. Needs the right to set the attribute; a
// test skips itself when it is missing.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace lexibor::testing {

class Immutable {
  public:
    explicit Immutable(std::filesystem::path path) : path_(std::move(path)) {
        applied_ = setFlag(true);
    }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    ~Immutable() {
        if (applied_) {
            setFlag(false);
        }
    }

    // False when the attribute could not be set (no right to set it, or a file system without it).
    bool applied() const { return applied_; }

  private:
    bool setFlag(bool on) {
        const int descriptor = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
        if (descriptor < 0) {
            return false;
        }
        int flags = 0;
        bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(descriptor);
        return done;
    }

    std::filesystem::path path_;
    bool applied_ = false;
};

} // namespace lexibor::testing
