// CFolderVorsk::GetPropertiesHTML: the report generator's fragments about one job-wait
// collection, from its stored start and definition commands and its run information.
#include "FolderVorsk.h"

#include "CWnd.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"
#include "VKWizV6Data.h"
#include "VorskDataDefinition.h"

#include <memory>

namespace
{
constexpr int kCreationKind = 0;
constexpr int kDefinitionKind = 1;
constexpr int kSystemRowKind = 2;
constexpr int kSystemHeaderKind = 3;
// The collector keeps its start and definition commands from this release on.
constexpr int kFirstReleaseWithCommands = 610;
constexpr int kSystemRowLimit = 10000;
const char* const kSystemFields[] = {"SYSTNAME", "OSVRM",     "SYSTSERIAL", "SYSTTYPE",
                                     "SYSTMODEL", "NUMPROC", "CYCUSEC",    "FILELEVEL"};

CString Breaks(CString text)
{
    text.Replace("\r\n", "<BR>");
    return text;
}
} // namespace

CString CFolderVorsk::GetPropertiesHTML(const CString& what)
{
    const int kind = TextToInt(what);
    if (GetServerVRMNumber() < kFirstReleaseWithCommands)
        return CString();
    std::unique_ptr<CVorskDataDefinition> definition(CreatePropertiesDefinition());
    if (!definition)
        return CString();
    definition->m_strReportCategory = "SUM";
    IVantrelWindow* owner = GetOwnerWindow();
    CVKWizV6Data data(owner ? CWnd::FromHandle(owner->GetWindowHandle()) : nullptr);
    data.m_strSystem = definition->m_strSystemName;

    CString html;
    CString command, jobInfo, taskInfo;
    if (definition->GetCollectionCommand(command, jobInfo, taskInfo, owner) && !command.IsEmpty())
    {
        data.LoadDefinition(command, TRUE);
        if (kind == kCreationKind)
            html = "<BR><B>Creation settings:</B><BR>\r\n" + Breaks(data.GetSummary()) +
                   "<BR><B>STRVK Remote Command String:</B>\r\n\r\n<BR>" + command + "<BR><BR>";
    }
    data.m_bParsed = TRUE;

    if (kind == kDefinitionKind)
    {
        html += "<BR><B>Definition</B><BR>";
        data.m_bAddDefinition = TRUE;
        if (data.LoadDefinitionFromCollection(m_strCollectionLib, m_strCollectionName))
            html += Breaks(data.GetSummary()) + "<BR>" + "\r\n<B>ADDVKDFN Remote Command String:</B><BR>\r\n\r\n" +
                    data.BuildCommand() + "<BR>";
    }
    else if (kind == kSystemRowKind || kind == kSystemHeaderKind)
    {
        definition->SetSQL("SELECT SYSTNAME, OSVRM, SYSTSERIAL, SYSTTYPE, SYSTMODEL, NUMPROC, CYCUSEC, FILELEVEL  FROM "
                           "QTEMP/QAPYVKRUNI_<<LIBNAME>>_<<MBRNAME>>");
        CODBCDataManager manager(definition.get(), owner, TRUE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        if (!manager.RetrieveAllRecordsIntoCache(FALSE, kSystemRowLimit, FALSE, FALSE, FALSE, -1))
            return CString();
        html = "<TR>";
        bool first = true;
        for (const char* field : kSystemFields)
        {
            const int column = manager.FindColumn(field);
            CString value;
            if (column < 0 || manager.IsEOF() || !manager.GetCellText(column, value, 0))
                continue;
            value.Trim();
            if (value.IsEmpty())
                continue;
            // The collection's cell leads only a row whose system name has a value.
            if (first && CString(field) == "SYSTNAME")
                html += kind == kSystemHeaderKind ? CString("<TH>Collection</TH>")
                                                  : "<TD>" + m_strCollectionName + "</TD>";
            first = false;
            html += kind == kSystemHeaderKind ? "<TH>" + manager.GetColumnCaption(column, FALSE) + "</TH>"
                                              : "<TD>" + value + "</TD>";
        }
        html += "</TR>";
        manager.CloseCursor();
    }
    return html;
}
