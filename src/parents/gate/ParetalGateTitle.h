#pragma once

#include <string>

#include "engine/Scripting.h"

namespace engine {
class Font;
}

namespace ParentalGateMathUtils {

/// Keeps the gate's title, the `Text` on its object, in the current language.
class ParetalGateTitle : public Component {
 public:
  static void Describe(Schema<ParetalGateTitle>& schema);

  /// English for a language that has none. Arabic and Hebrew come in display order.
  static std::string GetDefaultLanguageQuitTitle();
  void LocalizeTitle();

 protected:
  void WhenAwake() override;

 private:
  Ref<Font> fontGeneral;
  Ref<Font> fontThai;
};

}  // namespace ParentalGateMathUtils
