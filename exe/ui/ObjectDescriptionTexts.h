#pragma once
// The host's object description (QUSROBJD) as the property pages read and show it.
#include "CString.h"
#include "HostField.h"
#include "Win32Types.h"

class CVantrelRPC;

// "*S..." and "*U..." as the domain's name; other values as they are.
CString ObjectDomainText(const CString& domain);
// The save device's name ("*SAVF" is "Save File"); other values as they are.
CString SaveDeviceText(const CString& device);
// A 13-character date-and-time field (century digit, then YYMMDDHHMMSS) as a host timestamp.
CString ObjectDateTimeText(const BYTE* text, const hostfmt::Field& field);
// The OBJD0400 receiver of the object (qualified: name 10, library 10); FALSE with the
// host's reason, else the wrapper's text, in failure.
BOOL RetrieveObjectDescriptionWithReason(CVantrelRPC* session, const CString& qualified, const CString& type,
                                         BYTE** text, BYTE** raw, CString& failure);
