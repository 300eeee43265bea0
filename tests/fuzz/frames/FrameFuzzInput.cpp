#include "FrameFuzzInput.h"

#include "FrameDecoder.h"
#include "JobRequest.h"
#include "WireProtocol.h"

int FuzzFrameStream(const uint8_t* data, size_t size)
{
    // A small cap, so that the fuzzer reaches the oversize path with short inputs.
    FrameDecoder decoder(1u << 20);
    // Fed in two parts: frames that straddle reads must come out whole.
    const size_t split = size / 3;
    decoder.Feed(data, split);
    int frames = 0;
    auto drain = [&] {
        while (auto frame = decoder.Next())
        {
            ++frames;
            JobRequest request;
            ParseJobRequest(*frame, request);
            WireReader reader(*frame);
            switch (reader.GetU8())
            {
            case wire::kSignOn:
                wire::GetSignOn(reader);
                break;
            case wire::kResult:
                wire::GetResult(reader);
                break;
            case wire::kError:
                wire::GetError(reader);
                break;
            case wire::kDescribed:
                wire::GetColumns(reader);
                reader.GetU32();
                break;
            case wire::kRows:
                reader.GetI64();
                for (uint32_t n = reader.GetU32() * reader.GetU32(); n > 0 && !reader.Failed(); --n)
                    wire::GetValue(reader);
                break;
            default:
                break;
            }
        }
    };
    drain();
    decoder.Feed(data + split, size - split);
    drain();
    return frames;
}
