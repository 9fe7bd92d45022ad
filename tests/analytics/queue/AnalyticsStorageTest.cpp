/*
 * Checks the event queue's start-up, which loads, drops, migrates and merges events, and how
 * adding, capping and removing change memory and disk together. Most tests lay out files or the
 * old preference, start a queue, and then compare Cached for memory with QueuedTypes for disk.
 * Starting again makes a new queue over the same folder, as the next launch would. Start-up and
 * file work need the app to be stepped before their results are compared.
 */
#include <sys/resource.h>

#include <csignal>

#include "analytics/QueuedEvents.h"
#include "analytics/queue/AnalyticsStorage.h"
#include "analytics/vendor/AppSetIdManager.h"
#include "engine/storage/Preferences.h"
#include "support/TestApp.h"

namespace {

using namespace Kelvora::MMP;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// While it lives, writing a file of more than that many bytes fails, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &_before);
    // Only the soft limit is lowered. The hard one stays, because a process without privileges
    // could not raise it again afterwards.
    const rlimit limit{bytes, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  rlimit _before{};
  // By default this signal ends the process when a write passes the limit; ignored, the write
  // merely fails. The member is initialized before the constructor's body sets the limit, so the
  // signal is already ignored by then.
  sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
};

class AnalyticsStorageTest : public testing::Test {
 protected:
  /// Begins a queue's start-up, as a launch does.
  void Begin() {
    // Returns with the start-up still under way, which lets a test act before the stored events
    // are loaded.
    AppSetIdManager::Initialize(Variant::Game);
    queue = Make<AnalyticsStorage>(
        Make<EventEnricher>(Variant::Game, Make<DeviceInfoProvider>(Variant::Game)));
  }

  void Start() {
    Begin();
    app.Step(5);
  }

  void Add(const std::string& type) {
    // The type doubles as the ID, so tests can remove an event by its type.
    queue->AddEvent({.event_type = type, .internal_id = type}, {});
  }

  // A negative age gives a moment in the future.
  static std::string Stored(const std::string& type, std::int64_t age = 0) {
    return fmt::format(R"({{"event_type":"{}","timestamp":{}}})", type, Time::UnixSeconds() - age);
  }

  static void Put(const std::string& name, const std::string& text) {
    Files::Write(QueueFolder() / name, text);
  }

  std::vector<std::string> Cached() const {
    std::vector<std::string> types;
    for (const AnalyticsEvent& event : queue->GetEvents()) {
      types.push_back(event.event_type);
    }
    return types;
  }

  TestApp app{{}, {.android = {.appSetId = {.id = "set-id"}}}};
  Ref<AnalyticsStorage> queue;
};

TEST_F(AnalyticsStorageTest, AFileHoldsTheStampedEventWithItsTagsAndReadsBackTheSame) {
  Start();
  const Json payload = AnalyticsEvent::PayloadMap(
      {{"ab_test", AbTestVariant{"größe", "b"}.ToPayloadValue()}, {"n", 1}});
  queue->AddEvent({.event_type = "first-start", .payload = payload, .internal_id = "1"}, {});

  const std::string expected =
      R"({"bundle_id":"com.kelvora.trekko","platform":"android","device":"phone","vendor_id":"set-id",)"
      R"("event_type":"first-start","timestamp":1773478800,"payload":{)"
      R"("$type":"Kelvora.MMP.PayloadMap, Kelvora.MMP",)"
      R"("ab_test":{"$type":"Kelvora.MMP.AbTestVariant, Kelvora.MMP",)"
      R"("experiment_key":"größe","variant_key":"b"},"n":1}})";
  EXPECT_EQ(Files::Read(QueueFolder() / "event_1.json"), expected);
  // The second queue reads the file back, and must give the same text again with its type tags and
  // the letters beyond ASCII.
  Start();
  EXPECT_EQ(queue->GetEvents().at(0).ToStoredJson().ToText(), expected);
}

TEST_F(AnalyticsStorageTest, AnyOtherTagMeansAMap) {
  // One tag names an unknown type and the other is not even text. Both objects are read as maps,
  // and the upload leaves the tags out.
  Put("event_1.json",
      R"({"timestamp":9999999999,"payload":{"$type":"Some.Process","x":{"$type":7,"y":1}}})");
  Start();
  EXPECT_EQ(queue->GetEvents().at(0).ToUploadJson()["payload"].ToText(), R"({"x":{"y":1}})");
}

TEST_F(AnalyticsStorageTest, TheStartUpDropsTheExpiredAndLeavesWhatItCannotRead) {
  // 604800 seconds are seven days: an event of exactly that age stays, and one a second older is
  // dropped.
  Put("event_a.json", Stored("week", 604800));
  Put("event_b.json", Stored("expired", 604801));
  Put("event_c.json", Stored("future", -1000));
  Put("event_d.json", "{\"event_type\":");
  Put("event_e.json", "null");
  // Subtracting the lowest 64-bit value from the present would overflow; the event must still
  // count as expired.
  Put("event_f.json", R"({"timestamp":-9223372036854775808})");
  Start();

  EXPECT_THAT(Cached(), ElementsAre("week", "future"));
  std::string left;
  for (const auto& file : Files::List(QueueFolder())) {
    left += file.stem().string().back();
  }
  // The files b and f are deleted as expired, while d and e cannot be read and stay on disk.
  EXPECT_EQ(left, "acde");
}

TEST_F(AnalyticsStorageTest, TheCapDropsTheOldestWithItsFileEvenWhenThatIsTheNewOne) {
  for (int index = 0; index < 99; ++index) {
    Put(fmt::format("event_{}.json", index), Stored("future", -1000));
  }
  Put("event_old.json", Stored("old", 50));
  Start();
  // The 99 future events and "old" already make 100, so this one pushes out "old". A second later
  // "kept" pushes out this one, which is then the oldest.
  Add("second-oldest");
  app.Advance(1);
  Add("kept");
  app.Step(3);
  EXPECT_EQ(queue->GetEventCount(), 100);
  EXPECT_THAT(QueuedTypes(), testing::AllOf(testing::SizeIs(100), testing::Contains("kept"),
                                            testing::Contains("future").Times(99)));

  queue->RemoveEventsByIds({"kept"});
  // Now all 100 stored events lie 1000 seconds ahead. The next one added is the oldest from the
  // start, so it is dropped itself.
  Put("event_99.json", Stored("future", -1000));
  Start();
  Add("from a clock that was set back");
  app.Step(3);
  EXPECT_THAT(QueuedTypes(), testing::AllOf(testing::SizeIs(100), testing::Each("future")));
}

TEST_F(AnalyticsStorageTest, WhatHappensDuringTheStartUpIsMerged) {
  Put("event_a.json", Stored("stored"));
  Preferences::SetString("mmp_analytics_events", "[" + Stored("legacy") + "]");
  Begin();
  Add("early");
  Add("sent early");
  // The removal comes before the stored events are loaded, and the merge must not bring the event
  // back.
  queue->RemoveEventsByIds({"sent early"});
  app.Step(5);

  EXPECT_THAT(Cached(), UnorderedElementsAre("stored", "legacy", "early"));
  EXPECT_THAT(QueuedTypes(), UnorderedElementsAre("stored", "legacy", "early"));
}

TEST_F(AnalyticsStorageTest, RemovingAnEventRemovesEveryFileThatHeldIt) {
  // The ID comes from the file name, with or without the prefix `event_`, so both files stand for
  // the ID "a" and load as one event.
  Put("event_a.json", Stored("twice"));
  Put("a.json", Stored("twice"));
  Put("bare.json", Stored("bare"));
  Put("event_z.json", Stored("other"));
  Start();
  EXPECT_THAT(Cached(), ElementsAre("twice", "bare", "other"));

  queue->RemoveEventsByIds({"a", "bare", "unknown"});
  app.Step(2);
  EXPECT_THAT(QueuedTypes(), ElementsAre("other"));
}

TEST_F(AnalyticsStorageTest, TheMigrationKeepsWhatItCouldNotWriteForTheNextStart) {
  const std::string large(20000, 'x');
  Preferences::SetString("mmp_analytics_events",
                         fmt::format("[{},null,{}]", Stored("small"), Stored(large)));
  {
    // The large event has over 20000 bytes and cannot be written under a limit of 10000, while the
    // small one can. The limit ends with this block, so the next start can write both.
    const FileSizeLimit fullDisk(10000);
    Begin();
  }
  app.Step(5);
  EXPECT_THAT(QueuedTypes(), ElementsAre("small"));
  // The mark is set only once everything is written; until then the old list stays and is read
  // again. "small" must not appear twice because of that.
  EXPECT_FALSE(Preferences::HasKey("mmp_storage_migrated"));

  Start();
  EXPECT_THAT(Cached(), UnorderedElementsAre("small", large));
  EXPECT_EQ(Preferences::GetInt("mmp_storage_migrated"), 1);
  EXPECT_FALSE(Preferences::HasKey("mmp_analytics_events"));
}

TEST_F(AnalyticsStorageTest, ABrokenOldQueueIsLeftAsItIs) {
  Put("event_a.json", Stored("stored"));
  // In turn: text that breaks off, an object in place of a list, and a list whose entry is no
  // event.
  for (const char* text : {"[{", "{}", "[7]"}) {
    Preferences::SetString("mmp_analytics_events", text);
    Start();
    EXPECT_EQ(Preferences::GetString("mmp_analytics_events"), text);
    EXPECT_FALSE(Preferences::HasKey("mmp_storage_migrated"));
    EXPECT_THAT(Cached(), ElementsAre("stored"));
  }
}

TEST_F(AnalyticsStorageTest, WithoutItsFolderItStillQueuesInMemory) {
  // A file in the folder's place keeps the folder from being made.
  Files::Write(QueueFolder(), "in the way");
  Start();
  Add("kept");
  app.Step(2);
  EXPECT_THAT(Cached(), ElementsAre("kept"));
}

TEST_F(AnalyticsStorageTest, AnEventKeepsItsMomentWhileItWaitsForTheVendorId) {
  App::Get<platform::AndroidProfile>().appSetId.delay = 5;
  Begin();
  const std::int64_t tracked = Time::UnixSeconds();
  Add("early");
  // The ID takes 5 seconds. At 4.9 the event is still held back; at 5.2 it is in the queue,
  // stamped with the moment it was added.
  app.Advance(4.9F);
  EXPECT_THAT(Cached(), IsEmpty());
  app.Advance(0.3F);
  EXPECT_EQ(queue->GetEvents().at(0).timestamp, tracked);
  EXPECT_EQ(queue->GetEvents().at(0).vendor_id, "set-id");
}

}  // namespace
