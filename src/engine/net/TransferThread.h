#pragma once

#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/CurlExchange.h"

namespace engine {

/// Runs any number of transfers side by side, away from the frame loop.
class TransferThread {
 public:
  TransferThread();
  TransferThread(const TransferThread&) = delete;
  TransferThread& operator=(const TransferThread&) = delete;
  /// Drops the transfers that still run.
  ~TransferThread();

  void Start(std::shared_ptr<Transfer> transfer);
  /// Closes the transfer's connection; it gets no response.
  void Abandon(Transfer& transfer);

 private:
  void Run(const std::stop_token& stop);
  void AdoptArrivals();
  void FinishCompleted();
  template <class Predicate>
  void DropWhere(Predicate predicate);

  /// The libcurl multi handle.
  std::shared_ptr<void> _multi;
  std::mutex _arrivalsMutex;
  std::vector<std::shared_ptr<Transfer>> _arrivals;
  /// Touched by the thread alone.
  std::list<CurlExchange> _running;
  std::jthread _thread;
};

}  // namespace engine
