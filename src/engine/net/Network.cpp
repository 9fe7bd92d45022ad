/*
 * Works out how the device is connected, from the overrides in Network or else from the system's
 * list of network interfaces.
 */
#include "engine/net/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

namespace engine {
namespace {

bool IsConnected(const ifaddrs& entry) {
  // getifaddrs may list an interface without an address, so the pointer is tested before the
  // family is read.
  const bool hasAddress = entry.ifa_addr != nullptr && (entry.ifa_addr->sa_family == AF_INET ||
                                                        entry.ifa_addr->sa_family == AF_INET6);
  return hasAddress && (entry.ifa_flags & IFF_RUNNING) != 0 &&
         (entry.ifa_flags & IFF_LOOPBACK) == 0;
}

bool SystemIsConnected() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) {
    return false;
  }
  // Frees the list on the early return below as well.
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
  for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
    if (IsConnected(*entry)) {
      return true;
    }
  }
  return false;
}

}  // namespace

Reachability Network::CurrentReachability() const {
  if (forcedReachability) {
    return *forcedReachability;
  }
  // The system is asked only when there is no services origin and the internet is allowed.
  const bool connected = !servicesOrigin.empty() || (allowInternet && SystemIsConnected());
  return connected ? Reachability::ViaLocalArea : Reachability::NotReachable;
}

}  // namespace engine
