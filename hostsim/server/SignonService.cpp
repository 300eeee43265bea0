#include "SignonService.h"
#include "AsciiText.h"

#include "HostLog.h"
#include "NetworkServer.h"
#include "SignonProtocol.h"
#include "WireSocket.h"

namespace
{
std::vector<uint8_t> Failure(unsigned rc, const std::string& text)
{
    WireWriter writer;
    writer.PutU8(wire::kError);
    wire::PutError(writer, {"", static_cast<int32_t>(rc), "FKLCO" + std::to_string(rc) + " - " + text, -1});
    return writer.Take();
}

std::vector<uint8_t> Done()
{
    WireWriter writer;
    writer.PutU8(wire::kText);
    writer.PutText("ok");
    return writer.Take();
}

// The answer of the profile check for a failed sign-on or change; Ok gives nothing.
std::vector<uint8_t> CheckFailure(SignOnCheck check, const std::string& user)
{
    switch (check)
    {
    case SignOnCheck::Ok:
        break;
    case SignOnCheck::WrongPassword:
        return Failure(FKL_WRONG_PASSWORD, "Password or user ID " + user + " is not correct.");
    case SignOnCheck::Expired:
        return Failure(FKL_PASSWORD_EXPIRED, "Password for user " + user + " has expired.");
    case SignOnCheck::Disabled:
        return Failure(FKL_USER_PROFILE_DISABLED, "User profile " + user + " is disabled.");
    }
    return {};
}

bool ValidUser(const std::string& user)
{
    return !user.empty() && user.size() <= kFklMaxUserLength;
}

// The accepted sign-on with the host's release ("V7R5M0": version 7, release 5).
wire::SignonAccepted SignonAnswer(const std::string& user, const std::string& release)
{
    wire::SignonAccepted accepted{user, 37};
    if (release.size() >= 4 && (release[0] == 'V' || release[0] == 'v') && (release[2] == 'R' || release[2] == 'r'))
    {
        accepted.version = static_cast<uint32_t>(release[1] - '0');
        accepted.release = static_cast<uint32_t>(release[3] - '0');
    }
    return accepted;
}
} // namespace

SignonService::SignonService(NetworkServer& server, WireSocket& socket, std::string peer)
    : m_server(server), m_socket(socket), m_peer(std::move(peer))
{
}

void SignonService::Serve(std::vector<uint8_t> payload)
{
    for (;;)
    {
        bool end = false;
        const std::vector<uint8_t> reply = Answer(payload, end);
        if (end)
            return;
        if (m_socket.Send(reply) != WireStatus::Ok || m_socket.Receive(payload) != WireStatus::Ok || payload.empty())
            return;
    }
}

std::vector<uint8_t> SignonService::Answer(const std::vector<uint8_t>& payload, bool& end)
{
    WireReader reader(payload);
    const uint8_t type = reader.GetU8();
    std::vector<std::string> texts;
    uint8_t service = 0;
    switch (type)
    {
    case wire::kSignonValidate:
    case wire::kSignonChangePassword:
        for (int i = 0; i < (type == wire::kSignonValidate ? 2 : 3); ++i)
            texts.push_back(reader.GetText());
        break;
    case wire::kSignonVerifyService:
        service = reader.GetU8();
        break;
    case wire::kSignonEnd:
        end = true;
        return {};
    default:
        reader.Fail();
        break;
    }
    if (reader.Failed() || !reader.AtEnd())
    {
        HOSTSIM_LOG(Warn, "malformed sign-on request from " + m_peer, "SignonService::Answer");
        end = true;
        return {};
    }
    if (type == wire::kSignonValidate)
    {
        m_server.WaitWhileSignonsHeld();
        return Validate(texts[0], texts[1]);
    }
    if (type == wire::kSignonChangePassword)
        return ChangePassword(texts[0], texts[1], texts[2]);
    return Verify(service);
}

std::vector<uint8_t> SignonService::Validate(const std::string& user, const std::string& password)
{
    const std::string name = AsciiUpper(user);
    if (!ValidUser(name))
        return Failure(FKL_INVALID_USERID, "User ID " + name + " is not valid.");
    if (password.empty() || password.size() > kFklMaxPasswordLength)
        return Failure(FKL_INVALID_PASSWORD, "Password for user " + name + " is not valid.");
    const SignOnCheck check = m_server.Store().CheckSignOn(name, password);
    m_server.RecordSignon("signon " + name + (check == SignOnCheck::Ok ? " ok" : " refused"));
    if (check != SignOnCheck::Ok)
    {
        HOSTSIM_LOG(Info, "sign-on of " + name + " from " + m_peer + " refused", "SignonService::Validate");
        return CheckFailure(check, name);
    }
    m_user = name;
    WireWriter writer;
    writer.PutU8(wire::kSignedOn);
    wire::PutSignonAccepted(writer, SignonAnswer(name, m_server.Store().Release()));
    return writer.Take();
}

std::vector<uint8_t> SignonService::ChangePassword(const std::string& user, const std::string& oldPassword,
                                                   const std::string& newPassword)
{
    const std::string name = AsciiUpper(user);
    if (!ValidUser(name))
        return Failure(FKL_INVALID_USERID, "User ID " + name + " is not valid.");
    if (newPassword.size() > kFklMaxPasswordLength)
        return Failure(FKL_PW_TOO_LONG, "New password is too long.");
    if (newPassword.empty())
        return Failure(FKL_PW_TOO_SHORT, "New password is too short.");
    if (newPassword == oldPassword)
        return Failure(FKL_PW_MATCHES_OLD, "New password must differ from the old password.");
    if (AsciiUpper(newPassword).find(name) != std::string::npos)
        return Failure(FKL_PW_CONTAINS_USERID, "New password must not contain the user ID.");
    const SignOnCheck check = m_server.Store().ChangePassword(name, oldPassword, newPassword);
    if (check != SignOnCheck::Ok)
        return CheckFailure(check, name);
    HOSTSIM_LOG(Info, "password of " + name + " changed from " + m_peer, "SignonService::ChangePassword");
    return Done();
}

std::vector<uint8_t> SignonService::Verify(uint8_t service)
{
    m_server.RecordSignon("verify " + std::to_string(service));
    if (m_user.empty())
        return Failure(FKL_WRONG_PASSWORD, "Sign on before a service is verified.");
    // The database (4), ODBC (5) and remote command (7) servers run in the daemon.
    if (service != 4 && service != 5 && service != 7)
        return Failure(FKL_SERVICE_NOT_AVAILABLE, "Service " + std::to_string(service) + " is not available.");
    return Done();
}
