#include "ServerLibraryValues.h"

#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "PathTemplates.h"
#include "VantrelRPCMgr.h"
#include "VantrelWindow.h"

namespace
{
const char* const kDefaultJobQueue = "QSYS QZKMVK QGPL QZKMVK";
// The value of a *CHAR data area starts after the receiver's 36-byte header.
constexpr int kValueOffset = 36;
constexpr int kValueLength = 100;

std::vector<CString> SplitAtBlanks(const CString& text)
{
    std::vector<CString> words;
    int position = 0;
    for (CString word = text.Tokenize(" ", position); position >= 0; word = text.Tokenize(" ", position))
        words.push_back(word);
    return words;
}

// The upper-cased character value of a data area; "" when it cannot be read.
CString ReadCharacterValue(CVantrelRPC* session, const CString& name, const CString& library, int start)
{
    BYTE* text = nullptr;
    if (!RetrieveDataArea_QWCRDTAA(session, PadOrTruncate(name, 10) + library, start, kValueLength, "*CHAR", &text,
                                   nullptr))
        return CString();
    CString value = ReadFixedText(text, kValueOffset, kValueLength);
    value.MakeUpper();
    return value;
}
} // namespace

bool ReadJobQueueDataArea(const CString& system, IVantrelWindow* owner, std::vector<CString>* words, bool* fromArea)
{
    if (fromArea)
        *fromArea = false;
    CString error;
    const HWND window = owner ? owner->GetWindowHandle() : nullptr;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(system, window, error, 0);
    if (!session || !words)
        return false;
    CString value = ReadCharacterValue(session, "QZKMJOBQ", g_strServerLib, -1);
    while (value.Find("  ") >= 0)
        value.Replace("  ", " ");
    *words = SplitAtBlanks(value);
    if (words->size() == 4)
    {
        if (fromArea)
            *fromArea = true;
    }
    else
        *words = SplitAtBlanks(kDefaultJobQueue);
    return words->size() == 4;
}

CString ReadVRMDataArea(CVantrelRPC* session, int library)
{
    const CString& name = library == 0 ? g_strTraceLib : library == 1 ? g_strWatcherLib : g_strServerLib;
    const CString value = ReadCharacterValue(session, "QZKMVRM", name, 1);
    if (value.GetLength() < 38)
        return CString();
    // Positions 10 to 15 hold the release as V7R5M0.
    const CString release = value.Mid(9, 6);
    return release.Mid(1, 1) + release.Mid(3, 1) + release.Mid(5, 1);
}
