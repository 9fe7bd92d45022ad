/*
 * Spreads a cancellation from a source to the callbacks and linked sources that watch its token.
 * Source and tokens share one state, which holds callbacks weakly, so that a dropped watch disarms
 * its callback. Cancelling sets the flag first and then calls those still alive.
 */
#include "engine/core/Cancellation.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"

namespace engine {

struct detail::CancellationState {
  using Callback = std::function<void()>;

  std::vector<std::weak_ptr<Callback>> callbacks;
  std::vector<CancellationWatch> links;
  std::vector<CancellationToken> linkedTo;  ///< Keeps a chain of linked sources whole.
  bool cancelled = false;

  void Cancel() {
    cancelled = true;
    // The list is emptied first, so a second cancel finds nothing to call again.
    for (const std::weak_ptr<Callback>& watched : std::exchange(callbacks, {})) {
      if (const std::shared_ptr<Callback> callback = watched.lock()) {
        Guarded(*callback);
      }
    }
  }
};

namespace {

// Takes the source by value, so the shared state lives until the delay ends.
Task<> CancelWhenDue(CancellationSource source, float seconds) {
  co_await DelayRealtime(seconds, source.Token());
  source.Cancel();
}

}  // namespace

bool CancellationToken::IsCancelled() const {
  return _state && _state->cancelled;
}

void CancellationToken::ThrowIfCancelled() const {
  if (IsCancelled()) {
    throw Cancelled();
  }
}

CancellationWatch CancellationToken::OnCancel(std::function<void()> callback) const {
  if (IsCancelled()) {
    callback();
  }
  if (!_state || IsCancelled()) {
    return nullptr;
  }
  const auto watch = std::make_shared<std::function<void()>>(std::move(callback));
  std::erase_if(_state->callbacks, [](const auto& other) { return other.expired(); });
  _state->callbacks.push_back(watch);
  return watch;
}

CancellationSource::CancellationSource() {
  _token._state = std::make_shared<detail::CancellationState>();
}

CancellationSource CancellationSource::Linked(const std::vector<CancellationToken>& tokens) {
  const CancellationSource source;
  detail::CancellationState& state = *source._token._state;
  state.linkedTo = tokens;
  for (const CancellationToken& token : tokens) {
    // The linked state owns this watch, and the watch owns the callback. A strong pointer in it
    // would close a circle and the state would never be freed.
    state.links.push_back(token.OnCancel([weak = std::weak_ptr(source._token._state)] {
      if (const auto linked = weak.lock()) {
        linked->Cancel();
      }
    }));
  }
  return source;
}

void CancellationSource::Cancel() const {
  // A callback may drop this very source.
  std::shared_ptr(_token._state)->Cancel();
}

void CancellationSource::CancelAfter(float seconds) const {
  CancelWhenDue(*this, seconds);
}

CancellationToken CancellationSource::Renew() {
  // The new state is in place before the old callbacks run, so one that asks for a token here gets
  // the fresh one.
  const CancellationSource old = std::exchange(*this, {});
  const CancellationToken fresh = _token;
  old.Cancel();
  return fresh;
}

}  // namespace engine
