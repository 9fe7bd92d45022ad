#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

enum class Reachability { NotReachable, ViaCarrierData, ViaLocalArea };

/// The device's connection, as `App::Get<Network>()`. Until the device fills it in there is none,
/// so an app that was given no network cannot touch one.
struct Network {
  /// What the device reports; no connection is tried.
  Reachability CurrentReachability() const;
  bool IsReachable() const { return CurrentReachability() != Reachability::NotReachable; }

  /// When set, it stands in for the origin of every address, and no other host is contacted.
  std::string servicesOrigin;

  /// Without an origin above: whether requests may go to the hosts that they name.
  bool allowInternet = false;

  /// Replaces what the system says of its connection. `NotReachable` also stops all requests.
  std::optional<Reachability> forcedReachability;

  /// For apps that run faster than real time: a frame does not end while a request runs for whose
  /// address this answers true. Replies then take one frame, however slow the machine.
  std::function<bool(const std::string& url)> frameWaitsFor;
};

}  // namespace engine
