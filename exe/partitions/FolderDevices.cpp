#include "FolderDevices.h"

#include "FolderDQSubRoot.h"
#include "FolderData.h"
#include "NumberText.h"
#include "PartitionDataText.h"
#include "PartitionHelper.h"
#include "VirtualList.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CFolderPV, CFolder)
IMPLEMENT_DYNAMIC(CFolderPFC, CFolder)
IMPLEMENT_DYNAMIC(CFolderVFC, CFolder)
IMPLEMENT_DYNAMIC(CFolderSEA, CFolder)

namespace
{
constexpr int kDeviceRowType = 472;

// Megabytes as gigabytes with two decimals.
CString DeviceGigabytes(const CString& megabytes)
{
    return FormatDouble(std::atof(megabytes.GetString()) / 1024.0, 2);
}

void RemoveDeviceEchoes(CZebrunHelper& helper, const std::vector<CString>& commands, CString& output)
{
    for (const CString& command : commands)
        output.Replace("> " + helper.WrapForPellor(command) + "\r\n", "");
}

// Calls the step for each line of the text (line feed cut, right-trimmed); an empty rest ends.
template <typename Step> void ForEachDeviceLine(CString text, Step step)
{
    while (true)
    {
        text.TrimRight();
        if (text.IsEmpty())
            break;
        const int feed = text.Find('\n');
        CString line = feed < 0 ? text : text.Left(feed);
        line.TrimRight();
        step(line);
        if (feed < 0)
            break;
        text = text.Mid(feed + 1);
    }
}
} // namespace

std::unique_ptr<CZebrunHelper> MakeDeviceHelper(CFolder& folder)
{
    return CreateZebrunHelper(nullptr, folder.GetSystem(), static_cast<int>(folder.GetDocument().m_iComponentType),
                              FALSE);
}

bool IsPellorDocument(const CFolder& folder)
{
    return folder.GetDocument().m_strSystemType.CompareNoCase("PELLOR") == 0;
}

bool RunCommandToDataRows(CFolder& folder, const CString& command, bool splitColumns)
{
    std::unique_ptr<CZebrunHelper> helper = MakeDeviceHelper(folder);
    CString output;
    if (!helper || !RunScriptForOutput(*helper, {command}, output))
        return false;
    std::vector<CFolderData*> rows;
    AppendTextRows(output, &folder, kDeviceRowType, rows, splitColumns);
    for (CFolderData* row : rows)
        folder.AddChild(row, -1);
    return true;
}

std::vector<CString> CompleteLines(const CString& text)
{
    std::vector<CString> lines;
    int start = 0;
    for (int feed = text.Find('\n'); feed >= 0; feed = text.Find('\n', start))
    {
        CString line = text.Mid(start, feed - start);
        line.TrimRight("\r");
        lines.push_back(line);
        start = feed + 1;
    }
    return lines;
}

CString FirstWord(const CString& line)
{
    const int blank = line.Find(' ');
    return blank < 0 ? line : line.Left(blank);
}

// Disks and their views.

CFolderPV::CFolderPV(CFolder* parent, int viewKind, const std::vector<CString>& fields)
    : CFolder(parent, CString()), m_iViewKind(viewKind)
{
    if (fields.size() >= 2)
    {
        m_strName = fields[0];
        m_strSecond = fields[1] == "none" ? CString() : fields[1];
        m_iFolderType = 21;
    }
    if (viewKind == 0)
    {
        m_iFolderType = 31;
        SetValue(0, m_strName);
        SetValue(1, m_strSecond);
        SetValue(2, fields.size() >= 3 ? DeviceGigabytes(fields[2]) : CString());
    }
    else
        SetValue(0, ViewCaption(viewKind));
}

CString CFolderPV::ViewCaption(int viewKind)
{
    static const char* const kCaptions[] = {"Physical partitions", "Logical volumes",     "Logical volume mapping",
                                            "Device attributes",   "Configuration (VPD)", "Paths"};
    return viewKind >= 1 && viewKind <= 6 ? CString(kCaptions[viewKind - 1]) : CString();
}

CString CFolderPV::ViewCommand(int viewKind)
{
    static const char* const kCommands[] = {"lspv -p ",      "lspv -l ",     "lspv -M ",
                                            "lsattr -E -l ", "lscfg -v -l ", "/usr/ios/cli/ioscli lspath -dev "};
    return viewKind >= 1 && viewKind <= 6 ? CString(kCommands[viewKind - 1]) : CString();
}

void CFolderPV::SetupListColumns(CVirtualList* list)
{
    if (list)
        list->AddColumn("Data", LVCFMT_LEFT);
}

BOOL CFolderPV::BuildList()
{
    if (m_iViewKind == 0)
        return BuildViews();
    if (m_iViewKind < 1 || m_iViewKind > 6)
        return 0;
    return RunCommandToRows(ViewCommand(m_iViewKind) + m_strName);
}

int CFolderPV::BuildViews()
{
    const std::vector<CString> fields{m_strName, m_strSecond};
    const auto view = [&](int kind) { AddChild(new CFolderPV(this, kind, fields), -1); };
    if (!m_strName.IsEmpty())
    {
        RunCommandToRows("lspv " + m_strName);
        view(1);
        view(2);
        view(3);
    }
    view(4);
    view(5);
    if (IsPellorDocument(*this))
        view(6);
    return 1;
}

int CFolderPV::RunCommandToRows(const CString& command)
{
    return RunCommandToDataRows(*this, command, false) ? 1 : 0;
}

// Fibre channels.

CFolderPFC::CFolderPFC(CFolder* parent, const CString& config) : CFolder(parent, CString()), m_strConfig(config)
{
    m_iFolderType = 512;
}

void CFolderPFC::SetupListColumns(CVirtualList* list)
{
    if (!list)
        return;
    for (const char* caption : {"Virtual fiber channel", "Logical partition", "WWPN"})
        list->AddColumn(caption, LVCFMT_LEFT);
}

BOOL CFolderPFC::BuildList()
{
    if (m_strConfig.IsEmpty())
        return TRUE;
    const CString adapter = GetValue(0);
    for (const CString& line : CompleteLines(m_strConfig))
    {
        if (FirstWord(line) != adapter)
            continue;
        const std::vector<CString> words = PartitionDataText::SplitFields(line, 3, " ");
        if (words.size() < 3)
            continue;
        auto* channel = new CFolderVFC(this);
        channel->SetValue(0, words[1]);
        // The third field holds the partition and, after a blank, the rest of the line.
        const int blank = words[2].Find(' ');
        if (blank >= 0)
        {
            channel->SetValue(1, words[2].Left(blank));
            channel->SetValue(2, words[2].Mid(blank + 1));
        }
        AddChild(channel, -1);
    }
    return TRUE;
}

CFolderVFC::CFolderVFC(CFolder* parent) : CFolder(parent, CString())
{
    m_iFolderType = 511;
}

void CFolderVFC::SetupListColumns(CVirtualList* list)
{
    if (list)
        list->AddColumn(GetNameColumnCaption(), LVCFMT_LEFT);
}

BOOL CFolderVFC::BuildList()
{
    std::unique_ptr<CZebrunHelper> helper = MakeDeviceHelper(*this);
    const CString command = "/usr/ios/cli/ioscli lsmap -vadapter " + GetValue(0) + " -npiv";
    CString output;
    if (!helper || !RunScriptForOutput(*helper, {command}, output))
        return TRUE;
    const CString wrapped = helper->WrapForPellor(command);
    const int at = output.Find(wrapped);
    if (at >= 0)
        output = output.Mid(at + wrapped.GetLength() + 1);
    output.Replace("| oem_setup_env \r\n", "");
    output.Replace("| oem_setup_env", "");
    output.Replace("> print \"", "");
    output.TrimRight();
    std::vector<CFolderData*> rows;
    AppendTextRows(output, this, kDeviceRowType, rows, false);
    for (CFolderData* row : rows)
        AddChild(row, -1);
    return TRUE;
}

// Shared ethernet adapters.

CFolderSEA::CFolderSEA(CFolder* parent, const std::vector<CString>& fields) : CFolder(parent, CString())
{
    if (fields.size() >= 2)
    {
        m_strName = fields[0];
        m_iFolderType = 21;
    }
}

int CFolderSEA::RunCommandToRows(const CString& command)
{
    return RunCommandToDataRows(*this, command, true) ? 1 : 0;
}

void CFolderSEA::SetupListColumns(CVirtualList* list)
{
    if (!list)
        return;
    for (const CString& caption : m_vecCaptions)
        list->AddColumn(caption, LVCFMT_LEFT);
}

BOOL CFolderSEA::BuildList()
{
    RunCommandToRows("lsattr -l " + m_strName + " -F attribute,value,description");
    return TRUE;
}

// The sub-root's device lists.

int CFolderDQSubRoot::BuildPhysicalVolumes()
{
    std::vector<CString> commands{"lsdev -c disk -F 'name;status;location;physloc;description'"};
    if (IsPellorDocument(*this))
        commands.push_back("/usr/ios/cli/ioscli lspv -size");
    CZebrunHelper* helper = Helper();
    CString output;
    if (!helper || !RunScriptForOutput(*helper, commands, output))
        return FALSE;
    RemoveDeviceEchoes(*helper, commands, output);
    CString disks = output;
    CString sizes;
    const int sizeAt = output.Find("SIZE(megabytes)");
    if (sizeAt >= 0)
    {
        sizes = output.Mid(sizeAt + static_cast<int>(strlen("SIZE(megabytes)")) + 1);
        const int nameAt = output.Find("NAME");
        if (nameAt < 0)
            return FALSE;
        disks = output.Left(nameAt);
    }
    std::vector<CFolderPV*> volumes;
    ForEachDeviceLine(disks,
                      [&](const CString& line)
                      {
                          const std::vector<CString> fields = PartitionDataText::SplitFields(line, 5, ";");
                          if (fields.size() < 5)
                              return;
                          auto* disk = new CFolderPV(this, 0, {fields[0], fields[1], CString()});
                          disk->SetValue(0, fields[0]);
                          disk->SetValue(1, fields[4]);
                          disk->SetValue(2, CString());
                          disk->SetValue(3, CString());
                          disk->SetValue(4, fields[1]);
                          disk->SetValue(5, fields[2]);
                          disk->SetValue(6, fields[3]);
                          AddChild(disk, -1);
                          volumes.push_back(disk);
                      });
    ForEachDeviceLine(sizes,
                      [&](const CString& line)
                      {
                          const std::vector<CString> fields = PartitionDataText::SplitFields(line, 3, " ");
                          if (fields.size() != 3)
                              return;
                          for (CFolderPV* disk : volumes)
                          {
                              if (disk->GetValue(0) != fields[0])
                                  continue;
                              disk->SetValue(2, fields[1]);
                              disk->SetValue(3, DeviceGigabytes(fields[2]));
                          }
                      });
    return TRUE;
}

int CFolderDQSubRoot::BuildFibreChannels()
{
    if (m_strCaptured.IsEmpty())
        return 1;
    const std::vector<CString> lines = CompleteLines(m_strCaptured);
    CString current;
    int count = 0;
    const auto flush = [&]()
    {
        if (current.IsEmpty())
            return;
        auto* adapter = new CFolderPFC(this, m_strCaptured);
        adapter->SetValue(0, current);
        adapter->SetValue(1, FormatDouble(count, 0));
        AddChild(adapter, -1);
        current.Empty();
        count = 0;
    };
    for (const CString& line : lines)
    {
        if (line.Find(' ') < 0)
        {
            flush();
            continue;
        }
        const CString word = FirstWord(line);
        if (word != current)
        {
            flush();
            current = word;
        }
        ++count;
    }
    flush();
    return 1;
}

BOOL CFolderDQSubRoot::BuildSharedEthernetAdapters()
{
    const CString command = "/usr/sbin/lsdev -t sea -F name,status,location,description";
    CZebrunHelper* helper = Helper();
    CString output;
    if (!helper || !RunScriptForOutput(*helper, {command}, output))
        return FALSE;
    RemoveDeviceEchoes(*helper, {command}, output);
    ForEachDeviceLine(output,
                      [&](const CString& line)
                      {
                          const std::vector<CString> fields = PartitionDataText::SplitFields(line, 4, ",");
                          if (fields.size() < 4)
                              return;
                          auto* adapter = new CFolderSEA(this, fields);
                          adapter->SetValue(0, fields[0]);
                          adapter->SetValue(1, fields[3]);
                          adapter->SetValue(2, fields[1]);
                          adapter->SetValue(3, fields[2]);
                          AddChild(adapter, -1);
                      });
    return TRUE;
}
