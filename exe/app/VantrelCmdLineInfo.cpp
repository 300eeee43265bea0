#include "VantrelCmdLineInfo.h"

#include "ReportListArgument.h"

#include <QtCore/QFileInfo>
#include <QtCore/QStringView>

#include <climits>
#include <cstdlib>

namespace
{
// atoi's reading (leading blanks, sign, digits; 0 when none), held inside int's range.
int ToInt(const CString& text)
{
    const QByteArray bytes = text.Q().toLatin1();
    const long value = std::strtol(bytes.constData(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}
} // namespace

CString CVantrelCmdLineInfo::GetParam(const CString& segment, const char* key)
{
    const QString& text = segment.Q();
    QString pattern = QLatin1Char(',') + QLatin1String(key) + QLatin1Char('=');
    qsizetype at = text.indexOf(pattern);
    if (at < 0)
    {
        pattern[0] = QLatin1Char('[');
        at = text.indexOf(pattern);
    }
    if (at < 0)
        return CString();
    const qsizetype start = at + pattern.size();
    qsizetype end = text.indexOf(QLatin1Char(','), start);
    if (end < 0)
        end = text.indexOf(QLatin1Char(']'), start);
    if (end < 0)
        end = text.size();
    QString value = text.mid(start, end - start);
    value.replace(QLatin1String("%20"), QLatin1String(" "));
    return CString(value);
}

int CVantrelCmdLineInfo::GetComponentType(const CString& code)
{
    struct Code
    {
        const char* text;
        int type;
    };
    static constexpr Code kCodes[] = {{"GV", 0},  {"VK", 1},  {"HW", 3},  {"ZR", 4},  {"CS", 5},  {"FZ", 6},
                                      {"QX", 7},  {"DB", 8},  {"PC", 9},  {"BA", 11}, {"DE", 11}, {"OE", 11},
                                      {"JV", 15}, {"RQ", 18}, {"KB", 19}, {"SH", 20}, {"BM", 21}, {"RS", 23}};
    for (const Code& entry : kCodes)
        if (code.Q() == QLatin1String(entry.text))
            return entry.type;
    return -1;
}

void CVantrelCmdLineInfo::Reset()
{
    m_bLink = 0;
    m_bImport = 0;
    m_arrViewInfo.clear();
    m_strShortcutFile.Empty();
}

void CVantrelCmdLineInfo::ParseImport(const CString& segment)
{
    m_bImport = 1;
    m_iImportComponentType = GetComponentType(GetParam(segment, "comp"));
    m_iImportDBType = ToInt(GetParam(segment, "DBType"));
    m_strImportSystem = GetParam(segment, "sys");
    m_strImportLibrary = GetParam(segment, "lib");
    m_strImportCollection = GetParam(segment, "col");
    m_iImportAction = ToInt(GetParam(segment, "action"));
    m_strImportLimitDays = GetParam(segment, "limitdays");
}

void CVantrelCmdLineInfo::ParseReportGen(const CString& segment)
{
    m_bReportGen = 1;
    m_iReportGenComponentType = GetComponentType(GetParam(segment, "comp"));
    m_iReportGenGraphHistory = ToInt(GetParam(segment, "graphhistory"));
    m_strReportGenSystem = GetParam(segment, "sys");
    m_strReportGenLibrary = GetParam(segment, "lib");
    m_strReportGenCollection = GetParam(segment, "col");
    m_strReportGenList = GetParam(segment, "list");
    // Tasks written before the coded form hold the name as it is.
    if (ToInt(GetParam(segment, ReportListArgument::kCodedKey)) == 1)
        m_strReportGenList = ReportListArgument::Decode(m_strReportGenList);
}

void CVantrelCmdLineInfo::ParseParam(const char* param, BOOL flag, BOOL)
{
    if (!param)
        return;
    QString token = QString::fromUtf8(param);
    qsizetype blanks = 0;
    while (blanks < token.size() && token[blanks].isSpace())
        ++blanks;
    token.remove(0, blanks);
    token.replace(QLatin1String("%5B"), QLatin1String("["));
    token.replace(QLatin1String("%5D"), QLatin1String("]"));
    const QString linkText = m_strLinkText.IsEmpty() ? token : m_strLinkText.Q();
    // A second link pasted after the first is dropped; the first one's own scheme
    // lies within the first ten characters.
    const qsizetype second = token.indexOf(QLatin1String("VANTREL://"), 10, Qt::CaseInsensitive);
    if (second >= 10)
        token.truncate(second);
    QString file = token.trimmed();
    if (file.size() > 1 && file.startsWith('"') && file.endsWith('"'))
        file = file.mid(1, file.size() - 2);
    if (file.endsWith(QLatin1String(".zkm"), Qt::CaseInsensitive))
    {
        // An absolute path arrives as a switch without its leading "/".
        if (flag && !QFileInfo(file).isFile())
            file.prepend('/');
        if (QFileInfo(file).isFile())
            m_strShortcutFile = CString(file);
        return;
    }
    if (token.startsWith(QLatin1String("import[")))
    {
        ParseImport(CString(token));
        return;
    }
    if (token.startsWith(QLatin1String("reportgen[")))
    {
        ParseReportGen(CString(token));
        return;
    }
    const QLatin1String marker("viewinfo");
    qsizetype at = token.indexOf(marker);
    while (at >= 0)
    {
        const qsizetype next = token.indexOf(marker, at + marker.size());
        ParseViewInfo(token.mid(at, next < 0 ? -1 : next - at), linkText);
        at = next;
    }
}

void CVantrelCmdLineInfo::ParseViewInfo(const QString& text, const QString& linkText)
{
    const CString segment(text);
    CCmdLineViewInfo info;
    info.m_strSegment = segment;
    info.m_strLinkText = CString(linkText);
    info.m_strType = GetParam(segment, "type");
    info.m_strComponentCode = GetParam(segment, "comp");
    if (info.m_strComponentCode.IsEmpty())
        info.m_strComponentCode = "VK";
    info.m_strSystem = GetParam(segment, "sys");
    info.m_strLibrary = GetParam(segment, "lib");
    info.m_strDefinition = GetParam(segment, "dfn");
    info.m_iId = ToInt(GetParam(segment, "id"));
    info.m_strCollection = GetParam(segment, "col");
    info.m_strVRM = GetParam(segment, "vrm");
    info.m_strSummarized = GetParam(segment, "summarized");
    m_bLink = 1;
    info.m_strFolderType = GetParam(segment, "folderType");
    info.m_strView = GetParam(segment, "view");
    info.m_strFolder = GetParam(segment, "folder");
    info.m_strInterval = GetParam(segment, "interval");
    info.m_iPage = ToInt(GetParam(segment, "page"));
    info.m_strSQRYCAT = GetParam(segment, "SQRYCAT");
    info.m_strSQRYCATSUB = GetParam(segment, "SQRYCATSUB");
    info.m_iSREFNO = ToInt(GetParam(segment, "SREFNO"));
    info.m_iGRAPHID = ToInt(GetParam(segment, "GRAPHID"));
    info.m_strTaskCount = GetParam(segment, "taskcount");
    info.m_strDesc = GetParam(segment, "desc");
    info.m_strColJob = GetParam(segment, "coljob");
    info.m_strOwner = GetParam(segment, "owner");
    info.m_strLpar = GetParam(segment, "lpar");
    info.m_iOldData = ToInt(GetParam(segment, "olddata"));
    info.m_iTables = ToInt(GetParam(segment, "tables"));
    info.m_iPF = ToInt(GetParam(segment, "PF"));
    info.m_iLF = ToInt(GetParam(segment, "LF"));
    info.m_iAliases = ToInt(GetParam(segment, "aliases"));
    info.m_iViews = ToInt(GetParam(segment, "views"));
    info.m_strFile = GetParam(segment, "file");
    info.m_strObj = GetParam(segment, "obj");
    info.m_strObjType = GetParam(segment, "objtype");
    info.m_strOrderBy = GetParam(segment, "orderby");
    info.m_strMbr = GetParam(segment, "mbr");
    info.m_strAsp = GetParam(segment, "asp");
    info.m_strOutq = GetParam(segment, "outq");
    info.m_strUser = GetParam(segment, "user");
    info.m_strUserData = GetParam(segment, "userdata");
    info.m_strSplf = GetParam(segment, "splf");
    info.m_strJob = GetParam(segment, "job");
    info.m_strJobUser = GetParam(segment, "jobuser");
    info.m_strJobNbr = GetParam(segment, "jobnbr");
    info.m_strCurUser = GetParam(segment, "curuser");
    info.m_strStatus = GetParam(segment, "status");
    info.m_strActiveStatus = GetParam(segment, "activestatus");
    info.m_strSbs = GetParam(segment, "sbs");
    info.m_strMinCPU = GetParam(segment, "minCPU");
    info.m_strMinIO = GetParam(segment, "minIO");
    info.m_iPerspective = ToInt(GetParam(segment, "perspective"));
    info.m_iGraph = ToInt(GetParam(segment, "graph"));
    info.m_iResultsDV = ToInt(GetParam(segment, "resultsDV"));
    info.m_iCount = ToInt(GetParam(segment, "count"));
    info.m_iPartition = ToInt(GetParam(segment, "partition"));
    if (const CString number = GetParam(segment, "ctype"); !number.IsEmpty())
        info.m_iTypeNumber = ToInt(number);
    info.m_iComponentType = GetComponentType(info.m_strComponentCode);
    m_arrViewInfo.push_back(std::move(info));
}
