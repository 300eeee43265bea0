#pragma once
// Built-in descriptions of short host codes; the code is compared exactly, case and
// blanks included. Stateless; any thread.
#include "CString.h"

CString JobTypeCodeText(const CString& code);
CString JobSubtypeText(const CString& code);
CString JobIntervalStatusText(const CString& code);
CString TaskTypeText(const CString& code);
CString JvmStateText(const CString& code);
// "Not mirroed" for any other code.
CString MirrorUnitText(const CString& code);
CString MirrorStatusText(const CString& code);
CString RaidTypeText(const CString& code);
CString WebRequestTypeText(const CString& code);
