#pragma once
// Loopback ports for the test servers.
#include <cstdint>

// A port nobody listens on now; a server takes it a moment later.
uint16_t FreeLoopbackPort();
// TRUE when a connection to the port on 127.0.0.1 is accepted.
bool AcceptsOnLoopback(uint16_t port);
