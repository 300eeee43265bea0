#pragma once
// The TCP/IP events of the demo host's communications trace (PEXLAB/TCPIP1).
#include <cstdint>
#include <string>

struct sqlite3;

namespace DemoTcpIpTrace
{
constexpr char kCollection[] = "TCPIP1";
// The trace's event type of its communications events.
constexpr int kCommunicationsType = 12;
// Every fourth event from the third is a socket operation of one of twenty TCP
// connections to the database and telnet servers, ten operations each: a connect, sends
// and receives in turn, and a close. The rows go to the collection's QAYPECMN member
// (reference); its index and event types learn the communications type.
bool AddEvents(sqlite3* db, const std::string& library, const std::string& reference, int64_t events,
               std::string& error);
} // namespace DemoTcpIpTrace
