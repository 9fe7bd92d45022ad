#pragma once

/// Lists the components and data assets of the analytics for the content.
void AddAnalyticsTypes();
