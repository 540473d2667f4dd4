// A structural check of AIFF files: libsndfile accepts files cut short, chunk sizes beyond the
// file and sample rates that are no number, and a damaged cue must be refused instead.
#pragma once

#include <optional>
#include <string>

namespace kit {

// Whether the file at `path` is an AIFF or AIFF-C file at all (starts with a FORM chunk of that
// type); nullopt when it cannot be read.
std::optional<bool> isAiffFile(const std::string& path);

// Whether the AIFF or AIFF-C file at `path` is whole: its FORM chunk and every chunk inside lie
// within the file, a COMM chunk gives a finite sample rate of at most 768 kHz and at least one
// channel, and the sound data holds every frame COMM announces (for uncompressed samples).
bool aiffIsWhole(const std::string& path);

}  // namespace kit
