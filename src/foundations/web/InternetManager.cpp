/*
 * Translates the engine's reachability into the game's own network kinds, asking afresh on each
 * call.
 */
#include "foundations/web/InternetManager.h"

#include "engine/Scripting.h"
#include "engine/net/Network.h"

namespace CoreUtils {

// Wi-Fi and mobile data both count, even where the network leads no further.
bool InternetManager::IsInternetWorking() {
  return NetworkType() != NetworkTypes::None;
}

InternetManager::NetworkTypes InternetManager::NetworkType() {
  switch (App::Get<Network>().CurrentReachability()) {
    case Reachability::ViaLocalArea:
      return NetworkTypes::WiFi;
    case Reachability::ViaCarrierData:
      return NetworkTypes::Mobile;
    case Reachability::NotReachable:
      break;
  }
  return NetworkTypes::None;
}

}  // namespace CoreUtils
