// Writes a file whole or not at all: the bytes go to a temporary file in the same folder, which is
// flushed to the disk and then renamed over the target. A failure leaves any older file of that
// name as it was and no temporary file behind. A name that is a symbolic link stands for the file
// it names: that file is written, and the link stays. Only a file is replaced: a name that stands
// for a named pipe, a socket or a device is refused and left as it is.
#pragma once

#include <string>
#include <string_view>

// True when path now holds exactly bytes. False when nothing was changed; then *error (when given)
// says why, in words for the user.
bool SaveFileWhole(const std::string& path, std::string_view bytes, std::string* error);
