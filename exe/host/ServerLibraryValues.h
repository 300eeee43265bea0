#pragma once
// The values that the product's server libraries keep on the host in data areas: the
// subsystem and job queue of the product's batch work, and the release of each server
// library's code.
#include "CString.h"

#include <vector>

class CVantrelRPC;
class IVantrelWindow;

// The words of QZKMGUI/QZKMJOBQ: subsystem library, subsystem, job queue library, job
// queue; the default "QSYS QZKMVK QGPL QZKMVK" when the area does not hold four words
// or cannot be read; fromArea tells whether the words are the area's own. False without
// a session for the calling thread or without a list.
bool ReadJobQueueDataArea(const CString& system, IVantrelWindow* owner, std::vector<CString>* words,
                          bool* fromArea = nullptr);

// The server code release of QZKMVRM in QZKMGV (selector 0), ROVADEZ (1) or QZKMGUI
// (any other), as three digits ("750"); "" when the area is missing or too short.
CString ReadVRMDataArea(CVantrelRPC* session, int library);
