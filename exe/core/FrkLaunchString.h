#pragma once
// The command that opens a client-access session file: the default value of the user's
// Software\Classes\FrkFile\Shell\Open\Command key, read once a run and kept.
#include "CString.h"

CString GetFRKLaunchString();
// An empty text leaves the key and the kept command alone; any other is written at once.
void SetFRKLaunchString(const CString& text);
