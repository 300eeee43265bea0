#pragma once
// One fuzz input for the frame decoder: a byte stream as a link would carry it, split
// into frames and each frame parsed the way the daemon and the driver parse theirs.
#include <cstddef>
#include <cstdint>

// An input that begins with this byte is a link: a sign-on, then truncated, stalled or
// oversized frames read with the daemon's time-outs.
constexpr uint8_t kLinkRecipe = 0xFD;

// Returns how many frames were whole; never crashes, whatever the bytes.
int FuzzFrameStream(const uint8_t* data, size_t size);
