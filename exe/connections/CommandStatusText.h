#pragma once
// The texts the queues' status views show and read (their commands' passwords masked by
// MaskPasswords of TextHelpers.h): the parts of a qualified job, the pieces of a typed list of systems or
// commands, and the paths and jobs that status texts name.
#include "CString.h"

#include <vector>

namespace CommandStatusText
{
// A 26-character job: name (1-10), user (11-20) and number (last 6), untrimmed; any other
// text is the name, with user and number empty.
void SplitQualifiedJob(const CString& job, CString& name, CString& user, CString& number);
// The systems of a typed list separated by commas, each trimmed and upper-cased; empty
// pieces dropped.
std::vector<CString> SplitSystems(const CString& systems);
// The commands of a typed text, one a line, right-trimmed; blank lines dropped.
std::vector<CString> SplitCommandLines(const CString& text);
// The path a status text names after "(see ": the rest of the text, cut before " when".
CString SeePath(const CString& status);
// The host log path of the upload tool in a status text, cut before a ";"; "" when the
// text names none.
CString UploadToolLogPath(const CString& status);
// The job after "Job " up to the next blank, as number/user/name; false without a blank
// or when it does not have that form.
bool UploadToolJob(const CString& status, CString& name, CString& user, CString& number);

// The upload tool's job name and the host folder under which it writes its logs.
constexpr const char* kUploadToolJob = "VNTUPLOD";
constexpr const char* kUploadToolLogFolder = "/tmp/vantrel/upload/";
} // namespace CommandStatusText
