/*
 * Binds the scene's carousel to the field that `GarageState` reads.
 */
#include "shell/garage/GarageContext.h"

#include "engine/content/Schema.h"
#include "shell/garage/ScrollView.h"

void GarageContext::Describe(Schema<GarageContext>& schema) {
  schema.Field("ScrollView", &GarageContext::ScrollView);
}
