/*
 * Registers the classes of the level gallery and then those of the garage. Content refers to them
 * by type, so a component added to either place needs a line here too.
 */
#include "shell/ChoiceTypes.h"

#include "engine/content/Types.h"
#include "shell/gallery/Level.h"
#include "shell/gallery/LevelsPanel.h"
#include "shell/gallery/PlugController.h"
#include "shell/garage/ColorStrokes.h"
#include "shell/garage/GarageContext.h"
#include "shell/garage/GarageSkill.h"
#include "shell/garage/Garages.h"
#include "shell/garage/ScrollView.h"
#include "shell/garage/SelectColor.h"

void AddChoiceTypes() {
  Types::Add<Level>();
  Types::Add<LevelsPanel>();
  Types::Add<PlugController>();

  Types::Add<ColorStrokes>();
  Types::Add<GarageContext>();
  Types::Add<GarageSkill>();
  Types::Add<Garages>();
  Types::Add<ScrollView>();
  Types::Add<SelectColor>();
}
