#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "core/link/executor.h"
#include "core/trend/datalog_reader.h"

namespace q6 {

// Reads a data log on a thread of its own, so a file of a million lines keeps the window
// responsive; progress and the result come back through the executor, on the user-interface
// thread.
class DatalogLoader {
 public:
  // The share read, in per cent.
  using Progress = std::function<void(int percent)>;
  using Done = std::function<void(std::shared_ptr<TrendStore> samples, DatalogSummary summary)>;

  explicit DatalogLoader(Executor& executor) : executor_(executor) {}
  ~DatalogLoader() { Stop(); }
  DatalogLoader(const DatalogLoader&) = delete;
  DatalogLoader& operator=(const DatalogLoader&) = delete;

  // Gives up a reading under way and starts one of `path`.
  void Start(const std::filesystem::path& path, Progress progress, Done done);
  // Gives up the reading under way; nothing of it arrives any more.
  void Stop();

 private:
  Executor& executor_;
  std::shared_ptr<std::atomic<bool>> cancel_;
  std::thread worker_;
};

}  // namespace q6
