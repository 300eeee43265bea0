// CVorskDataDefinition: the wait-object menus of the interval pages and the reports they open,
// each on a copy of this definition.
#include "VorskDataDefinition.h"

#include "AppLog.h"
#include "CMenu.h"
#include "JobWaitLinks.h"
#include "ModuleTexts.h"
#include "TextHelpers.h"
#include "VKWaitObjectOptionsDlg.h"
#include "WaitObjectStatement.h"
#include "WindowRouting.h"

#include <memory>

namespace
{
constexpr const char* kThreadTable = "QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>>";

// The four choices of one set: by name, type or handle of the object, or the analyst's.
void AppendChoices(CMenu& menu, int base, const CString& name, const CString& type, const CString& handle)
{
    menu.AppendMenu(MF_STRING, base + kByObjectName, CString("by object name " + name).ToUtf8().constData());
    menu.AppendMenu(MF_STRING, base + kByObjectType, CString("by object type " + type).ToUtf8().constData());
    menu.AppendMenu(MF_STRING, base + kByObjectHandle, CString("by object handle " + handle).ToUtf8().constData());
    menu.AppendMenu(MF_STRING, base + kByUserCriteria, "by user-defined criteria");
}

// A submenu of two labelled sets.
void InsertSubmenu(CMenu& target, const char* text, const CString& firstLabel, int firstBase,
                   const CString& secondLabel, int secondBase, const CString& name, const CString& type,
                   const CString& handle)
{
    CMenu popup;
    popup.CreatePopupMenu();
    for (const auto& [label, base] : {std::pair{firstLabel, firstBase}, std::pair{secondLabel, secondBase}})
    {
        CMenu set;
        set.CreatePopupMenu();
        AppendChoices(set, base, name, type, handle);
        popup.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&set), label.ToUtf8().constData());
    }
    target.InsertMenu(0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(&popup), text);
}
} // namespace

void CVorskDataDefinition::BuildWaitObjectMenu(HMENU handle, const CString& name, const CString& type,
                                               const CString& objectHandle)
{
    CMenu* menu = CMenu::FromHandle(handle);
    if (!menu)
        return;
    const CString interval = "for interval " + m_strSelectedInterval;
    // Inserted at the top in reverse, so that the menu reads in the order of the reports.
    InsertSubmenu(*menu, "Occurrences by interval", "for this job/task/thread", kWaitObjectByIntervalJob,
                  "for all jobs", kWaitObjectByIntervalAll, name, type, objectHandle);
    InsertSubmenu(*menu, "Jobs with this occurrence", interval, kWaitObjectJobsInterval, "for all intervals",
                  kWaitObjectJobsAll, name, type, objectHandle);
    InsertSubmenu(*menu, "Total occurrences", interval, kWaitObjectTotalInterval, "for all intervals",
                  kWaitObjectTotalAll, name, type, objectHandle);
}

BOOL CVorskDataDefinition::DisplayWaitObjectReport(int id, const CString& name, const CString& type,
                                                   const CString& objectHandle, CWnd* parent)
{
    CWaitObjectQuery query;
    query.strName = name;
    query.strType = type;
    query.strHandle = objectHandle;
    int subChoice = 0;
    if (!DecodeWaitObjectCommand(id, m_strSelectedInterval, query, subChoice))
        return FALSE;
    if (subChoice == kByUserCriteria)
    {
        VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVorskDataDefinition::DisplayWaitObjectReport");
        const std::vector<CString> enums = LoadEnums();
        if (!parent)
            if (IVantrelWindow* owner = MessageOwner())
                parent = CWnd::FromHandle(owner->GetWindowHandle());
        CVKWaitObjectOptionsDlg dialog(m_strSystemName, query.iKind, query.bThisJob ? 1 : 0, query.strFromInterval,
                                       query.strToInterval, name, type, objectHandle, GetWaitBucketTable(), &enums,
                                       parent);
        if (dialog.DoModal() != IDOK)
            return FALSE;
        query.iKind = dialog.m_iReportForm;
        query.bThisJob = dialog.GetScope() == 1;
        query.strFromInterval = dialog.m_strFromInterval.Trim();
        query.strToInterval = dialog.m_strToInterval.Trim();
        query.strName = dialog.m_strObjectName;
        query.strType = dialog.m_strObjectType;
        query.strHandle = dialog.m_strObjectAddress;
        query.strEnum = dialog.m_strWaitEnum;
        query.strBucket = dialog.m_strWaitBucket;
    }
    CString sql, title, refused;
    if (!BuildWaitObjectStatement(query, kThreadTable, TextToInt(GetReportVRM()), m_strTaskCount, sql, title,
                                  refused))
    {
        VANTREL_LOG(refused + "; no report opened", LOG_ERROR, "CVorskDataDefinition::DisplayWaitObjectReport");
        return FALSE;
    }
    auto copy = std::make_unique<CVorskDataDefinition>(*this);
    copy->m_bGraphMode = false;
    copy->m_strReportCategory = "DTL";
    copy->m_strReportSubType.Empty();
    copy->ResetSQL();
    copy->SetSQL(sql);
    copy->SetReportDesc(title);
    if (!OpenJobWaitReport(copy.get()))
    {
        MsgBox(MessageOwner(), g_strReportViewerNotCreated, MB_ICONINFORMATION, g_strProductTitle);
        return FALSE;
    }
    copy.release();
    return TRUE;
}
