// Coverage-guided fuzzing of one of the targets in FuzzTargets.h, built by the `fuzz` preset:
//
//     build/fuzz/trekko-fuzz TARGET [-max_total_time=SECONDS ...]
//
// It starts from the target's good inputs and from what tests/app/fuzz/found holds for it, and
// keeps what it learns in build/fuzz/corpus/TARGET. An input that fails lands in
// build/fuzz/found/TARGET.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/fuzz/FuzzTargets.h"
#include "engine/storage/Files.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv,
                                   int (*run)(const std::uint8_t* data, std::size_t size));

namespace {

using engine::Files;

/// Any failed expectation is a finding, which libFuzzer only notices as a crash.
class AbortOnFailure : public testing::EmptyTestEventListener {
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (result.failed()) {
      std::fprintf(stderr, "%s:%d: %s\n", result.file_name(), result.line_number(),
                   result.message());
      std::abort();
    }
  }
};

const FuzzTarget* chosen = nullptr;

int RunOne(const std::uint8_t* data, std::size_t size) {
  try {
    chosen->feed(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "trekko-fuzz: %s\n", error.what());
    std::abort();
  }
  return 0;
}

std::vector<FuzzTarget> AllTargets() {
  std::vector<FuzzTarget> targets = FormatTargets();
  for (FuzzTarget& target : GameTargets()) {
    targets.push_back(std::move(target));
  }
  return targets;
}

/// The target's good inputs and its findings, as files of a folder that libFuzzer reads and adds
/// to.
Files::Path Corpus(const Files::Path& build, const FuzzTarget& target) {
  const Files::Path corpus = build / "corpus" / target.name;
  int number = 0;
  for (const std::string& seed : target.seeds()) {
    Files::Write(corpus / ("seed-" + std::to_string(++number)), seed);
  }
  for (const Files::Path& finding : Files::List(target.Findings())) {
    Files::Write(corpus / finding.filename(), Files::Read(finding));
  }
  return corpus;
}

int Usage(const std::vector<FuzzTarget>& targets) {
  std::fprintf(stderr, "Usage: trekko-fuzz TARGET [libFuzzer options]\nTargets:");
  for (const FuzzTarget& target : targets) {
    std::fprintf(stderr, " %s", target.name.c_str());
  }
  std::fprintf(stderr, "\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<FuzzTarget> targets = AllTargets();
  for (const FuzzTarget& target : targets) {
    if (argc > 1 && target.name == argv[1]) {
      chosen = &target;
    }
  }
  if (chosen == nullptr) {
    return Usage(targets);
  }
  testing::UnitTest::GetInstance()->listeners().Append(new AbortOnFailure);

  const Files::Path build = std::filesystem::canonical("/proc/self/exe").parent_path();
  const Files::Path found = build / "found" / chosen->name;
  Files::CreateFolder(found);
  std::vector<std::string> arguments{argv[0], "-artifact_prefix=" + found.string() + "/"};
  arguments.insert(arguments.end(), argv + 2, argv + argc);
  arguments.push_back(Corpus(build, *chosen).string());

  std::vector<char*> pointers;
  for (std::string& argument : arguments) {
    pointers.push_back(argument.data());
  }
  pointers.push_back(nullptr);
  int count = static_cast<int>(arguments.size());
  char** vector = pointers.data();
  return LLVMFuzzerRunDriver(&count, &vector, RunOne);
}
