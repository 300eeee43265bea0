#pragma once
// Registers what the host layer answers for the lower layers: the host half of the
// system cache, the field definitions of the data manager, the library lists' host
// half and the helper object's host commands. Called once at start.
void InstallHostLayer();
