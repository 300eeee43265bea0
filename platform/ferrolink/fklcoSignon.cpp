// The sign-on half of fklco: sign-on, service checks, status queries and password change
// against the host's sign-on service.
#include "fklco.h"
#include "AsciiText.h"

#include "FklSystemObject.h"
#include "PlatformLog.h"
#include "SignonCache.h"
#include "SignonProtocol.h"
#include "SystemAddress.h"
#include "WireSocket.h"
#include "fklsv.h"

#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <netdb.h>

namespace
{
struct Credentials
{
    std::string system;
    std::string user;
    std::string password;
    bool secureSockets = false;
};

// The host's "FKLCOnnnn - text" into the message handle.
void ReportMessage(FKLHANDLE messages, const std::string& text)
{
    if (!messages)
        return;
    FklHostMessage message;
    const size_t dash = text.find(" - ");
    message.id = dash == std::string::npos ? std::string() : text.substr(0, dash);
    message.text = dash == std::string::npos ? text : text.substr(dash + 3);
    fklSV_ClearMessages(messages);
    fklSV_AddMessage(messages, message);
}

UINT Fail(FKLHANDLE messages, UINT rc, const std::string& text)
{
    ReportMessage(messages, "FKLCO" + std::to_string(rc) + " - " + text);
    return rc;
}

// A link to the sign-on service of the system's host; 0 or the return code.
UINT OpenLink(const std::string& system, WireSocket& socket, FKLHANDLE messages)
{
    SystemAddress address;
    std::string error;
    if (!ResolveSystemAddress(system, address, error))
        return Fail(messages, FKL_INVALID_SYSTEM_NAME, "System name " + system + " is not valid.");
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(address.host.c_str(), nullptr, &hints, &found) != 0)
        return Fail(messages, FKL_HOST_NOT_FOUND, "System name or IP address " + address.host + " not found.");
    freeaddrinfo(found);
    if (!socket.Connect(address.host, address.port, error))
    {
        platform::Log(platform::LogLevel::Error, system + ": " + error, __FILE__, __LINE__, "fklCO::OpenLink");
        return Fail(messages, FKL_CONNECTION_REFUSED, "System " + system + " refused the connection.");
    }
    return FKL_OK;
}

// One request and its answer: 0 with the answer's reader position after its type byte, or
// the host's return code (an error reply) or 8053 (the link failed).
UINT Exchange(WireSocket& socket, const std::vector<uint8_t>& request, std::vector<uint8_t>& reply, uint8_t& type,
              FKLHANDLE messages)
{
    if (socket.Send(request) != WireStatus::Ok || socket.Receive(reply) != WireStatus::Ok || reply.empty())
        return Fail(messages, FKL_COMMUNICATIONS_ERROR, "Communication with the host failed.");
    WireReader reader(reply);
    type = reader.GetU8();
    if (type != wire::kError)
        return FKL_OK;
    const wire::ErrorReply error = wire::GetError(reader);
    if (reader.Failed() || error.native <= 0)
        return Fail(messages, FKL_COMMUNICATIONS_ERROR, "The host's answer is malformed.");
    ReportMessage(messages, error.text);
    return static_cast<UINT>(error.native);
}

void EndLink(WireSocket& socket)
{
    WireWriter writer;
    writer.PutU8(wire::kSignonEnd);
    socket.Send(writer.Take());
    socket.Close();
}

// The release each system's sign-on service reported in this process, by upper-cased name.
struct HostVersion
{
    ULONG version = 0;
    ULONG release = 0;
};
std::mutex g_hostVersionsMutex;
std::map<std::string, HostVersion>& HostVersions()
{
    static std::map<std::string, HostVersion> versions;
    return versions;
}

// Validates the credentials on an open link; 0 with the host's spelling of the user.
UINT Validate(WireSocket& socket, const Credentials& credentials, wire::SignonAccepted& accepted, FKLHANDLE messages)
{
    WireWriter writer;
    writer.PutU8(wire::kSignonValidate);
    writer.PutText(credentials.user);
    writer.PutText(credentials.password);
    std::vector<uint8_t> reply;
    uint8_t type = 0;
    const UINT rc = Exchange(socket, writer.Take(), reply, type, messages);
    if (rc != FKL_OK)
        return rc;
    WireReader reader(reply);
    reader.GetU8();
    accepted = wire::GetSignonAccepted(reader);
    if (type != wire::kSignedOn || reader.Failed())
        return Fail(messages, FKL_COMMUNICATIONS_ERROR, "The host's answer is malformed.");
    std::lock_guard<std::mutex> lock(g_hostVersionsMutex);
    HostVersions()[AsciiUpper(credentials.system)] = {accepted.version, accepted.release};
    return FKL_OK;
}

// The checks the library makes before it asks the host.
UINT CheckCredentials(const Credentials& credentials, FKLHANDLE messages)
{
    // The links carry no TLS: a password that was to travel encrypted does not travel.
    if (credentials.secureSockets)
        return Fail(messages, FKL_SECURE_SOCKETS_UNAVAILABLE,
                    "Secure sockets are not available for system " + credentials.system + ".");
    if (credentials.user.empty() || credentials.user.size() > kFklMaxUserLength)
        return Fail(messages, FKL_INVALID_USERID, "User ID " + AsciiUpper(credentials.user) + " is not valid.");
    if (credentials.password.empty())
        return Fail(messages, FKL_INVALID_PASSWORD, "A password is required for user " + AsciiUpper(credentials.user) + ".");
    return FKL_OK;
}

bool TakeCredentials(FKLHANDLE sysObject, Credentials& credentials)
{
    const auto found = FklSystemObjects().Find(sysObject);
    if (!found)
        return false;
    std::lock_guard<std::mutex> lock(found->mutex);
    credentials = {found->name, found->user, found->password, found->secureSockets != 0};
    return true;
}

// The checks, then the credentials validated on a link of their own, then the further step
// on that link when there is one. The host's answer goes to accepted when asked for.
UINT ValidateOnOwnLink(const Credentials& credentials, FKLHANDLE messages,
                       const std::function<UINT(WireSocket&)>& then, wire::SignonAccepted* acceptedOut = nullptr)
{
    UINT rc = CheckCredentials(credentials, messages);
    if (rc != FKL_OK)
        return rc;
    WireSocket socket;
    if ((rc = OpenLink(credentials.system, socket, messages)) != FKL_OK)
        return rc;
    wire::SignonAccepted accepted;
    rc = Validate(socket, credentials, accepted, messages);
    if (acceptedOut)
        *acceptedOut = accepted;
    if (rc == FKL_OK && then)
        rc = then(socket);
    EndLink(socket);
    return rc;
}

UINT SetMode(FKLHANDLE sysObject, UINT mode, UINT highest, UINT FklSystemObject::*field)
{
    if (mode > highest)
        return FKL_INVALID_PARAMETER;
    const auto found = FklSystemObjects().Find(sysObject);
    if (!found)
        return FKL_INVALID_HANDLE;
    std::lock_guard<std::mutex> lock(found->mutex);
    (*found).*field = mode;
    return FKL_OK;
}

UINT GetMode(FKLHANDLE sysObject, UINT* mode, UINT FklSystemObject::*field)
{
    if (!mode)
        return FKL_INVALID_POINTER;
    const auto found = FklSystemObjects().Find(sysObject);
    if (!found)
        return FKL_INVALID_HANDLE;
    std::lock_guard<std::mutex> lock(found->mutex);
    *mode = (*found).*field;
    return FKL_OK;
}
} // namespace

UINT fklCO_GetVersion(char* buffer, ULONG* length)
{
    if (!buffer || !length)
        return FKL_INVALID_POINTER;
    const size_t size = std::strlen(kFerrolinkVersionText) + 1;
    if (size > *length)
    {
        *length = static_cast<ULONG>(size);
        return FKL_BUFFER_TOO_SMALL;
    }
    std::memcpy(buffer, kFerrolinkVersionText, size);
    *length = static_cast<ULONG>(size - 1);
    return FKL_OK;
}

UINT fklCO_SetPromptMode(FKLHANDLE sysObject, UINT mode)
{
    return SetMode(sysObject, mode, FKLCO_PROMPT_NEVER, &FklSystemObject::promptMode);
}

UINT fklCO_SetValidateMode(FKLHANDLE sysObject, UINT mode)
{
    return SetMode(sysObject, mode, FKLCO_VALIDATE_ALWAYS, &FklSystemObject::validateMode);
}

UINT fklCO_UseSecureSockets(FKLHANDLE sysObject, UINT useSecure)
{
    return SetMode(sysObject, useSecure, 1, &FklSystemObject::secureSockets);
}

UINT fklCO_GetUseSecureSockets(FKLHANDLE sysObject, UINT* useSecure)
{
    return GetMode(sysObject, useSecure, &FklSystemObject::secureSockets);
}

UINT fklCO_CanModifyPortLookupMode(FKLHANDLE sysObject, BOOL* canModify)
{
    if (!canModify)
        return FKL_INVALID_POINTER;
    if (!FklSystemObjects().Find(sysObject))
        return FKL_INVALID_HANDLE;
    *canModify = TRUE;
    return FKL_OK;
}

UINT fklCO_SetPortLookupMode(FKLHANDLE sysObject, UINT mode)
{
    return SetMode(sysObject, mode, 2, &FklSystemObject::portLookupMode);
}

UINT fklCO_GetPortLookupMode(FKLHANDLE sysObject, UINT* mode)
{
    return GetMode(sysObject, mode, &FklSystemObject::portLookupMode);
}

UINT fklCO_Signon(FKLHANDLE sysObject, FKLHANDLE messages)
{
    const auto found = FklSystemObjects().Find(sysObject);
    if (!found)
        return FKL_INVALID_HANDLE;
    Credentials credentials;
    {
        std::lock_guard<std::mutex> lock(found->mutex);
        if (found->signedOn && found->validateMode == FKLCO_VALIDATE_IF_NECESSARY)
            return FKL_OK;
        credentials = {found->name, found->user, found->password, found->secureSockets != 0};
    }
    wire::SignonAccepted accepted;
    const UINT rc = ValidateOnOwnLink(credentials, messages, nullptr, &accepted);
    if (rc != FKL_OK)
        return rc;
    {
        std::lock_guard<std::mutex> lock(found->mutex);
        found->user = accepted.user;
        found->signedOn = true;
        found->hostCcsid = accepted.ccsid;
    }
    fklSignonCachePutPassword(credentials.system, accepted.user, credentials.password);
    return FKL_OK;
}

UINT fklCO_Verify(FKLHANDLE sysObject, UINT service, FKLHANDLE messages)
{
    Credentials credentials;
    if (!TakeCredentials(sysObject, credentials))
        return FKL_INVALID_HANDLE;
    if (service > 0xFF)
        return FKL_INVALID_PARAMETER;
    return ValidateOnOwnLink(credentials, messages,
                             [&](WireSocket& socket)
                             {
                                 WireWriter writer;
                                 writer.PutU8(wire::kSignonVerifyService);
                                 writer.PutU8(static_cast<uint8_t>(service));
                                 std::vector<uint8_t> reply;
                                 uint8_t type = 0;
                                 return Exchange(socket, writer.Take(), reply, type, messages);
                             });
}

UINT fklCO_IsSignedOn(FKLHANDLE sysObject, BOOL* signedOn)
{
    if (!signedOn)
        return FKL_INVALID_POINTER;
    const auto found = FklSystemObjects().Find(sysObject);
    if (!found)
        return FKL_INVALID_HANDLE;
    std::lock_guard<std::mutex> lock(found->mutex);
    *signedOn = found->signedOn ? TRUE : FALSE;
    return FKL_OK;
}

UINT fklCO_GetActiveConversationCount(FKLHANDLE sysObject, ULONG* count)
{
    if (!count)
        return FKL_INVALID_POINTER;
    const auto found = FklSystemObjects().Find(sysObject);
    if (!found)
        return FKL_INVALID_HANDLE;
    std::lock_guard<std::mutex> lock(found->mutex);
    *count = found->conversations;
    return FKL_OK;
}

void FklCountConversation(FKLHANDLE sysObject, bool started)
{
    const auto found = FklSystemObjects().Find(sysObject);
    if (!found)
        return;
    std::lock_guard<std::mutex> lock(found->mutex);
    if (started)
        ++found->conversations;
    else if (found->conversations > 0)
        --found->conversations;
}

UINT fklCO_ChangePassword(FKLHANDLE sysObject, const char* user, const char* oldPassword, const char* newPassword,
                          FKLHANDLE messages)
{
    if (!user || !oldPassword || !newPassword)
        return FKL_INVALID_POINTER;
    Credentials credentials;
    if (!TakeCredentials(sysObject, credentials))
        return FKL_INVALID_HANDLE;
    credentials.user = user;
    credentials.password = oldPassword;
    UINT rc = CheckCredentials(credentials, messages);
    if (rc != FKL_OK)
        return rc;
    WireSocket socket;
    if ((rc = OpenLink(credentials.system, socket, messages)) != FKL_OK)
        return rc;
    WireWriter writer;
    writer.PutU8(wire::kSignonChangePassword);
    writer.PutText(user);
    writer.PutText(oldPassword);
    writer.PutText(newPassword);
    std::vector<uint8_t> reply;
    uint8_t type = 0;
    rc = Exchange(socket, writer.Take(), reply, type, messages);
    EndLink(socket);
    if (rc != FKL_OK)
        return rc;
    const std::string name = AsciiUpper(user);
    if (const auto found = FklSystemObjects().Find(sysObject))
    {
        std::lock_guard<std::mutex> lock(found->mutex);
        found->user = name;
        found->password = newPassword;
        found->signedOn = false;
    }
    fklSignonCachePutPassword(credentials.system, name, newPassword);
    return FKL_OK;
}

UINT fklCO_GetHostVersion(const char* system, ULONG* version, ULONG* release)
{
    if (!version || !release)
        return FKL_INVALID_POINTER;
    if (!system)
        return FKL_INVALID_SYSTEM_NAME;
    std::lock_guard<std::mutex> lock(g_hostVersionsMutex);
    const auto found = HostVersions().find(AsciiUpper(system));
    if (found == HostVersions().end())
        return FKL_INVALID_SYSTEM_NAME;
    *version = found->second.version;
    *release = found->second.release;
    return FKL_OK;
}

UINT fklCO_VerifyUserIDPassword(FKLHANDLE sysObject, const char* user, const char* password, FKLHANDLE messages)
{
    Credentials credentials;
    if (!TakeCredentials(sysObject, credentials))
        return FKL_INVALID_HANDLE;
    credentials.user = user ? user : "";
    credentials.password = password ? password : "";
    return ValidateOnOwnLink(credentials, messages, nullptr);
}
