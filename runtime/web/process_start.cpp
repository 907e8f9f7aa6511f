// Process start in the page: there is no command line. The application runs; when it has ended,
// the page shows that it has and how to start it again.
#include "runtime/process.h"
#include "runtime/web/binding.h"

int main() {
  runtime::web::WebBinding binding;
  binding.EndProcess(runtime::RunApplication(binding));
}
