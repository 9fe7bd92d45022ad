/*
 * Plugs a sample into MenuScrollview: it builds its items at the start, and clicks on outer and
 * inner items end in one handler.
 */
#pragma once

#include "foundations/carousel/MenuScrollview.h"

/// A sample carousel that logs what is clicked.
class TestScroll : public CoreUtils::CustomScrollView::MenuScrollview {
 public:
  static void Describe(Schema<TestScroll>& schema);

  Ref<Template> menuItemTemplate;

 protected:
  void WhenStarted() override;
  void OnItemClicked(const Ref<GameObject>& menuItem) override;
  void OnInnerItemClicked(const Ref<GameObject>& innerItem) override { OnItemClicked(innerItem); }
};
