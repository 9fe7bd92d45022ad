/*
 * Reads the event queue straight from its folder, so that tests see what is stored on disk and not
 * what a queue holds in memory. Each call lists and parses the files afresh.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/AppFolders.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

inline std::filesystem::path QueueFolder() {
  return engine::AppFolders::PersistentData() / "mmp_events";
}

/// The events on disk, in no order.
inline std::vector<engine::Json> QueuedEvents() {
  std::vector<engine::Json> events;
  for (const auto& file : engine::Files::List(QueueFolder(), ".json")) {
    events.push_back(engine::Json::Parse(engine::Files::Read(file)));
  }
  return events;
}

inline std::vector<std::string> QueuedTypes() {
  std::vector<std::string> types;
  for (const engine::Json& event : QueuedEvents()) {
    types.push_back(event["event_type"].AsText());
  }
  return types;
}
