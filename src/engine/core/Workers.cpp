/*
 * Runs closures on a few threads and brings their end back to the frame loop, where `Run` polls a
 * future once per `Tasks` phase. In lockstep the closure runs at once on the caller's thread, yet
 * its task still passes through the same polling.
 */
#include "engine/core/Workers.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "engine/core/App.h"
#include "engine/core/Waits.h"

namespace engine {

namespace {

constexpr int kThreadCount = 3;

class ThreadPool {
 public:
  std::future<void> Add(std::function<void()> work) {
    const std::scoped_lock lock(_mutex);
    if (_threads.size() < kThreadCount) {
      _threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }
    // Counts queued and running jobs alike, so `Drain` also waits for those already taken off the
    // queue.
    ++_unfinished;
    // Wakes all, since `Drain` waits on the same variable and could swallow a single wake-up.
    _changed.notify_all();
    return _queue.emplace_back(std::move(work)).get_future();
  }

  void Drain() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _unfinished == 0; });
  }

 private:
  void Serve(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // After a stop request this is false only once the queue is empty, so queued jobs still run.
    while (_changed.wait(lock, stop, [this] { return !_queue.empty(); })) {
      std::packaged_task<void()> job = std::move(_queue.front());
      _queue.pop_front();
      lock.unlock();
      job();
      // Frees what the closure captured before the job counts as finished, and outside the lock.
      job = {};
      lock.lock();
      --_unfinished;
      _changed.notify_all();
    }
  }

  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::deque<std::packaged_task<void()>> _queue;
  int _unfinished = 0;
  std::vector<std::jthread> _threads;  ///< Last, so that they are joined first.
};

struct PendingWork {
  int count = 0;
};

std::future<void> Start(std::function<void()> work) {
  if (!App::Current().Options().lockstep) {
    return App::Get<ThreadPool>().Add(std::move(work));
  }
  std::packaged_task<void()> job(std::move(work));
  job();
  return job.get_future();
}

}  // namespace

Task<> Workers::Run(std::function<void()> work) {
  std::future<void> done = Start(std::move(work));
  ++App::Get<PendingWork>().count;
  do {
    co_await Yield(Phase::Tasks);
  } while (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
  // Lowered before `get`, which rethrows what the work threw.
  --App::Get<PendingWork>().count;
  done.get();
}

int Workers::Pending() {
  return App::Get<PendingWork>().count;
}

void Workers::Drain() {
  if (auto* pool = App::Find<ThreadPool>()) {
    pool->Drain();
  }
}

}  // namespace engine
