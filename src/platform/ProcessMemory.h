// How the program's process keeps the memory it frees.
#pragma once

// Keeps memory that the program frees at the end of its heap for the next use, up to 64 MB,
// instead of handing it back to the system at once. A database dialog over a long table fills
// some ten megabytes at each opening and frees them at closing, and a page fresh from the system
// costs more than the work done on it (some microseconds on a virtual machine), so without this
// every opening costs as much as the first. Call once, first thing in main.
void KeepFreedMemoryForReuse();
