#include "platform/ProcessMemory.h"

#include <cstdlib>  // a C library header first: it is what tells __GLIBC__

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    // Blocks below 32 MB come from the heap rather than from a mapping of their own, which would
    // be returned at each free; and up to 128 MB freed at the heap's end stays there. Fixed
    // values, since the allocator's own adjustment of them follows the order of frees and left
    // some runs mapping every block afresh.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
#endif
}
