#pragma once
// The server library's fix-list checks and the firmware level program.
#include "CString.h"

class CVantrelRPC;

// QZKMPTFCHK (long list FALSE: list of 5006, missing fixes of 2000) or QZKMPTFCH2 (19494
// and 5000): the result flag ("1" every fix applied) and the missing fixes. Repeated
// once after the session reconnected; FALSE when the call failed.
BOOL CheckPTFList_QZKMPTFCHK(CVantrelRPC* session, BOOL longList, const CString& list, CString& flag, CString& missing);
// RTVFMWLVL: the firmware level ("AL770_048"); FALSE when the call failed.
BOOL RetrieveFirmwareLevel_RTVFMWLVL(CVantrelRPC* session, CString& level);
