/*
 * Logs the configured scene name each time the component is enabled; it opens nothing.
 */
#include "devtools/samples/TestOpenScene.h"

#include "engine/content/Schema.h"

void TestOpenScene::Describe(Schema<TestOpenScene>& schema) {
  schema.Field("_nameScene", &TestOpenScene::_nameScene);
}

void TestOpenScene::WhenEnabled() {
  Log::Info("OpenScene: {}", _nameScene);
}
