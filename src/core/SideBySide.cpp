#include "core/SideBySide.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// One caller's work. A thread that wakes late, after the work is done, still holds it and finds
// no piece left; it never reaches a later caller's work through it.
struct Job {
    const std::function<void(std::size_t)>* work = nullptr;
    std::size_t count = 0;
    std::atomic<std::size_t> next{0};
    std::size_t unfinished = 0;  // guarded by the threads' mutex
    std::exception_ptr failure;  // the same
};

class SharedThreads {
public:
    static SharedThreads& Instance() {
        static SharedThreads threads;
        return threads;
    }

    ~SharedThreads() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    // False when the threads are busy with another caller's work, or none could be made.
    bool TryRun(std::size_t count, const std::function<void(std::size_t)>& work) {
        const std::unique_lock<std::mutex> running(running_, std::try_to_lock);
        if (!running || !Started()) return false;
        const auto job = std::make_shared<Job>();
        job->work = &work;
        job->count = count;
        job->unfinished = count;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            current_ = job;
            ++generation_;
        }
        wake_.notify_all();
        Take(*job);
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [&job] { return job->unfinished == 0; });
        current_.reset();
        if (job->failure) std::rethrow_exception(job->failure);
        return true;
    }

private:
    SharedThreads() = default;

    bool Started() {
        if (!threads_.empty()) return true;
        const std::size_t processors = std::max(1u, std::thread::hardware_concurrency());
        const std::size_t count = std::min<std::size_t>(processors, 8) - 1;
        try {
            for (std::size_t i = 0; i < count; ++i) threads_.emplace_back([this] { Serve(); });
        } catch (const std::exception&) {
            // Fewer threads than hoped: the ones made serve.
        }
        return !threads_.empty();
    }

    // Takes pieces of the job until none is left.
    void Take(Job& job) {
        for (;;) {
            const std::size_t i = job.next.fetch_add(1);
            if (i >= job.count) return;
            std::exception_ptr failure;
            try {
                (*job.work)(i);
            } catch (...) {
                failure = std::current_exception();
            }
            const std::lock_guard<std::mutex> lock(mutex_);
            if (failure && !job.failure) job.failure = failure;
            if (--job.unfinished == 0) done_.notify_all();
        }
    }

    void Serve() {
        std::size_t seen = 0;
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
                if (stopping_) return;
                seen = generation_;
                job = current_;
            }
            if (job) Take(*job);
        }
    }

    std::mutex running_;  // one caller's work at a time
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::thread> threads_;
    std::shared_ptr<Job> current_;
    std::size_t generation_ = 0;
    bool stopping_ = false;
};

}  // namespace

void RunSideBySide(std::size_t count, const std::function<void(std::size_t)>& work) {
    if (count == 0) return;
    if (count > 1 && SharedThreads::Instance().TryRun(count, work)) return;
    std::exception_ptr failure;
    for (std::size_t i = 0; i < count; ++i) {
        try {
            work(i);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}
