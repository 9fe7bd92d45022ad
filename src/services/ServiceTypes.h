#pragma once

/// Lists the components and data assets of the game's services.
void AddServiceTypes();
