#pragma once

/// Lists every component and data-asset class that content can name. Only the first call counts.
void AddAllTypes();
