#include "bench/paste/paste_bench.h"

// The Windows controls say nothing on a console.
int ToolkitMessages() { return 0; }

int main(int argc, char** argv) { return PasteBenchMain(argc, argv, {1, 10}); }
