#pragma once

/// Lets content name the shared variables and events, the loaders and the small utilities.
void AddToolkitTypes();
