/*
 * Fills a carousel with seven copies of one template, 100 apart, and then turns touch on.
 */
#include "devtools/samples/TestScroll.h"

#include "engine/content/Schema.h"
#include "engine/content/Template.h"

namespace {

constexpr int kItemCount = 7;
constexpr float kSpacing = 100;

}  // namespace

void TestScroll::Describe(Schema<TestScroll>& schema) {
  schema.Base<MenuScrollview>();
  schema.Field("menuItemTemplate", &TestScroll::menuItemTemplate);
}

void TestScroll::WhenStarted() {
  // Starts as seven empty references, which the loop fills in place.
  std::vector<Ref<GameObject>> items(kItemCount);
  for (Ref<GameObject>& item : items) {
    item = Instantiate(*menuItemTemplate);
  }
  CreateScrollView(items, kSpacing);
  SetTouchEnabled(true);
}

void TestScroll::OnItemClicked(const Ref<GameObject>& menuItem) {
  // The reference may be empty, and then there is no name to log.
  if (menuItem) {
    Log::Info("menu item: {}", menuItem->Name());
  }
}
