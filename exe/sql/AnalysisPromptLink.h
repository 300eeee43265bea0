#pragma once
// The options an analysis routine asks for before the stored-procedure manager calls it:
// the component that owns the routine registers the dialogs that build its parameter text.
// Until one is registered every routine takes the parameters of its own local text.
#include "CString.h"
#include "Hook.h"
#include "Win32Types.h"

#include <vector>

class IStoredProcedureMgr;

struct AnalysisPromptRequest
{
    IStoredProcedureMgr* manager = nullptr;
    HWND owner = nullptr;
    CString system;
    CString routine;
    // The manager's ask flag: the dialogs that ask only while it is set are shown.
    BOOL ask = TRUE;
    // The manager's release text and component type, and the collections the run is over.
    CString release;
    int componentType = 0;
    std::vector<CString> entries;
    // The library of entries that name a collection alone.
    CString library;
};

struct AnalysisPromptResult
{
    // The routine is one the component builds the parameters of.
    bool handled = false;
    // A dialog with a time range was accepted: the run asks no more.
    bool rangeAccepted = false;
    // One call's parameters, with <<LIBRARYXYZ>> and <<COLLECTION>> still in it.
    CString parmList;
};

// (request, start, end, result): FALSE when the analyst cancelled and nothing runs; start and
// end come in as the run's range and go out as the range the analyst picked.
using AnalysisPrompter = BOOL(const AnalysisPromptRequest&, CString&, CString&, AnalysisPromptResult&);
platform::Hook<AnalysisPrompter>& AnalysisPromptHook();
