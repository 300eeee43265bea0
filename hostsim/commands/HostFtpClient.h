#pragma once
// The host's own FTP client, which the server library's transfer commands send a file of
// the host's IFS with: it signs on to the remote server, runs the script's subcommands in
// order (a refused one is logged and the script goes on), puts the file and keeps every
// line it sent and every reply it got, the password masked.
#include <string>
#include <vector>

class HostStore;

struct HostFtpPut
{
    std::string address; // a name the host table or the resolver knows, or an address
    int port = 21;
    enum class Security
    {
        None,
        Explicit, // AUTH TLS on the control connection, data protected
        Implicit  // TLS from the first byte
    } security = Security::None;
    std::string user;
    std::string password;
    std::string localFile;  // in the daemon's file system
    std::string remoteFile; // the path the server is given
    bool binary = true;
    // Commands sent as they stand after the sign-on, before the put.
    std::vector<std::string> commands;
};

struct HostFtpResult
{
    bool sent = false;
    std::string reason; // why not, in the host's words
    long long bytes = 0;
    std::vector<std::string> log; // "> command" and "< reply" lines
};

namespace HostFtpClient
{
// The address of a remote system's name: the host table's entry (control "hosttable"),
// else the name as it stands for the resolver.
std::string Resolve(HostStore& store, const std::string& name);
// With ftpPort, the simulated network serves the name's FTP port 21 on that port (a test's
// server cannot listen on 21); 0 leaves port 21 as it is.
bool SetHostTableEntry(HostStore& store, const std::string& name, const std::string& address, int ftpPort = 0);
// The port a connection to the name's port reaches.
int ResolvePort(HostStore& store, const std::string& name, int port);
// A certificate file (PEM) the client trusts besides the system's; empty: the system's only.
bool SetTrustedCertificates(HostStore& store, const std::string& file);

HostFtpResult Put(HostStore& store, const HostFtpPut& put);

// The FTP client subcommand of a script line ("bin", "namefmt 1", "mkdir \"d\"", "cd d",
// "quote RCMD X"); empty for one the client does not have.
std::string ProtocolCommand(const std::string& subcommand, bool& binary);
} // namespace HostFtpClient
