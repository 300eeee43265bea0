#include "FolderZYVCol.h"

#include "DocumentOpener.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelClipboard.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"
#include "ZYVDataDefinition.h"

#include <ctime>

namespace
{
constexpr const char* kAddressKey = "QVLAddress";
constexpr const char* kDefaultAddress = "https://sizing.example.com/qvl/launch";
constexpr const char* kPageName = "QVLLauncher.html";

// Text for an HTML element or a quoted attribute (either quote).
CString Escaped(CString text)
{
    text.Replace("&", "&amp;");
    text.Replace("<", "&lt;");
    text.Replace(">", "&gt;");
    text.Replace("\"", "&quot;");
    text.Replace("'", "&#39;");
    return text;
}

CString IntervalText(const char* column)
{
    return CString("'20' || SUBSTR(") + column + ", 1, 2) || '-' || SUBSTR(" + column + ", 3, 2) || '-' || SUBSTR(" +
           column + ", 5, 2) || '-' || SUBSTR(" + column + ", 7, 2) || '.' || SUBSTR(" + column +
           ", 9, 2) || '.' || SUBSTR(" + column + ", 11, 2) || '.000000'";
}
} // namespace

CString CFolderZYVCol::SizingVersion(const CString& release)
{
    static const char* const kVersions[][2] = {{"V5R3", "V5R3"}, {"V5R4", "5.4"}, {"V6R1", "6.1"}, {"V7R1", "7.1"},
                                               {"V7R2", "7.2"},  {"V7R3", "7.3"}, {"V7R4", "7.4"}, {"V7R5", "7.5"}};
    for (const auto& version : kVersions)
        if (release == version[0])
            return version[1];
    return CString();
}

CString CFolderZYVCol::SizingTimeFilter(const CString& from, const CString& to)
{
    if (from.IsEmpty() || to.IsEmpty())
        return CString();
    const CString interval = IntervalText("QSY.DTETIM");
    return " AND " + interval + " >= " + SqlLiteral(from) + " " + " AND " + interval + " <= " + SqlLiteral(to) + " ";
}

CString CFolderZYVCol::SizingProcessorStatement(const CString& filter)
{
    return "SELECT (select SUM(SYSPTU)/NULLIF(SUM(DOUBLE(SYSCTA)), 0) * 100 from QTEMP/QAPMSYSTEM_<<LIBNAME>>_<<MBRNAME>> "
           "QSY WHERE 1=1 " +
           filter +
           ") AS CPUUTIL, "
           "CASE WHEN SUM(DOUBLE(JBCPU))*100/NULLIF(SUM(DOUBLE(SYSCTA)), 0) IS NULL THEN 0 ELSE "
           "SUM(DOUBLE(JBCPU))*100/NULLIF(SUM(DOUBLE(SYSCTA)), 0) END AS INTUTIL "
           "FROM QTEMP/QAPMJOBMI_<<LIBNAME>>_<<MBRNAME>> QMI INNER JOIN QTEMP/QAPMSYSTEM_<<LIBNAME>>_<<MBRNAME>> QSY "
           " ON QMI.INTNUM = QSY.INTNUM WHERE QMI.JBTYPE = 'I' " +
           filter;
}

CString CFolderZYVCol::SizingDiskStatement(const CString& filter)
{
    return "SELECT INTEGER(AVG(DSSECT) * SUM(DOUBLE(DSBLKR)) / NULLIF(SUM(DSRDS), 0)) AS READPERIO, "
           "INTEGER(AVG(DSSECT) * SUM(DOUBLE(DSBLKW)) / NULLIF(SUM(DSWRTS), 0)) AS WRTPERIO, DMFLAG, DSPS, DSRDT, DSTYPE, "
           "DECIMAL(DOUBLE(SUM(DSRDS)) / NULLIF(SUM(INTSEC), 0), 15, 1) AS RDRATE, "
           "DECIMAL(DOUBLE(SUM(DSWRTS)) / NULLIF(SUM(INTSEC), 0), 15, 1) AS WRTRATE, "
           "AVG(PCTDSKBUSY) AS PCTDSKBUSY, "
           "DEC(AVG(DSCAP)-AVG(DSAVL))/DOUBLE(1073741824) AS STORAGE FROM "
           " (SELECT MAX(QSY.INTSEC) AS INTSEC, SUM(DSRDS) AS DSRDS, SUM(DSWRTS) AS DSWRTS, SUM(DSSMPL) AS DSSMPL, "
           "SUM(DSNBSY) AS DSNBSY, "
           "  AVG(CASE WHEN DSSMPL <> 0 THEN DOUBLE(DSSMPL - DSNBSY) / DOUBLE(DSSMPL) * 100 ELSE 0 END) AS PCTDSKBUSY, "
           " DMFLAG, SUM(DSCAP) AS DSCAP, SUM(DSAVL) AS DSAVL, DSRDT, DSTYPE, DSPS, AVG(DSSECT) AS DSSECT, "
           "SUM(DSBLKR) AS DSBLKR, SUM(DSBLKW) AS DSBLKW "
           " FROM QTEMP/QAPMDISK_<<LIBNAME>>_<<MBRNAME>> QDS INNER JOIN QTEMP/QAPMSYSTEM_<<LIBNAME>>_<<MBRNAME>> QSY ON "
           "QDS.INTNUM = QSY.INTNUM "
           " WHERE 1=1 " +
           filter + " GROUP BY QDS.INTNUM, DMFLAG, DSRDT, DSPS, DSTYPE) DISK GROUP BY DMFLAG, DSRDT, DSPS, DSTYPE ORDER BY "
                    "DSTYPE, DMFLAG";
}

CString CFolderZYVCol::SizingProtection(const CString& dsps, const CString& dsrdt, const CString& dmflag)
{
    if (!CString(dmflag).Trim().IsEmpty())
        return "Mirrored";
    if (dsps == "1" && dsrdt == "0")
        return "RAID5";
    if (dsps == "1" && dsrdt == "1")
        return "RAID6";
    return "None";
}

int CFolderZYVCol::SizingPartitionValue(const CZYVColInfo& info)
{
    if (TextToInt(info.m_strPartitionCount) <= 1)
        return 0;
    if (info.m_strSharedProcessors == "No")
        return 1;
    if (info.m_strSharedProcessors != "Yes")
        return 0;
    if (info.m_strCapped == "Yes")
        return 2;
    return info.m_strCapped == "No" ? 3 : 0;
}

CString CFolderZYVCol::SizingPageHTML(const SizingFigures& figures, const CString& version, const CString& from,
                                      const CString& to, const CString& saved) const
{
    const CZYVColInfo& info = m_colInfo;
    const CString systemName = Escaped(CString(info.m_strSystemName).Trim());
    const CString library = Escaped(m_strCollectionLib);
    const CString collection = Escaped(m_strCollectionName);
    CString page;
    auto line = [&page](const CString& text) { page += text + "\n"; };
    line("<!-- Vantrel Zyvanth: the collection's figures for the Quorvel upgrade sizing service. -->");
    line("<!-- Written by the program; \"Submit\" sends the form below to the service. -->");
    line("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">");
    line("<HTML dir=LTR lang=en-us><HEAD><TITLE>Launch QVL</TITLE><META http-equiv=\"Content-Type\" "
         "content=\"text/html; charset=UTF-8\">");
    line("<B>Vantrel Zyvanth Launch Quorvel for upgrade sizing</B>");
    line("<BR><BR>");
    line("<TABLE>");
    line("<TR><TD>System Collected On:</TD><TD>" + systemName + "</TD></TR>");
    line("<TR><TD>Operating System:</TD><TD>Halvos</TD></TR>");
    line("<TR><TD>Version:</TD><TD>" + Escaped(version) + "</TD></TR>");
    line("<TR><TD>System Name:</TD><TD>" + Escaped(m_strSystem) + "</TD></TR>");
    line("<TR><TD>Library Name:</TD><TD>" + library + "</TD></TR>");
    line("<TR><TD>Collection:</TD><TD>" + collection + "</TD></TR>");
    if (!from.IsEmpty())
    {
        line("<TR><TD>Start time:</TD><TD>" + Escaped(from) + "</TD></TR>");
        line("<TR><TD>End time:</TD><TD>" + Escaped(to) + "</TD></TR>");
    }
    line("<TR><TD>&nbsp;</TD><TD>&nbsp;</TD></TR>");
    line("<TR><TD><B>CPU Information</B></TD><TD>&nbsp;</TD></TR>");
    line("<TR><TD>Average CPU utilization</TD><TD>" + Escaped(figures.cpu) + "</TD></TR>");
    line("<TR><TD>Average interactive utilization</TD><TD>" + Escaped(figures.interactive) + "</TD></TR>");
    line("<TR><TD>&nbsp;</TD><TD>&nbsp;</TD></TR>");
    line("<TR><TD><B>Disk Information</B></TD><TD>&nbsp;</TD></TR>");
    line("</TABLE>");
    line("<TABLE BORDER=1 CELLSPACING=2><TR><TH>Disk type</TH><TH>Mirror Flag</TH><TH>Storage Consumed (GB)</TH>"
         "<TH>Protection</TH><TH>Disk busy</TH><TH>Reads per second</TH><TH>Size per read (bytes)</TH>"
         "<TH>Writes per second</TH><TH>Size per write (bytes)</TH></TR>");
    for (const SizingDisk& disk : figures.disks)
    {
        CString row = "<TR><TD>" + Escaped(disk.type);
        for (const CString* cell : {&disk.mirror, &disk.storage, &disk.protection, &disk.busy, &disk.readRate,
                                    &disk.readSize, &disk.writeRate, &disk.writeSize})
            row += "</TD><TD>" + Escaped(*cell);
        line(row + "</TD></TR>");
    }
    line("</TABLE>");

    // The XML document of the hidden field; its attribute values are escaped, and the whole
    // document once more for the field's single-quoted value.
    const int partition = SizingPartitionValue(info);
    const CString typeModel = info.m_strModel + info.m_strType;
    CString memory = info.m_strPartitionMemory;
    memory.Replace(" GB", "");
    CString xml;
    auto add = [&xml](const CString& text) { xml += text + "\n"; };
    add("    <Workloads engine=\"qvl\" saved=\"" + Escaped(saved) + "\">");
    add("\t<Tier Name=\"Tier Name\" SeriesType=\"frestelSystems\" flexible=\"false\">");
    add("\t<System Name=\"" + systemName + "\" systemMetric=\"1\" systemMetricName=\"\">");
    add("\t<Growth Value=\"50\" Locked=\"false\"/>");
    add("\t<IntervalDescription numIntervals=\"1\">");
    add("\t<Interval name=\"Default\">");
    add("\t<![CDATA[Default]]> </Interval>");
    add("\t</IntervalDescription>");
    add("\t<Partition Name=\"" + systemName + "\">");
    add("\t<LPAR Value=\"" + IntToString(partition) + "\" flexible=\"false\"/>");
    add("\t<OperatingSystem osType=\"Halvos\" version=\"" + Escaped(version) + "\"/>");
    add("\t<Growth Value=\"50\" Locked=\"false\"/>");
    add("\t<OEMWorkload Solution=\"***IGNORE***\" UID=\"\" Timestamp=\" 1265207074260\" GrowthPCT=\"50\" "
        "ShowTargets=\"true\" ID=\"XQF\">");
    add("\t<ScrambledOEM> <![CDATA[]]> </ScrambledOEM><Data Version=\"1.0\">");
    add("\t<UserWorkloadName Value=\"ZYV " + library + "/" + collection + "\"/>");
    add("\t<IntervalInfo i0=\"100\"/>");
    add("\t<ExistingSystemQuestion ID=\"model\" majorModel=\"" + Escaped(typeModel.Left(4)) + "\" minorModel=\"" +
        Escaped(info.m_strProcessorFeature) + "\" machineType=\"" + Escaped(typeModel.Mid(4, 4)) +
        "\" procFeature=\"" + Escaped(info.m_strProcessorFeatureCode) + "\" intFeat=\"" +
        Escaped(info.m_strInteractiveFeature) + "\" coresActive=\"\"/>");
    add("\t<DoubleQuestion ID=\"cpuUtil\" Value=\"" + Escaped(figures.cpu) + "\"/>");
    add("\t<DoubleQuestion ID=\"intUtil\" Value=\"" + Escaped(figures.interactive) + "\"/>");
    add("\t<DoubleQuestion ID=\"coresActive\" Value=\"\"/>");
    add(CString("    <DropDownQuestion ID=\"lpar\" Value=\"") + (partition != 0 ? "Yes" : "No") + "\"/>");
    add("\t<DoubleQuestion ID=\"assignedCores\" Value=\"" + Escaped(info.m_strAssignedCores) + "\"/>");
    add("\t<DoubleQuestion ID=\"mem\" Value=\"" + CString::Formatted("%.3f", TextToDouble(memory) * 1000) + "\"/>");
    add("\t<DiskConfigQuestion ID=\"diskConfig\">");
    int group = 1;
    for (const SizingDisk& disk : figures.disks)
        add("\t<DiskConfig name=\"Group " + IntToString(group++) +
            "\" osType=\"Halvos\" units=\"0.0\" attach=\"FRESTEL6CachedDAS\" type=\"15KRPM\" diskUnitType=\"" +
            Escaped(disk.type) + "\" storage=\"" + Escaped(disk.storage) + "\" protect=\"" + Escaped(disk.protection) +
            "\" diskBusyPercentage=\"" + Escaped(disk.busy) + "\" readOpsPerSecond=\"" + Escaped(disk.readRate) +
            "\" bytesPerReadOp=\"" + Escaped(disk.readSize) + "\" writeOpsPerSecond=\"" + Escaped(disk.writeRate) +
            "\" bytesPerWriteOp=\"" + Escaped(disk.writeSize) + "\"/>");
    add("\t</DiskConfigQuestion>");
    add("\t<DoubleQuestion ID=\"netOps\" Value=\"0.0\"/><DoubleQuestion ID=\"netThru\" Value=\"0.0\"/>");
    add("\t<RAIDQuestion ID=\"I_RAID\" Value=\"DEFAULT\"/></Data></OEMWorkload>");
    xml += "\t</Partition></System></Tier></Workloads>";

    line("<form name=\"qvlForm\" id=\"qvlForm\" method=\"post\" target=\"_blank\" action=\"" +
         Escaped(CVantrelPreferences::GetString(kAddressKey, kDefaultAddress)) + "\">");
    line("<input type=\"submit\" value=\"Submit\" onclick=\"SubmitQVLHandler\">");
    line("<input type=\"hidden\" name=\"mode\" value=\"OEMNET\">");
    page += "<input type=\"hidden\" name=\"oemdata\" value='" +
            Escaped("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + xml) + "'>\n";
    line("</form>");
    line("</body>");
    line("</html>");
    return page;
}

void CFolderZYVCol::LaunchSizingService(const CString& from, const CString& to)
{
    IVantrelWindow* owner = GetOwnerWindow();
    if (m_colInfo.m_strModel.IsEmpty())
        m_colInfo.Load(CString(), CString(), CString(), CString(), CString(), CString(), true);
    const CString release = m_colInfo.m_strVersion.Left(4);
    const CString version = SizingVersion(release);
    if (version.IsEmpty())
    {
        MsgBox(owner, "The Launch Quorvel function is not supported at " + release, MB_OK | MB_ICONINFORMATION,
               "Not supported at this release");
        return;
    }
    const CString filter = SizingTimeFilter(from, to);
    CZYVDataDefinition definition(m_strSystem, m_strCollectionLib, "QAPMSYSTEM", m_strCollectionName);
    definition.SetOwnerWnd(owner);
    definition.m_strReportCategory = "SUM";
    SizingFigures figures;
    definition.SetSQL(SizingProcessorStatement(filter));
    definition.PrepareDefinition();
    {
        CODBCDataManager manager(&definition, owner, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        if (manager.RetrieveAllRecordsIntoCache(FALSE, 1, FALSE, FALSE, FALSE, -1) && manager.GetRecordCount() > 0)
        {
            manager.GetFieldValue("CPUUTIL", figures.cpu, 0);
            manager.GetFieldValue("INTUTIL", figures.interactive, 0);
            figures.cpu.Trim();
            figures.interactive.Trim();
        }
    }
    definition.SetSQL(SizingDiskStatement(filter));
    definition.PrepareDefinition();
    {
        CODBCDataManager manager(&definition, owner, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        if (manager.RetrieveAllRecordsIntoCache(FALSE, 10000, FALSE, FALSE, FALSE, -1))
            for (long row = 0; row < manager.GetRecordCount(); ++row)
            {
                auto value = [&](const char* column)
                {
                    CString text;
                    manager.GetFieldValue(column, text, row);
                    return text.Trim();
                };
                SizingDisk disk;
                disk.readSize = value("READPERIO");
                disk.writeSize = value("WRTPERIO");
                disk.readRate = value("RDRATE");
                disk.writeRate = value("WRTRATE");
                disk.busy = value("PCTDSKBUSY");
                disk.storage = value("STORAGE");
                disk.mirror = value("DMFLAG");
                disk.type = value("DSTYPE");
                disk.protection = SizingProtection(value("DSPS"), value("DSRDT"), disk.mirror);
                figures.disks.push_back(disk);
            }
    }
    char saved[128] = {};
    const std::time_t now = std::time(nullptr);
    std::strftime(saved, sizeof saved, "%B %d, %Y %H:%M:%S %p %z", std::localtime(&now));
    const CString path = CVantrelPaths::JoinPath(CVantrelPaths::TempDir(), kPageName);
    WriteTextFile(path, SizingPageHTML(figures, version, from, to, saved));
    OpenURLOrFile(owner, "file:///" + path);
}
