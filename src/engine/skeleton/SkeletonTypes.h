#pragma once

namespace engine {

void AddSkeletonTypes();

}  // namespace engine
