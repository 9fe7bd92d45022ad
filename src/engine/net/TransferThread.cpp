/*
 * Drives the transfers through one libcurl multi handle on a thread of its own. Other threads only
 * queue a transfer or set its abandoned flag, then wake the loop. The loop adopts arrivals, drops
 * abandoned transfers, moves bytes, finishes what is complete and sleeps until there is more to
 * do.
 */
#include "engine/net/TransferThread.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

#include "engine/net/Transfer.h"

namespace engine {
namespace {

constexpr int kLongestSleepMilliseconds = 1000;

std::shared_ptr<void> CreateMulti() {
  [[maybe_unused]] static const CURLcode kOnce = curl_global_init(CURL_GLOBAL_DEFAULT);
  return {curl_multi_init(), curl_multi_cleanup};
}

}  // namespace

TransferThread::TransferThread()
    : _multi(CreateMulti()), _thread([this](const std::stop_token& stop) { Run(stop); }) {}

TransferThread::~TransferThread() {
  // The stop comes before the wake-up; the other way round, the loop could go back to sleep for up
  // to 1000 ms.
  _thread.request_stop();
  curl_multi_wakeup(_multi.get());
  _thread.join();
}

void TransferThread::Start(std::shared_ptr<Transfer> transfer) {
  const std::scoped_lock lock(_arrivalsMutex);
  _arrivals.push_back(std::move(transfer));
  // libcurl allows this call from other threads. Sent before the poll begins, it makes that poll
  // return at once, so no arrival is left waiting.
  curl_multi_wakeup(_multi.get());
}

void TransferThread::Abandon(Transfer& transfer) {
  transfer.abandoned = true;
  curl_multi_wakeup(_multi.get());
}

template <class Predicate>
void TransferThread::DropWhere(Predicate predicate) {
  _running.remove_if([this, &predicate](const CurlExchange& exchange) {
    const bool drop = predicate(exchange);
    if (drop) {
      // The multi handle must let go of the easy handle before the list destroys its exchange.
      curl_multi_remove_handle(_multi.get(), exchange.Handle());
    }
    return drop;
  });
}

void TransferThread::Run(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    AdoptArrivals();
    DropWhere([](const CurlExchange& exchange) { return exchange.IsAbandoned(); });
    int stillRunning = 0;
    curl_multi_perform(_multi.get(), &stillRunning);
    FinishCompleted();
    curl_multi_poll(_multi.get(), nullptr, 0, kLongestSleepMilliseconds, nullptr);
  }
  DropWhere([](const CurlExchange&) { return true; });
}

void TransferThread::AdoptArrivals() {
  const std::scoped_lock lock(_arrivalsMutex);
  for (auto& transfer : _arrivals) {
    curl_multi_add_handle(_multi.get(), _running.emplace_back(std::move(transfer)).Handle());
  }
  _arrivals.clear();
}

void TransferThread::FinishCompleted() {
  int remaining = 0;
  while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &remaining)) {
    const auto exchange = std::ranges::find(_running, message->easy_handle, &CurlExchange::Handle);
    // The result is read before the handle is removed, because the message does not outlive that
    // removal.
    exchange->Finish(message->data.result);
    curl_multi_remove_handle(_multi.get(), exchange->Handle());
    _running.erase(exchange);
  }
}

}  // namespace engine
