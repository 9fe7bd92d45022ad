#pragma once

/// The gate, the link openers, the parents' area and the seasonal theme.
void AddParentsTypes();
