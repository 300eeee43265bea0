#pragma once
// The systems a collection monitor runs on: the rows of QUSRSYS/DURIREZAZ that name it (the
// first 100, in order), else the one system the command was given.
#include "CString.h"

#include <vector>

class CFolderMonitor;
class IVantrelWindow;

std::vector<CString> MonitorSystems(CFolderMonitor& monitor, const CString& name, const CString& system,
                                    IVantrelWindow* owner);
