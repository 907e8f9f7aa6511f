// The paste benchmark, run by each binding's own main.
#pragma once

#include <vector>

// Reads the command line, [--rounds N] [megabytes ...], and prints the table for the pastes named
// there or else for `megabytes`, each with whether it met the targets. Fails when a paste was
// neither kept whole nor refused with the box left as it was.
int PasteBenchMain(int argc, char** argv, const std::vector<double>& megabytes);

// Provided by each binding's main: how many messages the toolkit has given so far.
int ToolkitMessages();
