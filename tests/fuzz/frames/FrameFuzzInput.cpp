#include "FrameFuzzInput.h"

#include "FrameDecoder.h"
#include "JobRequest.h"
#include "WireProtocol.h"
#include "WireSocket.h"

#include <chrono>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace
{
// A link as the daemon reads it: a sign-on frame made from the input, then the rest of
// the input written in pieces; a piece whose first byte has its top bit set comes after
// a stall longer than the read time-outs. The reading side must always come to an end.
int FuzzLink(const uint8_t* data, size_t size)
{
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        return 0;
    WireSocket reader(fds[0], 1u << 16);
    WireWriter signOn;
    signOn.PutU8(wire::kSignOn);
    wire::SignOnRequest request;
    request.user = std::string(reinterpret_cast<const char*>(data), std::min<size_t>(size, 10));
    request.password = "fuzz";
    wire::PutSignOn(signOn, request);
    std::vector<uint8_t> first = EncodeFrame(signOn.Take());
    const bool truncate = size > 1 && (data[1] & 1);
    if (truncate)
        first.resize(first.size() / 2);
    std::thread writer(
        [&]
        {
            ::send(fds[1], first.data(), first.size(), MSG_NOSIGNAL);
            int stalls = 0;
            for (size_t at = 2; at < size;)
            {
                const size_t piece = 1 + data[at] % 64;
                if ((data[at] & 0x80) && stalls < 2)
                {
                    ++stalls;
                    std::this_thread::sleep_for(std::chrono::milliseconds(30));
                }
                const size_t length = std::min(piece, size - at);
                if (::send(fds[1], data + at, length, MSG_NOSIGNAL) <= 0)
                    break;
                at += length;
            }
            ::shutdown(fds[1], SHUT_WR);
        });
    int frames = 0;
    std::vector<uint8_t> payload;
    // The sign-on is sent at once: its wait is long enough for a loaded machine to run the
    // writer. Later frames get the short time-outs the stalls are measured against.
    for (int idleMs = 2000; reader.Receive(payload, idleMs, 20) == WireStatus::Ok; idleMs = 20)
    {
        ++frames;
        JobRequest parsed;
        ParseJobRequest(payload, parsed);
    }
    reader.Shutdown();
    writer.join();
    ::close(fds[1]);
    return frames;
}
} // namespace

int FuzzFrameStream(const uint8_t* data, size_t size)
{
    if (size >= 2 && data[0] == kLinkRecipe)
        return FuzzLink(data, size);
    // A small cap, so that the fuzzer reaches the oversize path with short inputs.
    FrameDecoder decoder(1u << 20);
    // Fed in two parts: frames that straddle reads must come out whole.
    const size_t split = size / 3;
    decoder.Feed(data, split);
    int frames = 0;
    auto drain = [&]
    {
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
                if (!reader.AtEnd())
                    wire::GetColumns(reader);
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
