#pragma once
// A disk that fills up after a few bytes, for as long as the object lives: every write of this
// process past `bytes` into a file fails as on a full disk (the file-size limit, which holds for
// root too, unlike permissions).

#include <csignal>
#include <sys/resource.h>

namespace testing_support {

class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 8) {
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};

}  // namespace testing_support
