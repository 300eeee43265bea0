#pragma once
// The explicit start step of the base layer, run once the QApplication exists:
// nothing of it happens during static construction.

// Connects the message core to the event loop on this (the user-interface) thread,
// routes the platform layer's reports to the application log and reads the
// DebugLog switch from the product key.
void InitializeCore();
