/*
 * Checks the storage code from the outside: JSON text against JSON values, file writes against
 * what a folder then lists, and zip archives against what unpacks from them. Tests that touch the
 * disk create a TestApp first and take their folders from AppFolders. Relaunching that app stands
 * for a new start of the program, which sweeps up the drafts of writes that never finished. One
 * test also runs sweeps against a writer on a second thread, and two atomics are all that the
 * threads share directly.
 */
#include <atomic>
#include <thread>

#include "engine/storage/AppFolders.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Zip.h"
#include "support/TestApp.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(Json, WritesCompactlyInTheOrderGiven) {
  Json event = Json::Object({{"z", "é\"\n"},
                             {"a", std::optional<std::string>()},
                             {"time", std::int64_t{1800000000000}},
                             {"list", Json::Array({1, true, 0.5, Json::Object()})}});
  // Setting a key that exists replaces its value in place, so "a" stays second although it is set
  // last.
  event.Set("a", Json::Array());
  const std::string text = R"({"z":"é\"\n","a":[],"time":1800000000000,"list":[1,true,0.5,{}]})";
  EXPECT_EQ(event.ToText(), text);
  EXPECT_EQ(Json::Parse(text), event);
}

TEST(Json, ReadsWhatIsAbsentAsEmptyAndRefusesOtherTypes) {
  const Json reply = Json::Parse(R"({"Data": {"build": 57, "big": 3000000000}})");
  // Keys are case-sensitive, so "data" does not find "Data". The absent member can be indexed
  // further, and AsInt answers with the given default of -1.
  EXPECT_EQ(reply["data"]["build"].AsInt(-1), -1);
  EXPECT_TRUE(reply["errors"].Items().empty());
  // A number can be read as text, but an object cannot, and a number cannot be indexed like an
  // object.
  EXPECT_EQ(reply.MemberIgnoringCase("data")["build"].AsText(), "57");
  EXPECT_THROW(reply["Data"].AsText(), JsonError);
  EXPECT_THROW(reply["Data"]["build"]["deeper"], JsonError);
  // 3000000000 is above 2147483647, the greatest 32-bit int, and must throw rather than wrap.
  EXPECT_THROW(reply["Data"]["big"].AsInt(), JsonError);
}

TEST(Json, KeepsTheFirstItemsOfALongListAndSaysWhatItDrops) {
  const TestApp app;
  const Json list = Json::Parse("[1, 2, 3]");
  EXPECT_EQ(list.FirstItems(3, "numbers").size(), 3);
  // An empty value has no items, so even a limit of 0 drops nothing and logs nothing.
  EXPECT_TRUE(Json().FirstItems(0, "numbers").empty());
  EXPECT_FALSE(app.Logged("numbers"));
  EXPECT_THAT(list.FirstItems(2, "numbers"), ElementsAre(1, 2));
  EXPECT_TRUE(app.Logged(R"(Dropped 1 of the 3 entries of "numbers")"));
}

TEST(Json, RefusesBrokenAndBottomlessTexts) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The brackets of the last text balance, so only its depth of 100000 can refuse it. 1e999 is
  // beyond the range of a double, and the byte FF never occurs in UTF-8.
  for (const std::string text : {"", "{", "{} x", "<html>", "\"\xff\"", "1e999", deep.c_str()}) {
    EXPECT_FALSE(Json::TryParse(text).has_value()) << text.substr(0, 10);
  }
}

TEST(Files, ANameCannotLeaveItsFolder) {
  // Two dots matter only as a whole step of the path, not within a name such as a..b.png.
  EXPECT_EQ(Files::Inside("/data", "icons/a..b.png"), "/data/icons/a..b.png");
  for (const char* name : {"", ".", "./", "..", "../a", "a/../../b", "/etc/passwd"}) {
    EXPECT_THROW(Files::Inside("/data", name), FileError) << name;
  }
  // The length is given because a plain literal would end at its zero byte, and the text after
  // that byte would not be tested.
  EXPECT_THROW(Files::Inside("/data", std::string_view("..\0a", 4)), FileError);
}

TEST(Files, WritesReplaceWholeFilesAndLeaveNoDrafts) {
  TestApp app;
  const auto folder = AppFolders::PersistentData() / "new";
  Files::Write(folder / "a.json", "a longer text");
  // The second text is shorter than the first, so a write that did not replace the whole file
  // would leave a tail of the old one.
  app.Await(Files::WriteAsync(folder / "a.json", "short"));
  EXPECT_EQ(app.Await(Files::ReadAsync(folder / "a.json")), "short");

  Files::CreateFolder(folder / "taken");
  // The failed write must not leave its draft behind either, which the listing below would show.
  EXPECT_THROW(Files::Write(folder / "taken", "x"), FileError);
  EXPECT_THROW(Files::Read(folder / "missing"), FileError);
  EXPECT_THAT(Files::List(folder), ElementsAre(folder / "a.json", folder / "taken"));

  Files::Write(folder / ".draft-killed", "half a te");
  app.Relaunch();
  EXPECT_THAT(Files::List(folder), ElementsAre(folder / "a.json", folder / "taken"));
  EXPECT_THAT(Files::List(folder, ".json"), ElementsAre(folder / "a.json"));
}

// The claims are what keeps a launch's sweep from a worker of the app before, still writing.
TEST(Files, ASweepTakesWhatKilledWritesLeftButNotWhatIsBeingWritten) {
  TestApp app;
  const auto folder = AppFolders::TemporaryCache() / "bundles";
  Files::Write(folder / ".draft-killed/a.png", "half");
  // Files are written below Where() and appear under "zoo" only after Commit.
  Files::DraftFolder draft(folder / "zoo");
  Files::Write(draft.Where() / "b.png", "b");
  app.Relaunch();
  EXPECT_THAT(Files::List(folder), ElementsAre(draft.Where()));
  draft.Commit();
  EXPECT_EQ(Files::Read(folder / "zoo/b.png"), "b");

  const auto file = folder / "big";
  std::atomic<int> failures = 0;
  std::atomic<bool> done = false;
  std::thread writer([&] {
    for (int write = 0; write < 20; ++write) {
      try {
        // Each write is 4 MiB (1 << 22 bytes), which gives the sweeps below time to run while a
        // draft is half written.
        Files::Write(file, std::string(size_t{1} << 22, 'x'));
      } catch (const FileError&) {
        ++failures;
      }
    }
    done = true;
  });
  while (!done) {
    Files::DeleteDrafts(folder);
  }
  // Joining first means that no write is still under way when the folder is listed.
  writer.join();
  EXPECT_EQ(failures, 0);
  EXPECT_THAT(Files::List(folder), ElementsAre(file, folder / "zoo"));
}

TEST(Zip, KeepsNamesOrderAndBytes) {
  const std::string zeros(100000, '\0');
  const std::string archive = Zip::Pack({{"Русский.png", zeros}, {"a/empty", ""}});
  EXPECT_LT(archive.size(), 1000);
  EXPECT_THAT(Zip::Unpack(archive),
              ElementsAre(FieldsAre("Русский.png", zeros), FieldsAre("a/empty", "")));
  EXPECT_TRUE(Zip::Unpack(Zip::Pack({})).empty());
}

TEST(Zip, RefusesDamageBombsAndEscapes) {
  const TestApp app;
  const std::string archive =
      Zip::Pack({{"a", std::string(600, 'a')}, {"b", std::string(600, 'b')}});
  std::string flipped = archive;
  // A local zip header takes 30 bytes and the name "a" one more, so byte 33 lies beyond both, and
  // a single changed bit there must be noticed.
  flipped[33] ^= 1;
  EXPECT_THROW(Zip::Unpack(flipped), FileError);
  EXPECT_THROW(Zip::Unpack(archive.substr(0, archive.size() / 2)), FileError);
  // Each entry unpacks to 600 bytes, below the limit, but together they make 1200, so the limit
  // has to count the whole archive.
  EXPECT_THROW(Zip::Unpack(archive, 1000), FileError);

  const auto folder = AppFolders::TemporaryCache() / "out";
  // A name that would leave the folder is skipped and reported, and the other entries are still
  // written.
  const auto skipped = Zip::UnpackInto(Zip::Pack({{"fine", "1"}, {"../evil", "2"}}), folder);
  EXPECT_EQ(skipped, std::vector<std::string>{"../evil"});
  EXPECT_EQ(Files::Read(folder / "fine"), "1");
  // "../evil" would have landed next to "out", so the parent folder is the one to list.
  EXPECT_EQ(Files::List(AppFolders::TemporaryCache()), std::vector{folder});
}

}  // namespace
