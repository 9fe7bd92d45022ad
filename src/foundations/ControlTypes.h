#pragma once

/// Lists the components that screens are put together from, so that content can name them.
void AddControlTypes();
