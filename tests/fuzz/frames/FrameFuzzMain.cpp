// libFuzzer entry of the frame decoder.
#include "FrameFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFrameStream(data, size);
    return 0;
}
