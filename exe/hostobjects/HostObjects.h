#pragma once
// The host object explorer: its root is made for every component root at start.
void InstallHostObjects();
