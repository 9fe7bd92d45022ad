#pragma once

/// Lists the components of the intro and the main menu, so that content can name them.
void AddLaunchTypes();
