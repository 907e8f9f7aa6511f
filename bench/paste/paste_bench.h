// The paste benchmark, run by each binding's own main.
#pragma once

// Prints the table; fails when a paste was not kept whole.
int RunPasteBench(int rounds);
