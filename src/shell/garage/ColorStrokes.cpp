/*
 * Restores a vehicle's saved colour on start, and marks the chosen colour by its ring.
 */
#include "shell/garage/ColorStrokes.h"

#include "engine/content/Schema.h"
#include "engine/ui/widgets/Image.h"
#include "services/progress/SaveProfil.h"

void ColorStrokes::Describe(Schema<ColorStrokes>& schema) {
  schema.Field("_colors", &ColorStrokes::_colors);
  schema.Field("_strokes", &ColorStrokes::_strokes);
  schema.Field("_buttons", &ColorStrokes::_buttons);
  schema.Field("_idTransport", &ColorStrokes::_idTransport);
}

void ColorStrokes::WhenStarted() {
  // The vehicle wears its first colour when the saved one does not exist.
  const int saved = SaveProfil::LoadColor(_idTransport);
  Active(saved >= 0 && saved < std::ssize(_strokes) ? saved : 0);
}

// One pass marks the new choice and frees the old one. The save sits inside the match, so an
// unknown number clears the rings and saves nothing.
void ColorStrokes::Active(int number) {
  for (int index = 0; index < std::ssize(_strokes); ++index) {
    const bool chosen = index == number;
    // `_colors` needs two entries: 0 for a normal ring, 1 for the chosen one.
    _strokes[index]->SetColor(_colors.at(chosen ? 1 : 0));
    _buttons.at(index)->SetRaycastTarget(!chosen);
    if (chosen) {
      SaveProfil::SaveColor(_idTransport, number);
    }
  }
}
