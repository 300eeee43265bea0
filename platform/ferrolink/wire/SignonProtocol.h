#pragma once
// Requests of the sign-on service of the simulated host (ids 40-49). A connection whose
// first request is one of them talks to the sign-on service until it ends. Failures come
// back as an error reply whose native code is the client-access return code.
#include "SignonCodes.h"
#include "WireProtocol.h"

#include <cstdint>
#include <string>

namespace wire
{
enum SignonRequest : uint8_t
{
    kSignonValidate = 40,       // user, password
    kSignonChangePassword = 41, // user, old password, new password
    kSignonVerifyService = 42,  // service number (after a validate on the same link)
    kSignonEnd = 43,
};

// Answer of a validate: the user id as the host spells it and the host's CCSID.
struct SignonAccepted
{
    std::string user;
    uint32_t ccsid = 37;
    // The host's release: version and release numbers (V7R5 is 7 and 5).
    uint32_t version = 0;
    uint32_t release = 0;
};

void PutSignonAccepted(WireWriter& writer, const SignonAccepted& accepted);
SignonAccepted GetSignonAccepted(WireReader& reader);
} // namespace wire
