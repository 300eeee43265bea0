#pragma once
// The host object explorer: its root is made for every component root at start, and is the
// root of the host component's own window.
void InstallHostObjects();
