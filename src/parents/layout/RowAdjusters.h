#pragma once

#include "foundations/kit/Adjuster.h"

namespace engine {
class LayoutGroup;
}  // namespace engine

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents {

/// Turns the `AdaptiveLayoutGroup` of its object into a column on an upright phone, and into a row
/// elsewhere.
class RowAdjuster : public KXToolkitUIElements::UIKit::Adjuster {
 protected:
  void UpdateLayout() final;
  virtual void Arrange(bool isStacked) = 0;
};

/// A heading and a paragraph with a button beside or below them.
class CalloutAdjuster : public RowAdjuster {
 public:
  static void Describe(Schema<CalloutAdjuster>& schema);

 private:
  void Arrange(bool isStacked) override;

  Ref<LayoutGroup> _leftContainer;
  Ref<LayoutGroup> _leftHeading;
  Ref<LayoutGroup> _leftParagraph;
  Ref<LayoutGroup> _rightContainer;
};

/// Two containers, whose order in the row may differ from that in the column.
class ColumnAdjuster : public RowAdjuster {
 public:
  static void Describe(Schema<ColumnAdjuster>& schema);

 private:
  void Arrange(bool isStacked) override;

  Ref<GameObject> _topContainer;
  Ref<GameObject> _bottomContainer;
  Ref<GameObject> _leftContainer;
  Ref<GameObject> _rightContainer;
};

/// The two ends of a page's last line.
class FooterAdjuster : public RowAdjuster {
 public:
  static void Describe(Schema<FooterAdjuster>& schema);

 private:
  void Arrange(bool isStacked) override;

  Ref<LayoutGroup> _leftContainer;
  Ref<LayoutGroup> _rightContainer;
};

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents
