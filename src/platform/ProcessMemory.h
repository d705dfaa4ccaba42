// How the program's process keeps the memory it frees.
#pragma once

// Keeps the blocks of a few megabytes that the program frees in its heap for the next use,
// instead of handing them back to the system. A database dialog over a long table fills some
// ten megabytes at each opening and frees them at closing, and a page fresh from the system
// costs more than the work done on it (some microseconds on a virtual machine), so without this
// every opening may cost as much as the first. Call once, first thing in main.
void KeepFreedMemoryForReuse();
