#pragma once
// Registers what the host layer answers for the lower layers: the host half of the
// system cache, the field definitions of the data manager and the library lists' host
// half. Called once at start.
void InstallHostLayer();
