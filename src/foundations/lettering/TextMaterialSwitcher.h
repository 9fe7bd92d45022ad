/*
 * Holds pairs of language code and material that are searched when the component is enabled, with
 * a default for languages that are not listed.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Scripting.h"
#include "engine/graphics/Material.h"

namespace engine {
class Text;
class TextMaterial;
}  // namespace engine

namespace Kelvora::Trekko::TextHelper {

/// Gives a text the material that suits the script of the current language.
class TextMaterialSwitcher : public Component {
 public:
  struct TextMaterialFalback {
    static void Describe(Schema<TextMaterialFalback>& schema);

    const std::string& LanguageCode() const { return _languageCode; }
    const Ref<TextMaterial>& Material() const { return _material; }

   private:
    std::string _languageCode;
    Ref<TextMaterial> _material;
  };

  static void Describe(Schema<TextMaterialSwitcher>& schema);

 protected:
  void WhenAwake() override;
  void WhenEnabled() override { ChangeMaterial(); }

 private:
  // Uses _defaultMaterialInstance, so WhenAwake has to come first.
  void ChangeMaterial();

  // Order matters just between entries with the same code, where the first is used.
  std::vector<TextMaterialFalback> _fallbacks;
  Ref<Text> _textField;
  Ref<TextMaterial> _defaultMaterial;
  // Made at run time, so it is not among the described fields. It stays null when there is no
  // default material.
  Ref<TextMaterial> _defaultMaterialInstance;
};

}  // namespace Kelvora::Trekko::TextHelper
