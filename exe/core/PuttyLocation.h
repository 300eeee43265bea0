#pragma once
// The folder that holds PuTTY's programs (a folder holds PuTTY when it holds "plink"),
// with a trailing "/"; "" when PuTTY is not found. Found once per run: the preference
// DQPuttyDir, then the folders of the PuTTY package, /usr/bin and /usr/local/bin. Any thread.
#include "CString.h"

CString GetPuttyDir();
// Forgets the folder found (tests).
void ResetPuttyDirCache();
