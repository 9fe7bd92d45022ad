#pragma once

/// Lists the bootstrapper, the components beside it, and those that move between scenes.
void AddBootTypes();
