#pragma once

/// Lets content name the components and assets of the shelf, the update prompt and the bundles.
void AddStoreTypes();
