/*
 * Runs ReadDatalog on a worker thread and hands progress and the finished store back through the
 * executor. Each Start stops and joins the previous worker and makes a fresh cancel flag, and
 * every posted callback checks its own flag, so nothing from a stopped reading reaches the caller.
 */
#include "core/trend/datalog_loader.h"

#include <system_error>
#include <utility>

namespace q6 {

void DatalogLoader::Start(const std::filesystem::path& path, Progress progress, Done done) {
  Stop();
  auto cancel = std::make_shared<std::atomic<bool>>(false);
  cancel_ = cancel;
  const auto read = [this, path, cancel, progress, done] {
    auto samples = std::make_shared<TrendStore>();
    int shown = -1;
    DatalogSummary summary = ReadDatalog(path, *samples, [&](double share) {
      // Only whole per cents travel, so the queue to the window stays short.
      const int percent = static_cast<int>(share * 100.0);
      if (percent != shown) {
        shown = percent;
        executor_.post([cancel, progress, percent] {
          if (!*cancel) progress(percent);
        });
      }
      // Answering false once Stop has set the flag makes ReadDatalog end early.
      return !*cancel;
    });
    executor_.post([cancel, done, samples, summary = std::move(summary)] {
      if (!*cancel) done(samples, summary);
    });
  };
  try {
    worker_ = std::thread(read);
  } catch (const std::system_error& error) {
    DatalogSummary failed;
    failed.error = error.what();
    executor_.post([cancel, done, failed] {
      if (!*cancel) done(std::make_shared<TrendStore>(), failed);
    });
  }
}

void DatalogLoader::Stop() {
  if (cancel_) *cancel_ = true;
  if (worker_.joinable()) worker_.join();
}

}  // namespace q6
