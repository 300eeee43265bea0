#pragma once

// Registers with the folders the host's trace session list and with the data viewer the
// properties of a trace report's collection.
void InstallTraceLinks();
