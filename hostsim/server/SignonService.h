#pragma once
// The daemon's sign-on service: validates a user and password against the host's user
// profiles, changes passwords and answers service checks. It serves one connection
// from its first request until the client ends it or the link closes.
#include <cstdint>
#include <string>
#include <vector>

class NetworkServer;
class WireSocket;

class SignonService
{
public:
    SignonService(NetworkServer& server, WireSocket& socket, std::string peer);
    // Answers the first request and every later one on the link.
    void Serve(std::vector<uint8_t> payload);

private:
    std::vector<uint8_t> Answer(const std::vector<uint8_t>& payload, bool& end);
    std::vector<uint8_t> Validate(const std::string& user, const std::string& password);
    std::vector<uint8_t> ChangePassword(const std::string& user, const std::string& oldPassword,
                                        const std::string& newPassword);
    std::vector<uint8_t> Verify(uint8_t service);

    NetworkServer& m_server;
    WireSocket& m_socket;
    std::string m_peer;
    std::string m_user; // validated on this link; empty before
};
