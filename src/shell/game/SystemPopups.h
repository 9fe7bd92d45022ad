#pragma once

#include "services/container/AllServices.h"

namespace Kelvora::Structure::Services::Bundle {

/// The container's slot for the system's popups, of which the game shows none.
class ISystemPopups : public IService {};

class SystemPopups : public Object, public ISystemPopups {};

}  // namespace Kelvora::Structure::Services::Bundle
