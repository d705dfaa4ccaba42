// Past a file-size limit (ulimit -f) the system ends a program that writes on, unless it ignores
// SIGXFSZ: ignored, the write fails with EFBIG and is reported like that to a full disk, and the
// simulation in memory survives.
#pragma once

// Ignores SIGXFSZ for the whole process. The program calls it first thing; tests that write under
// a file-size limit call it too.
void IgnoreFileSizeSignal();
