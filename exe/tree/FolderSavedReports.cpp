#include "FolderSavedReports.h"

#include "FolderData.h"
#include "FolderMakers.h"
#include "HostTimestamps.h"
#include "LocalFolderParts.h"
#include "LocalFileHelpers.h"
#include "NumberText.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>

IMPLEMENT_DYNAMIC(CFolderReports, CFolderRoot)
IMPLEMENT_DYNAMIC(CFolderReportsSubRoot, CFolderSubRoot)
IMPLEMENT_DYNAMIC(CFolderReportsImage, CFolderSubRoot)

namespace
{
constexpr int kPlainSectionFolderType = 472;
constexpr const char* kReportPrefix = "VantrelReport";

CString SavedReportsFilter()
{
    return FolderFilterText("CFolderReports_Filter");
}

CString ReportPath(const SavedReportRecord& record, const CString& name)
{
    return CVantrelPaths::JoinPath(record.m_strDirectory, name);
}
} // namespace

CFolderReports::CFolderReports(CFolder* parent, const CString& name) : CFolderRoot(parent, name, kComponentType)
{
    m_iFolderType = kFolderType;
    SetValue(0, "Reports");
    m_strDirectory =
        CVantrelPaths::MapWindowsPath(CVantrelPreferences::GetString("RGReportDir", kDefaultLocation));
    m_pFieldDefs = CaptionFields({"System", "Component ID", "Library", "Collection(s)"});
}

int CFolderReports::Delete()
{
    SetMessage("Not yet implemented", 0);
    return 0;
}

BOOL CFolderReports::BuildList()
{
    m_strDirectory = CVantrelPaths::MapWindowsPath(m_strDirectory);
    SetValue(1, m_strDirectory);
    const CString filter = SavedReportsFilter();
    m_strSystemName = filter;
    // Names compare without case, as on the PC the reports came from; only the exact
    // prefix counts.
    QStringList names = QDir(m_strDirectory.GetString())
                            .entryList({QString(kReportPrefix) + "*.html"}, QDir::Files);
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QString& name) { return !name.startsWith(kReportPrefix); }),
                names.end());
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString& name : names)
    {
        SavedReportRecord record;
        record.m_strDirectory = m_strDirectory;
        record.m_strFileName = name;
        auto* report = new CFolderReportsSubRoot(this, CFolderReportsSubRoot::kFolderType, record);
        if (SavedReportParser::MatchesFilter(report->m_record, filter))
            AddChild(report, -1);
        else
            delete report;
    }
    return TRUE;
}

CFolderReportsSubRoot::CFolderReportsSubRoot(CFolder* parent, int folderType, const SavedReportRecord& record)
    : CFolderSubRoot(parent, folderType, FALSE, CString()), m_record(record)
{
    if (folderType == kFolderType)
        SetValue(0, record.m_strFileName);
    SavedReportParser::ParseHeading(ReadLocalTextFile(ReportPath(m_record, m_record.m_strFileName)), m_record);
    SetValue(1, m_record.m_strSystem);
    SetValue(2, m_record.m_strComponentCode);
    SetValue(3, m_record.m_strLibrary);
    SetValue(4, m_record.m_strCollections);
    if (const CString filter = SavedReportsFilter(); !filter.IsEmpty())
    {
        m_strSystemName = filter;
        SetValue(0, GetValue(0) + ": " + filter);
    }
    m_pFieldDefs = CaptionFields({"Report description", "Screenshot", "Captured on"});
}

int CFolderReportsSubRoot::Delete()
{
    SetMessage("Not yet implemented", 0);
    return 0;
}

BOOL CFolderReportsSubRoot::BuildList()
{
    const CString html = ReadLocalTextFile(ReportPath(m_record, m_record.m_strFileName));
    for (const SavedReportParser::Section& section : SavedReportParser::ScanSections(html))
    {
        if (!section.hasImage)
        {
            auto* data = new CFolderData(this, kPlainSectionFolderType);
            data->SetValue(0, IntToString(section.index));
            data->SetValue(1, section.description);
            data->SetValue(2, CString());
            AddChild(data, -1);
            continue;
        }
        SavedReportRecord record = m_record;
        record.m_iIndex = section.index;
        record.m_strDescription = section.description;
        record.m_strScreenshot = section.screenshot;
        const QFileInfo image(ReportPath(record, section.screenshot).GetString());
        if (image.exists())
        {
            const QDateTime created = image.birthTime().isValid() ? image.birthTime() : image.lastModified();
            record.m_strCapturedOn = FormatHostTimestamp(created.toSecsSinceEpoch(), false, true);
        }
        AddChild(new CFolderReportsImage(this, record), -1);
    }
    return TRUE;
}

CFolderReportsImage::CFolderReportsImage(CFolder* parent, const SavedReportRecord& record)
    : CFolderSubRoot(parent, kFolderType, FALSE, CString()), m_record(record)
{
    SetValue(0, IntToString(record.m_iIndex));
    SetValue(1, record.m_strDescription);
    SetValue(2, record.m_strScreenshot);
    SetValue(3, record.m_strCapturedOn);
}

int CFolderReportsImage::Delete()
{
    SetMessage("Not yet implemented", 0);
    return 0;
}

void InstallSavedReportFolders()
{
    CFolderMakers::Register(FolderRole::ComponentRoot, "RS",
                            [](const FolderMakeArgs& args) { return new CFolderReports(args.parent, CString()); });
}
