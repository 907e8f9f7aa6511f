// The test framework's own settings for the Windows builds, found before its default (empty)
// file. The win32 thread model's C++ library (GCC 12) has no std::mutex or
// std::condition_variable, on which the framework builds its Notification; the framework uses
// Notification only to start threads of its own tests, so a flag serves.
#pragma once

#include <atomic>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing::internal {

class Notification {
 public:
  void Notify() { notified_.store(true); }
  void WaitForNotification() {
    while (!notified_.load()) {
    }
  }

 private:
  std::atomic<bool> notified_{false};
};

}  // namespace testing::internal
