#include "SignonProtocol.h"

namespace wire
{
void PutSignonAccepted(WireWriter& writer, const SignonAccepted& accepted)
{
    writer.PutText(accepted.user);
    writer.PutU32(accepted.ccsid);
    writer.PutU32(accepted.version);
    writer.PutU32(accepted.release);
}

SignonAccepted GetSignonAccepted(WireReader& reader)
{
    SignonAccepted accepted;
    accepted.user = reader.GetText();
    accepted.ccsid = reader.GetU32();
    accepted.version = reader.GetU32();
    accepted.release = reader.GetU32();
    return accepted;
}
} // namespace wire
