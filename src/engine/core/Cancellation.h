#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// What a cancelled wait throws. It ends its task silently. It is no `std::exception`, so that
/// `catch (const std::exception&)` takes only real failures.
struct Cancelled {};

namespace detail {
struct CancellationState;
}

/// Keeps a callback of `CancellationToken::OnCancel` armed for as long as it lives.
using CancellationWatch = std::shared_ptr<void>;

/// Tells a task that its result is no longer wanted. The default token is never cancelled.
class CancellationToken {
 public:
  bool IsCancelled() const;
  void ThrowIfCancelled() const;

  /// Calls back when the token is cancelled, or at once when it already is.
  [[nodiscard]] CancellationWatch OnCancel(std::function<void()> callback) const;

 private:
  friend class CancellationSource;
  std::shared_ptr<detail::CancellationState> _state;
};

/// The cancelling side of a token. Copies share one state; dropping them cancels nothing.
class CancellationSource {
 public:
  CancellationSource();

  /// A source that is also cancelled with any of these.
  static CancellationSource Linked(const std::vector<CancellationToken>& tokens);

  CancellationToken Token() const { return _token; }
  bool IsCancelled() const { return _token.IsCancelled(); }
  void Cancel() const;

  /// In real seconds.
  void CancelAfter(float seconds) const;

  /// Cancels what holds the present token, and returns a fresh one.
  CancellationToken Renew();

 private:
  CancellationToken _token;
};

}  // namespace engine
