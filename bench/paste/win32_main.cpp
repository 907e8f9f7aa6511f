#include <cstdlib>

#include "bench/paste/paste_bench.h"

int main(int argc, char** argv) { return RunPasteBench(argc > 1 ? std::atoi(argv[1]) : 5); }
