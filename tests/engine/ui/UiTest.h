#pragma once

#include <string>

#include "engine/ui/layout/RectTransform.h"
#include "support/TestApp.h"

/// An app whose screen is 1920 by 1080, so that a unit of an overlay canvas is one pixel.
class UiTest : public testing::Test {
 protected:
  /// Makes a canvas with these children, written as the entries of a flow mapping.
  void Show(const std::string& children, const std::string& canvas = "overlay") {
    root = app.Spawn("{EventSystem: {}, Canvas: " + canvas + ", children: {" + children + "}}");
    app.Step();
  }

  GameObject& At(std::string_view path) const { return *root->FindChild(path); }
  template <class T>
  T& Get(std::string_view path) const {
    return *At(path).Find<T>();
  }
  RectTransform& RectOf(std::string_view path) const { return Get<RectTransform>(path); }

  /// Left, bottom, width and height in the world, rounded.
  std::array<int, 4> Box(std::string_view path) const {
    const Rect rect = RectOf(path).WorldRect();
    return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Width()),
            RoundToInt(rect.Height())};
  }

  TestApp app{{.screen = {.size = {1920, 1080}}}};
  Ref<GameObject> root;
};
