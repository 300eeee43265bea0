#include "UnattendedReportGenerator.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CMDIChildWnd.h"
#include "Clock.h"
#include "FolderCollection.h"
#include "ThreadHelpers.h"
#include "VantrelComponentDoc.h"
#include "VantrelTreeView.h"

#include <QtCore/QElapsedTimer>

namespace
{
constexpr const char* kUnattendedFunction = "CUnattendedReportGenerator::GenerateReports";
// A library's collections list comes from the host: a loaded one may take a while.
constexpr qint64 kListWaitMs = 120000;
} // namespace

void CUnattendedReportGenerator::Install()
{
    static CUnattendedReportGenerator generator;
    SetReportGenerator(&generator);
}

CFolderCollection* CUnattendedReportGenerator::FindCollection(CVantrelTreeView& tree, const CString& collection)
{
    const HWND handle = tree.GetSafeHwnd();
    const QString wanted = collection.Q().trimmed();
    QElapsedTimer waited;
    waited.start();
    while (IsWindow(handle))
    {
        CTreeCtrl& items = tree.GetTreeCtrl();
        const HTREEITEM library = items.GetSelectedItem();
        for (HTREEITEM item = library ? items.GetChildItem(library) : nullptr; item;
             item = items.GetNextSiblingItem(item))
        {
            auto* folder = dynamic_cast<CFolderCollection*>(tree.GetFolderFromItem(item));
            if (folder && CFolder::IsValidFolder(folder) &&
                folder->GetCollection().Q().trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            {
                tree.SelectItem(item);
                tree.RefreshSelection();
                return folder;
            }
        }
        if (waited.elapsed() > kListWaitMs)
            break;
        Sleep(100);
        PeekAndPump();
    }
    return nullptr;
}

BOOL CUnattendedReportGenerator::GenerateReports(const ReportGenerationRequest& request)
{
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app)
        return FALSE;
    CVantrelComponentDoc document;
    document.m_strSystemName = request.m_strSystem;
    document.m_iComponentType = static_cast<UINT>(request.m_iComponentType);
    document.m_strLibraryFilter = request.m_strLibrary;
    document.m_strSystemType = "Halvos";
    CMDIChildWnd* child = app->CreateComponentView(&document);
    auto* tree = child ? dynamic_cast<CVantrelTreeView*>(child->GetActiveView()) : nullptr;
    if (!tree)
    {
        VANTREL_LOG(request.m_strSystem + " - No component view for the report generation", LOG_ERROR,
                    kUnattendedFunction);
        return FALSE;
    }
    if (!tree->SelectLibraryFolder(request.m_strLibrary))
    {
        VANTREL_LOG(request.m_strSystem + " - Library " + request.m_strLibrary + " not in the component view",
                    LOG_ERROR, kUnattendedFunction);
        return FALSE;
    }
    CFolderCollection* collection = FindCollection(*tree, request.m_strCollection);
    if (!collection)
    {
        VANTREL_LOG(request.m_strSystem + " - Collection " + request.m_strCollection + " not under library " +
                        request.m_strLibrary,
                    LOG_ERROR, kUnattendedFunction);
        return FALSE;
    }
    // From the list, as the list's own command: the tree's selected item is the collection.
    return collection->GenerateReports(FALSE, request.m_strReportList, TRUE);
}
