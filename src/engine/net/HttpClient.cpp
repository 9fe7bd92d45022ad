/*
 * Keeps the unfinished requests on the frame loop's side while a TransferThread moves the bytes.
 * Send checks a request, hands its Transfer to the thread and returns a task; Tick later asks
 * Advance whether the request has ended, and removes it if so. The reply comes back through the
 * Transfer's promise. A refused request fills that promise at once, and so ends in a later frame
 * like the others.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "engine/core/App.h"
#include "engine/core/CompletionSource.h"
#include "engine/net/Network.h"
#include "engine/net/Transfer.h"
#include "engine/net/TransferThread.h"
#include "engine/net/Url.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// Bounds a frame that waits for a server which never answers.
constexpr auto kLongestFrameWait = 20s;

bool BreaksLine(const HttpHeader& header) {
  return (header.name + header.value).find_first_of("\r\n") != std::string::npos;
}

/// Why the request may not be sent, if there is a reason.
std::optional<std::string> Refusal(const HttpRequest& request, const Network& network) {
  // libcurl takes the address as a C string, so whatever follows a null character would be lost.
  if (!Url::IsWeb(request.url) || request.url.find('\0') != std::string::npos) {
    return "Not an http or https address";
  }
  if (std::ranges::any_of(request.headers, BreaksLine)) {
    return "A header holds a line break";
  }
  const bool hasRoute = network.allowInternet || !network.servicesOrigin.empty();
  if (!hasRoute || network.forcedReachability == Reachability::NotReachable) {
    return "No network connection";
  }
  return std::nullopt;
}

}  // namespace

struct HttpClient::Pending {
  bool HasReply() const {
    const auto& frameWaitsFor = App::Get<Network>().frameWaitsFor;
    const auto limit = std::chrono::steady_clock::now() + kLongestFrameWait;
    // Without frameWaitsFor this is a single look at the future. With it, each wait lasts about 1
    // ms and ends early when the reply comes.
    while (reply.wait_for(0s) != std::future_status::ready) {
      if (!frameWaitsFor || !frameWaitsFor(transfer->request.url) ||
          std::chrono::steady_clock::now() > limit) {
        return false;
      }
      reply.wait_for(1ms);
    }
    return true;
  }

  // With a timeout of 5, a request sent at 12.0 s is overdue from 17.0 s on.
  bool IsOverdue() const {
    const float timeout = transfer->request.timeout;
    return timeout > 0 && Time::Real() - startTime >= timeout;
  }

  // Declared before the reply, whose initializer takes the future from this transfer's promise.
  std::shared_ptr<Transfer> transfer = std::make_shared<Transfer>();
  std::future<HttpResponse> reply = transfer->response.get_future();
  double startTime = Time::Real();
  std::int64_t startFrame = Time::Frame();
  std::function<void(float)> onProgress;
  CancellationToken token;
  CompletionSource<HttpResponse> outcome;
};

HttpClient::HttpClient() {
  App::At(Phase::Tasks).Subscribe(this, &HttpClient::Tick);
}

HttpClient::~HttpClient() = default;

Task<HttpResponse> HttpClient::Send(HttpRequest request, CancellationToken token) {
  const Network& network = App::Get<Network>();
  Pending& pending = _pending.emplace_back();
  pending.token = std::move(token);
  // The callback may hold handles, which must stay off the transfer thread.
  pending.onProgress = std::exchange(request.onProgress, nullptr);
  Transfer& transfer = *pending.transfer;

  if (const auto refusal = Refusal(request, network)) {
    transfer.response.set_value(HttpResponse::Failure(HttpResult::ConnectionError, *refusal));
  } else if (!pending.token.IsCancelled()) {
    if (!network.servicesOrigin.empty()) {
      request.url = Url::WithOrigin(request.url, network.servicesOrigin);
      transfer.onlyOrigin = network.servicesOrigin;
    }
    transfer.request = std::move(request);
    if (!_thread) {
      _thread = std::make_unique<TransferThread>();
    }
    // The thread may read the request from here on, so everything in it must be set by now.
    _thread->Start(pending.transfer);
  }
  return pending.outcome.GetTask();
}

void HttpClient::Tick() {
  // Whoever resumes may send again. That request waits for the next frame, so retries cannot spin.
  auto pending = _pending.begin();
  // Requests are appended in the order of sending, so the first one from this frame ends the walk.
  // A list keeps the iterator valid while a resumed caller appends.
  while (pending != _pending.end() && pending->startFrame < Time::Frame()) {
    if (!Advance(*pending)) {
      ++pending;
      continue;
    }
    // There is no thread while every request so far was refused or cancelled before it started.
    if (_thread) {
      _thread->Abandon(*pending->transfer);
    }
    pending = _pending.erase(pending);
  }
}

bool HttpClient::Advance(Pending& pending) {
  // Looked at first, so a cancelled token wins over a reply that is already there.
  if (pending.token.IsCancelled()) {
    pending.outcome.Cancel();
    return true;
  }
  const bool hasReply = pending.HasReply();
  if (pending.onProgress) {
    Guarded([&pending] { pending.onProgress(pending.transfer->progress); });
  }
  // A reply found in this frame counts even when the time is up.
  if (hasReply) {
    pending.outcome.Complete(pending.reply.get());
  } else if (pending.IsOverdue()) {
    pending.outcome.Complete(HttpResponse::Failure(HttpResult::ConnectionError, "Request timeout"));
  }
  return pending.outcome.IsDone();
}

}  // namespace engine
