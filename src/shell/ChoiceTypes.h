#pragma once

/// Lists the components of the level gallery and the garage, so that content can name them.
void AddChoiceTypes();
