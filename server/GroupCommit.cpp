#include "server/GroupCommit.h"

#include "server/Log.h"

#include <algorithm>
#include <vector>

namespace server {

GroupCommit::GroupCommit(Storage& storage, std::size_t largestGroup, std::chrono::milliseconds longestWait)
    : storage_(storage), largestGroup_(largestGroup), longestWait_(longestWait), thread_([this] { Run(); }) {}

GroupCommit::~GroupCommit() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    thread_.join();
}

GroupCommit::Outcome GroupCommit::Store(Record record) {
    Waiter waiter{std::move(record)};
    std::unique_lock lock(mutex_);
    if (stopping_) return Outcome::Failed;
    queue_.push_back(&waiter);
    queued_.notify_one();
    if (!finished_.wait_for(lock, longestWait_, [&] { return waiter.done; })) {
        // Still queued: take it out, so the writer never touches this frame again. Once the
        // writer has it, wait for its group to end.
        const auto found = std::find(queue_.begin(), queue_.end(), &waiter);
        if (found != queue_.end()) {
            queue_.erase(found);
            return Outcome::Failed;
        }
        finished_.wait(lock, [&] { return waiter.done; });
    }
    return waiter.stored ? Outcome::Stored : Outcome::Failed;
}

std::uint64_t GroupCommit::groupsCommitted() const {
    std::lock_guard lock(mutex_);
    return groups_;
}

void GroupCommit::Run() {
    std::vector<Waiter*> group;
    std::vector<Record> records;
    std::unique_lock lock(mutex_);
    for (;;) {
        queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty() && stopping_) return;
        const std::size_t count = std::min(queue_.size(), largestGroup_);
        group.assign(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(count));
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(count));
        records.clear();
        for (auto* waiter : group) records.push_back(waiter->record);
        lock.unlock();
        bool stored = true;
        try {
            storage_.Commit(records);
        } catch (const StorageError& error) {
            stored = false;
            LogLineError("the database did not take {} posts: {}", records.size(), error.what());
        }
        lock.lock();
        if (stored) ++groups_;
        for (auto* waiter : group) {
            waiter->stored = stored;
            waiter->done = true;
        }
        finished_.notify_all();
    }
}

}  // namespace server
