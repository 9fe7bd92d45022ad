#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"

class CommandLine;

/// How the programs that play the game start it: from their command line, and in a data folder of
/// their own for one run, removed however the run ends, so that each run is a fresh installation.
class ToolLaunch {
 public:
  using Run =
      std::function<bool(const ToolLaunch& launch, const std::vector<std::string>& arguments)>;

  /// The whole of a program's `main`: its exit status is whether `run` succeeded, and whatever
  /// `run` throws is printed.
  static int Main(std::string program, std::vector<std::string> arguments, const Run& run);

  /// Named after the program and its process.
  explicit ToolLaunch(std::string program);
  ToolLaunch(const ToolLaunch&) = delete;
  ToolLaunch& operator=(const ToolLaunch&) = delete;
  ~ToolLaunch();

  /// Applies the arguments. False when they ask for help, which it prints.
  bool Read(const CommandLine& commandLine, const std::vector<std::string>& arguments,
            const LaunchOptions& launch) const;
  /// Its own data folder unless another is given, and the content beside the program.
  void Prepare(engine::AppOptions& app) const;

 private:
  std::string _program;
  std::filesystem::path _dataFolder;
};
