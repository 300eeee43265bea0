#pragma once
// The Compress to ZIP file command that the tree and the explorer list share.
#include "CString.h"

#include <functional>

class CUtil;
class CWnd;
class IFileSystemFolder;

// How the typed archive path goes to the host: checked upper-cased either way.
enum class ZipPathCase
{
    AsTyped,   // trimmed, sent as typed
    UpperCased // sent upper-cased
};

struct ZipRequest
{
    CWnd* owner = nullptr;
    CString system;
    IFileSystemFolder* files = nullptr;
    std::function<CUtil*()> util;
    std::function<void(const CString&)> showError;
    ZipPathCase pathCase = ZipPathCase::AsTyped;
    const char* source = "";
};

// Asks for the archive's path, checks it, and queues the removal of an archive that exists
// there, then CPYTOARCF; false when nothing was queued.
bool QueueZipCommands(const ZipRequest& request);
