#pragma once

#include <memory>

namespace engine {

struct Transfer;

/// A transfer as libcurl sees it: a configured handle and the reply that it fills.
class CurlExchange {
 public:
  explicit CurlExchange(std::shared_ptr<Transfer> transfer);
  CurlExchange(const CurlExchange&) = delete;
  CurlExchange& operator=(const CurlExchange&) = delete;
  ~CurlExchange();

  /// The easy handle.
  void* Handle() const;
  bool IsAbandoned() const;

  /// Hands the outcome to the transfer, given the code that libcurl ended with.
  void Finish(int code);

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace engine
