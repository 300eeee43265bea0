#include "GraphCollectionSheet.h"

#include "AppPropertySheet.h"
#include "BusyGuard.h"
#include "MainFrameLink.h"
#include "SheetFactories.h"
#include "AppLog.h"
#include "VantrelSRGraphView.h"
#include "VantrelGraphNewDataManager.h"

#include <cctype>

void OpenGraphCollectionSheet(CVantrelSRGraphView* view, const char* method, const char* sheetClass)
{
    if (!view || !view->IsValid())
        return;
    if (view->IsBusy() || view->IsSQLRunning())
    {
        const CString text = CString("Interface already in use.") + method;
        view->SetError(text, 0);
        VANTREL_LOG(text, LOG_ERROR, method);
        return;
    }
    CBusyGuard<CVantrelSRGraphView> guard(view, FALSE);
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, method);
    const TypedSheetFactory factory = GetTypedSheetFactory(sheetClass);
    CMainFrameLink* frame = view->GetMainFrame();
    if (!frame)
        return;
    SheetRequest request;
    request.m_strSystem = view->GetSystemName();
    request.m_pDefinition = view->GetReportDefinition();
    request.m_pDataManager = view->GetDataManager();
    CAppPropertySheet* sheet = factory ? factory(view, request) : nullptr;
    if (!sheet)
    {
        // The command never does nothing: without the collection's sheet the view says so.
        VANTREL_LOG(CString(sheetClass) + " not available", LOG_WARN, method);
        view->SetError("This function not yet implemented.", 0);
        return;
    }
    if (!sheet->OpenPropertySheet(CWnd::FromHandle(frame->GetWindowHandle()), &view->m_mapSheets) &&
        !sheet->GetSafeHwnd())
        delete sheet;
}

CString WaitBucketOfSeries(const CString& fieldName, const CString& current)
{
    const int length = fieldName.GetLength();
    if (length <= 3)
        return current;
    if (fieldName == "JBVPDLY_SEC" || fieldName.Right(3) == "01E")
        return "01";
    const CString last3 = fieldName.Right(3);
    if (last3 == "01T" || last3 == "02A" || last3 == "02D")
        return last3;
    const CString last2 = fieldName.Right(2);
    const QString digits = last2.GetString();
    if (digits.size() == 2 && digits[0].isDigit() && digits[1].isDigit())
    {
        const int bucket = digits.toInt();
        if (bucket >= 1 && bucket <= 32)
        {
            CString text;
            text.Format("%d", bucket);
            return text;
        }
    }
    return current;
}

int FixedRangeStartRecord(int fixedStart, int startingInterval, int firstRowInterval)
{
    const int first = startingInterval > 1 ? startingInterval : firstRowInterval;
    const int record = fixedStart - first + 1;
    return record < 1 ? 1 : record;
}
