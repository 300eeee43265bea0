#include "FolderFQTovk.h"

#include "ConnectionListHost.h"
#include "FolderFQMSystem.h"
#include "FrestelConnectionIds.h"
#include "NumberText.h"
#include "PartitionHelper.h"
#include "TextHelpers.h"
#include "TovkAnalysisFolders.h"
#include "TovkConfig.h"
#include "TovkConfigLoader.h"
#include "VantrelPreferences.h"
#include "VirtualList.h"

#include <utility>

IMPLEMENT_DYNAMIC(CFolderFQTovk, CFolderFQConnection)

namespace
{
// The Frestel Connections component's connection kind.
constexpr int kConsoleConnectionKind = 3;
} // namespace

CFolderFQTovk::CFolderFQTovk(CFolder* parent, FrestelConnectionInfo record)
    : CFolderFQConnection(parent, std::move(record))
{
    SetRowValues();
    SetFolderType(FrestelIds::kTovkFolderType);
}

void CFolderFQTovk::SetupListColumns(CVirtualList* list)
{
    if (!IsValid() || !list)
        return;
    for (const char* heading : {"Managed system", "Utilization data sample rate (minutes)", "Type-Model", "Serial"})
        list->AddColumn(heading, LVCFMT_LEFT);
}

UINT CFolderFQTovk::GetMenuId()
{
    return FrestelIds::IDR_FRESTEL_TOVK_MENU;
}

CString CFolderFQTovk::RateText(const CString& seconds)
{
    return FormatDouble(TextToDouble(seconds) / 60.0, 1);
}

BOOL CFolderFQTovk::BuildList()
{
    const CString& console = m_info.m_strName;
    SetSystemName(console, CString());
    // A console out of reach lists nothing, its analysis folders neither.
    if (!GetConnectionListHost().IsSSHConnectionAvailable(console))
        return FALSE;
    if (m_info.m_strAddress.IsEmpty())
    {
        CString report;
        GetConnectionListHost().RefreshAddress(console, report, TRUE);
        m_info.m_strAddress = CVantrelPreferences::GetConnectionString(console, "IP Address", TRUE).Trim();
    }
    CPartitionHelper helper(nullptr, console, kConsoleConnectionKind, FALSE);
    helper.SetConnectionKind(kConsoleConnectionKind);
    if (!helper.EnsureSSHSession(console, 0))
        return FALSE;
    BuildManagedSystems();
    TovkAnalysisFolders::Add(*this);
    return TRUE;
}

BOOL CFolderFQTovk::BuildManagedSystems()
{
    const CString& console = m_info.m_strName;
    CTovkConfig helper(console);
    CString output;
    if (!helper.RunSSHCommand("lslparutil -r config", &output, true, true, false))
        return TRUE;
    const std::vector<CTovkConfigLoader::Record> rows = CTovkConfigLoader::ParseLines(output);
    helper.SetManagedSystems(CString(), false);
    for (const CString& name : helper.m_vecManagedSystems)
    {
        auto system = std::make_unique<CFolderFQMSystem>(this, name);
        system->SetValue(0, name);
        system->SetValue(1, "Not enabled");
        for (const CTovkConfigLoader::Record& row : rows)
        {
            if (row.empty())
                return FALSE;
            const auto value = [&row](const char* attribute, CString& text)
            {
                const auto found = row.find(attribute);
                if (found == row.end())
                    return false;
                text = found->second;
                return true;
            };
            CString rowName;
            CString rate;
            CString typeModelSerial;
            // A row without one of the three is not a sample-rate row.
            if (!value("NAME", rowName) || !value("SAMPLE_RATE", rate) ||
                !value("TYPE_MODEL_SERIAL_NUM", typeModelSerial) || rowName != name)
                continue;
            system->SetValue(1, RateText(rate));
            if (const int star = typeModelSerial.Find('*'); star >= 0)
            {
                system->SetValue(2, typeModelSerial.Left(star));
                system->SetValue(3, typeModelSerial.Mid(star + 1));
            }
        }
        AddChild(system.release(), -1);
    }
    return TRUE;
}
