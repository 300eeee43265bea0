#pragma once
// One fuzz input for the frame decoder: a byte stream as a link would carry it, split
// into frames and each frame parsed the way the daemon and the driver parse theirs.
#include <cstddef>
#include <cstdint>

// Returns how many frames were whole; never crashes, whatever the bytes.
int FuzzFrameStream(const uint8_t* data, size_t size);
