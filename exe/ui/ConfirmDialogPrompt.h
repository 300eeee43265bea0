#pragma once
// Registers the confirmation dialog as the base layer's remembered-answer question
// (once, at start); a worker's question is asked on the user-interface thread while
// the worker waits.
void InstallConfirmDialog();
