/*
 * Checks how command-line words become launch options, and that a bad word is refused by name.
 * Both tests go through Parse, which starts from default options every time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/LaunchOptions.h"

namespace {

using Arguments = std::vector<std::string>;

// The options must be offered before the words are parsed, because the command line knows no
// option until then.
LaunchOptions Parse(const Arguments& arguments) {
  LaunchOptions options;
  CommandLine commandLine;
  options.OfferIn(commandLine);
  commandLine.Parse(arguments);
  return options;
}

TEST(LaunchOptions, DescribeTheDevice) {
  const LaunchOptions options =
      Parse({"--screen", "2048x1536", "--dpi=264", "--offline", "--locale", "pt-BR"});
  EXPECT_EQ(options.app.screen.size, engine::Vec2i(2048, 1536));
  EXPECT_EQ(options.app.screen.dpi, 264);
  EXPECT_EQ(options.device.locale, "pt-BR");
  EXPECT_TRUE(options.device.offline);
  EXPECT_FALSE(options.device.editor);
}

TEST(LaunchOptions, AMistakeNamesItsOption) {
  // The faulty option stands first in each case, since arguments[0] is what the message must
  // contain. In the last case that is "--data-dir": the "--offline" behind it must not pass for
  // its value.
  for (const Arguments& arguments : std::vector<Arguments>{{"--fast"},
                                                           {"--screen", "big"},
                                                           {"--screen", "0x720"},
                                                           {"--screen", "99999x720"},
                                                           {"--dpi", "nan"},
                                                           {"--dpi"},
                                                           {"--data-dir", "--offline"}}) {
    EXPECT_THAT([&] { Parse(arguments); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(arguments[0])));
  }
}

}  // namespace
