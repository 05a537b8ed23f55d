#ifndef PRAYERTIMES_BATCH_H
#define PRAYERTIMES_BATCH_H

#include <cstdio>

// Reads cases from stdin, one a line, and prints one line for each: the six times, or "error".
// The reason for each "error" goes to problemsOut (none when null).
int runBatch(FILE *problemsOut = stderr);

#endif
