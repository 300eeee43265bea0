#pragma once
// A source member's text, every SRCDTA line in SRCSEQ order, read from the host and written
// to the program's data folder as file_member.type, replacing an earlier copy.
#include "CString.h"

class CFolderBaseMember;
class IVantrelWindow;

struct MemberDownload
{
    // The local file; empty when the member's names are not host object names.
    CString path;
    bool written = false;
};

MemberDownload DownloadMemberText(const CString& system, const CFolderBaseMember& member, IVantrelWindow* owner);
// The downloaded file started in the text editor program; whether it started.
bool OpenInTextEditor(const CString& path);
