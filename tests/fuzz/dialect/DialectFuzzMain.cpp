// libFuzzer entry of the dialect translator.
#include "DialectFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    RunDialectFuzzInput(data, size);
    return 0;
}
