#pragma once

/// Pictures are blocks of megabytes that come and go with the scenes, and under a software renderer so are textures.
/// Left to itself, the GNU C library keeps most of that memory once it has had it. With any other, these do nothing.
namespace ravok::heap {

/// From now on, the whole process gives large blocks back to the system as soon as they are freed.
void returnLargeBlocks();
/// Gives back the free pages between the small blocks. Takes a few milliseconds.
void trim();

} // namespace ravok::heap
