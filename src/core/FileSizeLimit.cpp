/*
 * Sets SIGXFSZ to ignored, so oversized writes fail without ending the process.
 */
#include "core/FileSizeLimit.h"

#include <csignal>

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }
