#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "engine/content/Event.h"

namespace engine {
class Texture;
}

// Events that content can wire, named by what they carry.
using StringCoreEvent = engine::Event<std::string>;
using Texture2DCoreEvent = engine::Event<std::string, engine::Ref<engine::Texture>>;
using AssetCoreEvent = engine::Event<engine::Ref<engine::DataAsset>>;
