// ENDTCPCNN: ends one open TCP connection of a job, named by its local and remote address
// and port; a connection the host does not hold is refused with its own message.
#include "CommandInterpreter.h"

#include "HostSql.h"
#include "HostStore.h"

#include <cstdlib>

namespace
{
// A port as the command takes it, 1 to 65535; 0 for anything else.
int PortOf(const std::string& text)
{
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    const int port = std::atoi(text.c_str());
    return port >= 1 && port <= 65535 ? port : 0;
}
} // namespace

CommandOutcome CommandInterpreter::Endtcpcnn(const ClCommand& command)
{
    const std::string protocol = command.Value("PROTOCOL", 0);
    if (protocol.empty())
        return ParameterError("CPD0074", {"PROTOCOL"});
    if (protocol != "*TCP" && protocol != "*UDP")
        return ParameterError("CPD0071", {protocol, "PROTOCOL"});
    const std::string localAddress = command.Value("LCLINTNETA", 1);
    if (localAddress.empty())
        return ParameterError("CPD0074", {"LCLINTNETA"});
    const std::string localText = command.Value("LCLPORT", 2);
    if (localText.empty())
        return ParameterError("CPD0074", {"LCLPORT"});
    const int localPort = PortOf(localText);
    if (!localPort)
        return ParameterError("CPD0071", {localText, "LCLPORT"});
    // A TCP connection is named by both of its ends.
    const std::string remoteAddress = command.Value("RMTINTNETA", 3);
    if (remoteAddress.empty() && protocol == "*TCP")
        return ParameterError("CPD0074", {"RMTINTNETA"});
    const std::string remoteText = command.Value("RMTPORT", 4);
    if (remoteText.empty() && protocol == "*TCP")
        return ParameterError("CPD0074", {"RMTPORT"});
    const int remotePort = PortOf(remoteText);
    if (!remoteText.empty() && !remotePort)
        return ParameterError("CPD0071", {remoteText, "RMTPORT"});
    if (!m_job.store)
        return EscapeOutcome("CPF9898", {"TCP/IP connections are not available"});
    bool ended = false;
    // The host keeps no UDP endpoints: only TCP connections can be found.
    if (protocol == "*TCP")
        m_job.store->WithState(
            true,
            [&](sqlite3* db)
            {
                HostSql remove(db, "DELETE FROM tcp_connections WHERE local_address = ? AND "
                                   "local_port = ? AND remote_address = ? AND remote_port = ?");
                remove.Bind(1, localAddress).Bind(2, localPort).Bind(3, remoteAddress).Bind(4, remotePort);
                if (!remove.Run())
                    return false;
                ended = HostSqlChanged(db);
                return true;
            });
    if (!ended)
        return EscapeOutcome("TCP2A0C", {localAddress, localText, remoteAddress, remoteText});
    return Completed("TCP2A0B", {remoteAddress, remoteText});
}
