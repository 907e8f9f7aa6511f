// Test runner for the in-page tests over the web binding: the tests run in the page, then end
// it as the program would, so the page's end line carries their status to the browser's runner.
#include <gtest/gtest.h>

#include <cstdint>

#include "runtime/web/binding.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  runtime::web::WebBinding binding;
  binding.EndProcess(static_cast<std::uint32_t>(status));
}
