#pragma once

#include <optional>

#include "analytics/experiments/ABTestRequester.h"
#include "analytics/experiments/AbTestResultHandler.h"
#include "services/container/AllServices.h"

namespace Kelvora::Experiments {

/// The game's one experiment.
class IGameAbTestService : public IService {
 public:
  /// Starts to settle this install's variant, without waiting.
  virtual void Initialize() = 0;

  /// True once that has ended, with a variant or without.
  virtual bool Initialized() const = 0;
  virtual std::optional<ExperimentData> GetExperimentData() const = 0;
  virtual void Dispose() = 0;
};

/// The components that talk to the experiment service.
struct AbTestComponents {
  static void Describe(Schema<AbTestComponents>& schema);

  Ref<ABTestRequester> Requester;
  Ref<ABTestResultPoster> Poster;
  Ref<AbTestResultHandler> ResultHandler;
};

/// Asks for the variant at a new install's first launch, then reports and confirms it.
class GameAbTestService : public Object, public IGameAbTestService {
 public:
  static constexpr float kTimeoutSeconds = 15;

  explicit GameAbTestService(AbTestComponents components) : _components(std::move(components)) {}

  void Initialize() override { InitializeAsync(_cancellation.Token()); }
  bool Initialized() const override { return _initialized; }
  std::optional<ExperimentData> GetExperimentData() const override;
  void Dispose() override { _cancellation.Cancel(); }

 private:
  Task<> InitializeAsync(CancellationToken token);
  Task<> RequestAsync(CancellationToken token);

  AbTestComponents _components;
  CancellationSource _cancellation;
  bool _initialized = false;
};

}  // namespace Kelvora::Experiments

using Kelvora::Experiments::AbTestComponents;
using Kelvora::Experiments::GameAbTestService;
using Kelvora::Experiments::IGameAbTestService;
