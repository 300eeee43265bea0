#pragma once
// What a trace graph view hands to its report definition: the event it selected and whether
// that event has a call stack, and the definition's drill-down menu with its call-stack item.
#include "CString.h"
#include "Win32Types.h"

class CVirtualDataManager;

class ITraceCollectionDefinition
{
public:
    virtual ~ITraceCollectionDefinition() = default;
    // Event type, subtype and record number (QRECN) of the selected bar, and its call-stack flag.
    virtual void SetSelectedEvent(const CString& eventType, const CString& eventSubtype, const CString& record,
                                  BOOL callStackAvailable) = 0;
    // The catalogue's drill-downs, then "Display call stack" when the event has one.
    virtual void BuildDrillDownMenu(HMENU menu, CVirtualDataManager* manager) = 0;
};
