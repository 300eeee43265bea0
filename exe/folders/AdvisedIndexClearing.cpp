#include "AdvisedIndexClearing.h"

#include "AppLog.h"
#include "CoreMessages.h"
#include "FolderKinds.h"
#include "HostNames.h"
#include "TextHelpers.h"
#include "VantrelInputDlg.h"
#include "VantrelWindow.h"
#include "WindowRouting.h"

namespace
{
constexpr int kLibraryNameLength = 10;

bool ConsentsToClearAll(CWnd* owner)
{
    return MsgBox(dynamic_cast<IVantrelWindow*>(owner),
                  "All advised indexes will be removed from table QSYS2/SYSIXADV.  Continue?",
                  MB_YESNO | MB_ICONQUESTION, "Clear advised indexes?") == ID_MESSAGE_BAR_YES;
}
} // namespace

void ClearAllAdvisedIndexesAsked(CWnd* owner, IIndexAdvisorFolder& folder)
{
    if (ConsentsToClearAll(owner))
        folder.ClearAdvisedIndexes(CString());
}

void ClearLibraryAdvisedIndexesAsked(CWnd* owner, IIndexAdvisorFolder& folder, const char* handler)
{
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, __FILE__, __LINE__, handler);
    CVantrelInputDlg input("Clear advised indexes for library", "Library name:",
                           "This option will remove all advised indexes from the index advisor system table "
                           "QSYS2/SYSIXADV that apply to the library indicated.",
                           CString(), owner, 0, TRUE, FALSE, kLibraryNameLength);
    if (input.DoModal() != IDOK)
        return;
    CString library = input.m_strValue;
    TrimUpper(library);
    if (library.IsEmpty())
    {
        ClearAllAdvisedIndexesAsked(owner, folder);
        return;
    }
    if (!IsValidObjectName(library, false) || library.GetLength() > kLibraryNameLength)
    {
        MsgBox(dynamic_cast<IVantrelWindow*>(owner),
               "The value provided '" + library + "' is not a valid library name.", MB_OK | MB_ICONERROR,
               "Library invalid");
        return;
    }
    folder.ClearAdvisedIndexes(library);
}
