#pragma once

/// Lists the components of the developer tools and the samples, so that content can name them.
void AddDevToolTypes();
