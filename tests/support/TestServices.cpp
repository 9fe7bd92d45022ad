/*
 * Points an app's network at this server, and makes frames wait for replies unless the server
 * holds that path.
 */
#include "support/TestServices.h"

#include "engine/net/Network.h"
#include "engine/net/Url.h"
#include "services/MakerServices.h"

TestServices::TestServices()
    : LoopbackServer(servers::MakerServices(servers::ServiceFolders::BesideProgram())) {}

void TestServices::Connect(engine::Network& network) const {
  network.servicesOrigin = Origin();
  // The callback keeps `this`, so the server must outlive its use.
  network.frameWaitsFor = [this](const std::string& url) {
    return !IsHolding(engine::Url::Path(url));
  };
}
