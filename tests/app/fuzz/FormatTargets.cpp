/*
 * Lists the readers that take a single input directly, each with good seeds and a way to tell
 * refusal from failure. Most are wrapped by MayThrow, which turns the one expected exception type
 * into false and lets every other exception through to the test. Some readers also check what they
 * read with expectations, which fail the test without throwing. Those for bundles and scenes start
 * a TestApp for each input.
 */
#include <cmath>

#include "app/fuzz/FuzzTargets.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Template.h"
#include "engine/graphics/PictureFormats.h"
#include "engine/net/Bundle.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Zip.h"
#include "foundations/audio/SettingRecord.h"
#include "support/GreyJpeg.h"
#include "support/TestApp.h"

namespace {

using CoreUtils::SoundManager::Audio::SettingRecord;
using Seeds = std::vector<std::string>;
using namespace std::string_literals;

// Serves twice: as the seed for BundledScene and, packed by Archives, as a scene inside the Zip
// and Bundle seeds. It has to stay valid, because the test demands that a target's first seed is
// accepted.
constexpr const char* kScene = R"(
params: {names: [Left, Right], tint: "#ff8000"}
children:
  Screen:
    from: foundations/kit/canvas
    children:
      $(it):
        each: $names
        Rect: {anchor: top-left, position: [$i, -104], size: 90}
        Image: {sprite: foundations/kit/buttons#back, color: $tint}
        Button: {onClick: [Ball:SetActive: false]}
      Title: {if: $tint, Text: {text: "<b>Hello</b>", fontSize: 40}}
  Ball: {position: [1, 2], RigidBody: kinematic, BoxCollider: {size: [2, 1], trigger: true}}
)";

/// Makes a target of a reader that refuses bad input by throwing `Refusal`.
template <class Refusal>
std::function<bool(const std::string&)> MayThrow(void (*read)(const std::string&)) {
  return [read](const std::string& input) {
    try {
      read(input);
      return true;
    } catch (const Refusal&) {
      return false;
    }
  };
}

// The usual CRC-32 with its bits reflected, as PNG uses it: it starts from all ones, takes the
// lowest bit first and is inverted at the end.
std::uint32_t Crc32(std::string_view bytes) {
  constexpr std::uint32_t kPolynomial = 0xedb88320;
  std::uint32_t crc = ~0U;
  for (const char byte : bytes) {
    crc ^= static_cast<std::uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) {
      // The factor crc % 2 is 0 or 1, so the polynomial is mixed in only when the bit shifted out
      // was set.
      crc = (crc >> 1) ^ (crc % 2 * kPolynomial);
    }
  }
  return ~crc;
}

/// Without this, hardly any damage to a PNG's header would get past its checksum.
std::string WithHeaderChecksum(std::string png) {
  constexpr std::size_t kStart = 12;
  constexpr std::size_t kEnd = 29;
  // The header chunk's type and its 13 bytes of data fill bytes 12 to 28, and the checksum takes
  // 29 to 32. Anything shorter than 33 bytes stays as it is.
  if (png.size() >= kEnd + 4) {
    const std::uint32_t crc = Crc32(png.substr(kStart, kEnd - kStart));
    for (int byte = 0; byte < 4; ++byte) {
      // PNG stores the highest byte first, so the shifts run 24, 16, 8, 0.
      png[kEnd + byte] = static_cast<char>(crc >> (24 - 8 * byte));
    }
  }
  return png;
}

void ReadJson(const std::string& text) {
  const std::string written = Json::Parse(text).ToText();
  // TryParse and not Parse: a JsonError from the game's own output would be counted as a refusal
  // of the input, whereas an empty result fails the expectation below.
  const std::optional<Json> again = Json::TryParse(written);
  EXPECT_TRUE(again && again->ToText() == written);
}

bool ReadSoundSetting(const std::string& text) {
  const std::optional<float> volume = SettingRecord<float>::Decode(text);
  // A refused text counts as 0 and passes. What this catches is a decoded "nan" or "inf".
  EXPECT_TRUE(std::isfinite(volume.value_or(0)));
  return SettingRecord<bool>::Decode(text).has_value() || volume.has_value();
}

void ReadPng(const std::string& bytes) {
  DecodePicture(WithHeaderChecksum(bytes));
}

void ReadJpeg(const std::string& bytes) {
  DecodePicture(bytes);
}

void ReadZip(const std::string& archive) {
  Zip::Unpack(archive);
}

void ReadBundle(const std::string& archive) {
  TestApp app;
  const Files::Path file = Files::Inside(app.DataFolder(), "fuzz.bundle");
  Files::Write(file, archive);
  // An empty reference is no failure. Otherwise each scene is loaded too, since opening the
  // archive alone doesn't show that its templates can be read.
  if (const Ref<Bundle> bundle = app.Await(Bundle::LoadFromFile("fuzz", file))) {
    for (const std::string& scene : bundle->ScenePaths()) {
      Assets::Load<Template>(scene);
    }
  }
}

void ReadScene(const std::string& yaml) {
  TestApp app;
  app.Spawn(yaml);
  // Gives the spawned objects a few frames to act on their odd values.
  app.Step(3);
  app.TakeErrors();
}

Seeds Archives() {
  return {Zip::Pack({{"fuzz/one.scene.yaml", kScene}, {"fuzz/a", "b"}, {"empty", ""}})};
}

}  // namespace

// The last number is the count of inputs in a short run, far lower where each input needs a whole
// TestApp.
std::vector<FuzzTarget> FormatTargets() {
  return {
      {"Json",
       [] { return Seeds{R"({"a":[1,-2.5e3,true,null,{"b":"\u00e9\ud83d\ude97\n"}],"c":{}})"}; },
       MayThrow<JsonError>(ReadJson), 2000},
      {"SoundSetting",
       [] { return Seeds{SettingRecord<bool>::Encode(true), SettingRecord<float>::Encode(0.5F)}; },
       ReadSoundSetting, 2000},
      {"Png", [] { return Seeds{EncodePng(Bitmap(5, 3, {10, 20, 30, 200}))}; },
       MayThrow<std::runtime_error>(ReadPng), 2000},
      {"Jpeg", [] { return Seeds{GreyJpeg("\x00\x04\x00\x08"s)}; },
       MayThrow<std::runtime_error>(ReadJpeg), 2000},
      {"Zip", Archives, MayThrow<FileError>(ReadZip), 2000},
      {"Bundle", Archives, MayThrow<ContentError>(ReadBundle), 100},
      {"BundledScene", [] { return Seeds{kScene}; }, MayThrow<ContentError>(ReadScene), 200},
  };
}
