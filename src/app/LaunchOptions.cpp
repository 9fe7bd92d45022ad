/*
 * Ties each launch option to a field of this struct through callbacks that hold `this` and
 * references to its members. Calling OfferIn only registers them, so the struct must stay where it
 * is until parsing is done.
 */
#include "app/LaunchOptions.h"

#include <filesystem>

#include "app/CommandLine.h"

namespace {

constexpr float kLowestDpi = 20;
constexpr float kHighestDpi = 2000;

}  // namespace

void LaunchOptions::OfferIn(CommandLine& commandLine) {
  commandLine.Option("--screen", "WxH", "the screen's size in pixels (1280x720)",
                     [this](const auto& text) { app.screen.size = CommandLine::ScreenSize(text); });
  // A text becomes the density only by way of CommandLine::Number, which gets 20 and 2000 as its
  // limits.
  commandLine.Option("--dpi", "N", "its dots per inch (240)", [this](const auto& text) {
    app.screen.dpi = CommandLine::Number(text, kLowestDpi, kHighestDpi);
  });
  commandLine.Option("--locale", "TAG", "the device's language and region, as in pt-BR",
                     [this](const auto& text) { device.locale = text; });
  // A relative folder is resolved against the working directory at this moment, so a later change
  // of directory does not move it.
  commandLine.Option(
      "--data-dir", "DIR", "the folder for all that the game saves",
      [this](const auto& text) { app.dataFolder = std::filesystem::absolute(text); });
  commandLine.Option("--services", "URL", "one origin in place of every service's host",
                     [this](const auto& text) { device.servicesOrigin = text; });
  commandLine.Flag("--offline", "the device has no network", device.offline);
  commandLine.Flag("--editor", "behave as in the developers' editor", device.editor);
  commandLine.Flag("--help", "show this text", help);
}
