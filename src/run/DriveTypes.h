#pragma once

/// Lets content name the run's hub, vehicle, driver, controls, HUD and finish.
void AddDriveTypes();
