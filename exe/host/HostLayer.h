#pragma once
// Registers what the host layer answers for the lower layers: the host half of the
// system cache and the field definitions of the data manager. Called once at start.
void InstallHostLayer();
