#pragma once

/// Lists the two curtains.
void AddCurtainTypes();
