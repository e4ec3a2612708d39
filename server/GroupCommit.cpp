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
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return Outcome::Failed;
        queue_.push_back(&waiter);
        if (writerWaiting_) queued_.notify_one();
    }
    if (!waiter.done.try_acquire_for(longestWait_)) {
        // Still queued: take it out, so the writer never touches this frame again. Once the
        // writer has it, wait for its group to end.
        {
            std::lock_guard lock(mutex_);
            const auto found = std::find(queue_.begin(), queue_.end(), &waiter);
            if (found != queue_.end()) {
                queue_.erase(found);
                return Outcome::Failed;
            }
        }
        waiter.done.acquire();
    }
    // The writer wakes only the first post of a group; each woken post wakes two more (Run),
    // so the wake-ups run on the handlers' cores and the writer goes on to the next group.
    for (auto* next : waiter.wakes)
        if (next) next->done.release();
    return waiter.stored ? Outcome::Stored : Outcome::Failed;
}

std::uint64_t GroupCommit::groupsCommitted() const {
    std::lock_guard lock(mutex_);
    return groups_;
}

void GroupCommit::Run() {
    std::vector<Waiter*> group;
    std::vector<Record> records;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            writerWaiting_ = true;
            queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            writerWaiting_ = false;
            if (queue_.empty() && stopping_) return;
            const std::size_t count = std::min(queue_.size(), largestGroup_);
            group.assign(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(count));
            queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(count));
        }
        records.clear();
        for (auto* waiter : group) records.push_back(std::move(waiter->record));
        bool stored = true;
        try {
            storage_.Commit(records);
        } catch (const StorageError& error) {
            stored = false;
            LogLineError("the database did not take {} posts: {}", records.size(), error.what());
        }
        if (stored) {
            std::lock_guard lock(mutex_);
            ++groups_;
        }
        for (std::size_t i = 0; i < group.size(); ++i) {
            group[i]->stored = stored;
            for (std::size_t k = 0; k < 2; ++k) {
                const std::size_t next = 2 * i + 1 + k;
                group[i]->wakes[k] = next < group.size() ? group[next] : nullptr;
            }
        }
        group.front()->done.release();
    }
}

}  // namespace server
