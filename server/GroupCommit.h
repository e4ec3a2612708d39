#pragma once
// Commits posts in groups: a handler hands its record over and waits; one writer thread takes
// everything that has queued up meanwhile and stores it in one transaction. Many clients thus
// share a commit instead of paying one each, and a post is answered only after its commit.
//
//   GroupCommit writer(storage);
//   if (writer.Store(record) == GroupCommit::Outcome::Stored) answer 200; else 503;

#include "server/Storage.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <semaphore>
#include <thread>

namespace server {

class GroupCommit {
public:
    enum class Outcome { Stored, Failed };

    explicit GroupCommit(Storage& storage, std::size_t largestGroup = 512,
                         std::chrono::milliseconds longestWait = std::chrono::seconds(10));
    ~GroupCommit();
    GroupCommit(const GroupCommit&) = delete;
    GroupCommit& operator=(const GroupCommit&) = delete;

    // Blocks until the record's group is committed (Stored) or has failed, or longestWait
    // passes (Failed: the record may still be stored later; an app resends, and the event id
    // drops the repeat).
    Outcome Store(Record record);

    std::uint64_t groupsCommitted() const;

private:
    // Each waiter is woken alone when its group ends (a shared condition would wake every
    // waiting handler at every commit): the writer wakes the group's first, and each woken
    // waiter the two it is given in `wakes` (a tree), before it returns.
    struct Waiter {
        Record record;
        bool stored = false;
        Waiter* wakes[2] = {nullptr, nullptr};
        std::binary_semaphore done{0};
    };
    void Run();

    Storage& storage_;
    const std::size_t largestGroup_;
    const std::chrono::milliseconds longestWait_;
    mutable std::mutex mutex_;
    std::condition_variable queued_;
    std::deque<Waiter*> queue_;
    bool writerWaiting_ = false;
    bool stopping_ = false;
    std::uint64_t groups_ = 0;
    std::thread thread_;
};

}  // namespace server
