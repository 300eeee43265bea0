#include "PexFtrData.h"

#include "HostApiWrappers.h"
#include "WindowStyles.h"
#include "HostNames.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPCMgr.h"
#include "VantrelWindow.h"
#include "WindowRouting.h"

namespace
{
constexpr int kMostFilterRows = 10000;
constexpr const char* kFilterLineEnd = "\r\n";
constexpr const char* kInvalidStructure = "Error:  invalid structure";
constexpr const char* kOperatorLabel = " Relational operator . . . . . ";

struct FilterKind
{
    const char* rowKind;
    const char* type;
};

constexpr FilterKind kFilterKinds[] = {
    {"PTR", "Triggered (by Program)"}, {"PGM", "Program"},     {"DSK", "Disk unit"}, {"IFS", "IFS path"},
    {"MEM", "Memory pool"},            {"ASP", "ASP"},         {"JVA", "Java"},      {"IP", "IP"},
};

CString Right(CString text)
{
    text.TrimRight();
    return text;
}

CString Both(CString text)
{
    text.Trim();
    return text;
}

CString Named(const CString& number, const std::initializer_list<std::pair<int, const char*>>& names)
{
    CString digits = Both(number);
    digits.Remove(',');
    for (const auto& [value, name] : names)
        if (digits == IntToString(value))
            return name;
    return Both(number);
}

CString Port(const CString& port)
{
    const CString value = Both(port);
    return value == "0" ? CString("*ALL") : value;
}

// Splits at the first occurrence of separator: the part before it, and text after it.
CString Before(CString& text, QChar separator)
{
    const int at = text.Find(separator);
    if (at < 0)
    {
        CString all = text;
        text.Empty();
        return all;
    }
    const CString part = text.Left(at);
    text = text.Mid(at + 1);
    return part;
}

CString ProgramLines(CString value, bool trigger)
{
    if (value.Find('/') < 0)
        return CString();
    const CString library = Before(value, '/');
    const CString program = Before(value, ' ');
    const CString module = Before(value, ' ');
    const CString procedure = Before(value, ' ');
    CString lines = CString("  Program  . . . . . . . . . . . ") + program + kFilterLineEnd +
                    "    Library  . . . . . . . . . . " + library + kFilterLineEnd +
                    "  Module . . . . . . . . . . . . " + module + kFilterLineEnd +
                    "  Procedure  . . . . . . . . . . " + procedure + kFilterLineEnd;
    if (!trigger)
        return lines + "  Type . . . . . . . . . . . . . " + value + kFilterLineEnd;
    const CString type = Before(value, ' ');
    return lines + "  Type . . . . . . . . . . . . . " + type + kFilterLineEnd + "  Trigger Option . . . . . . . . " + value +
           kFilterLineEnd;
}
} // namespace

void CPexFtrData::AddRow(const void* row, ColumnValue value)
{
    const CString kind = Right(value(row, "QFTFTRTYP"));
    const char* type = nullptr;
    for (const FilterKind& each : kFilterKinds)
        if (kind == each.rowKind)
            type = each.type;
    if (!type)
        return;
    CFilterData criterion;
    criterion.m_strType = type;
    const CString relation = Right(value(row, "QFTCMF"));
    criterion.m_strOperator = relation == "*EQ" ? CString("Equal") : relation == "*NE" ? CString("Not equal") : relation;
    auto column = [&](const char* name) { return Right(value(row, name)); };
    if (kind == "PTR" || kind == "PGM")
    {
        CString module = column("QFTPMO");
        if (module.IsEmpty())
            module = "*N";
        CString procedure = column("QFTCF1");
        if (procedure.GetLength() >= 2)
        {
            if (procedure.Left(1) != "'")
                procedure = "'" + procedure;
            if (procedure.Right(1) != "'")
                procedure += "'";
        }
        criterion.m_strValue = column("QFTPLB") + "/" + column("QFTPPG") + " " + module + " " + procedure + " " +
                               column("QFTPTY") + " " + column("QFTTRGTYP");
        criterion.m_strValue.TrimRight();
    }
    else if (kind == "IFS")
        criterion.m_strValue = "'" + column("QFTCF1") + "'";
    else if (kind == "JVA")
        criterion.m_strValue = column("QFTJVP") + " " + column("QFTJVC") + " " + column("QFTCF1");
    else if (kind == "IP")
        criterion.m_strValue = Named(value(row, "QFTIAF"), {{2, "*INET"}, {24, "*INET6"}, {99, "*UNIX"}}) + " " +
                               Named(value(row, "QFTICT"), {{1, "*STREAM"}, {2, "*DGRAM"}, {3, "*RAW"}, {5, "*SEQPACKET"}}) +
                               " " + Both(value(row, "QFTILI")) + " " + Both(value(row, "QFTIRI")) + " " +
                               Port(value(row, "QFTILP")) + " " + Port(value(row, "QFTIRP"));
    else
        criterion.m_strValue = column("QFTCF1");
    m_arrCriteria.push_back(criterion);
}

BOOL CPexFtrData::ReadFilter(const CString& system, const CString& name, IVantrelWindow* owner)
{
    m_strSystemName = system;
    CString error;
    IVantrelWindow* active = owner;
    CVantrelRPC* session =
        CVantrelRPCMgr::GetConnection(system, owner ? owner->GetWindowHandle() : HWND(), error, 0);
    if (!session)
        return FALSE;
    // A name that is no host object name is no member; it never reaches the statement.
    if (!IsValidObjectName(name, false) || !MemberExists(session, kLibrary, kFile, name))
    {
        MsgBox(active, "The filter '" + name + "' could not be found", MB_OK | MB_ICONINFORMATION,
               "KVD Vantrel for Halvos");
        return FALSE;
    }
    MemberInfo info;
    if (RetrieveMemberInfo_QZKMGETMD(session, kLibrary, kFile, name, info))
        m_strText = info.m_strText;
    CVantrelQueryDefinition definition(system, kLibrary, kFile, name);
    definition.SetSQL("CREATE OR REPLACE ALIAS QTEMP/QAPEXFTR_" + name + " FOR QUSRSYS/QAPEXFTR(" + name + ");\r\n" +
                      "SELECT * FROM QTEMP/QAPEXFTR_" + name + ";\r\n");
    CODBCDataManager manager(&definition, active, FALSE, 0, CString(), FALSE, TRUE, nullptr, nullptr, FALSE);
    if (!manager.RetrieveAllRecordsIntoCache(FALSE, kMostFilterRows, FALSE, FALSE, FALSE, -1))
    {
        manager.CloseCursor();
        return FALSE;
    }
    for (manager.MoveFirstRow(); !manager.IsEOF(); manager.MoveNextRow())
        AddRow(&manager,
               [](const void* row, const char* column)
               {
                   CString text;
                   static_cast<CODBCDataManager*>(const_cast<void*>(row))->GetFieldValue(column, text);
                   return text;
               });
    manager.CloseCursor();
    return TRUE;
}

CString CPexFtrData::GetAddFilterCommand() const
{
    enum Group
    {
        kPgm,
        kJva,
        kMem,
        kAsp,
        kDsk,
        kPath,
        kIp,
        kGroupCount
    };
    struct GroupKind
    {
        const char* type;
        Group group;
        const char* opening;
        bool parenthesised;
    };
    static constexpr GroupKind kinds[] = {
        {"PROGRAM", kPgm, " PGMFTR(", true},  {"JAVA", kJva, " JVAFTR(", true},
        {"IFS PATH", kPath, " PATHFTR(", true}, {"IP", kIp, " IPFTR(", true},
        {"MEMORY POOL", kMem, " MEMFTR(", false}, {"DISK UNIT", kDsk, " DSKFTR(", false},
        {"ASP", kAsp, " ASPFTR(", false},
    };
    CString groups[kGroupCount];
    CString trigger;
    for (const CFilterData& criterion : m_arrCriteria)
    {
        const CString type = CString(criterion.m_strType).MakeUpper();
        if (type == "TRIGGERED (BY PROGRAM)")
        {
            trigger = " PGMTRG(" + criterion.m_strValue + ") ";
            continue;
        }
        for (const GroupKind& kind : kinds)
            if (type == kind.type)
            {
                CString& group = groups[kind.group];
                if (group.IsEmpty())
                    group = CString(kind.opening) + (criterion.m_strOperator == "Equal" ? "*EQ (" : "*NE (");
                group += kind.parenthesised ? "(" + criterion.m_strValue + ") " : criterion.m_strValue + " ";
            }
    }
    CString command = "QSYS/ADDPEXFTR FTR(" + m_strFilterName + ") " + trigger;
    for (const CString& group : groups)
        if (!group.IsEmpty())
            command += group + ")) ";
    return command + " TEXT('" + RemoveApostrophes(m_strText) + "') ";
}

CString CPexFtrData::GetDescription() const
{
    CString text = CString("Library. . . . . . . . . : QUSRSYS") + kFilterLineEnd +
                   "Member . . . . . . . . . : " + m_strFilterName + kFilterLineEnd +
                   "Description. . . . . . . : " + m_strText + kFilterLineEnd + kFilterLineEnd +
                   "Filter Name. . . . . . . : " + m_strFilterName + kFilterLineEnd;
    struct Heading
    {
        const char* type;
        const char* heading;
        const char* label; // the single-value kinds
    };
    static constexpr Heading headings[] = {
        {"IFS PATH", "\r\nIFS path filter:\r\n", "  Path . . . . . . . . . . . . . "},
        {"MEMORY POOL", "\r\nMemory filter:\r\n", "  Pool identifier. . . . . . . . "},
        {"DISK UNIT", "\r\nDisk filter:\r\n", "  Disk identifier. . . . . . . . "},
        {"ASP", "\r\nASP filter:\r\n", "  ASP identifier . . . . . . . . "},
    };
    CString previous;
    for (const CFilterData& criterion : m_arrCriteria)
    {
        const CString type = CString(criterion.m_strType).MakeUpper();
        const bool changed = type != previous;
        const CString operatorLine = kOperatorLabel + criterion.m_strOperator + kFilterLineEnd;
        previous = type;
        if (type == "TRIGGERED (BY PROGRAM)" || type == "PROGRAM")
        {
            const bool trigger = type == "TRIGGERED (BY PROGRAM)";
            const CString lines = ProgramLines(criterion.m_strValue, trigger);
            if (trigger)
            {
                if (lines.IsEmpty())
                    text = kInvalidStructure;
                else
                    text += CString("\r\nProgram trigger:\r\n") + lines;
                continue;
            }
            if (changed)
                text += CString("\r\nProgram filter:\r\n") + operatorLine;
            if (lines.IsEmpty())
                text = kInvalidStructure;
            else
                text += kFilterLineEnd + lines;
        }
        else if (type == "JAVA")
        {
            if (changed)
                text += CString("\r\nJava filter:\r\n") + operatorLine;
            CString value = criterion.m_strValue;
            if (value.Find(' ') < 0)
            {
                text = kInvalidStructure;
                // A broken Java value does not count as the criterion before the next.
                previous.Empty();
                continue;
            }
            const CString package = Before(value, ' ');
            const CString javaClass = Before(value, ' ');
            text += CString(kFilterLineEnd) + "  Java package . . . . . . . . . " + package + kFilterLineEnd +
                    "  Java class . . . . . . . . . . " + javaClass + kFilterLineEnd + "  Java method  . . . . . . . . . " +
                    value + kFilterLineEnd;
        }
        else if (type == "IP")
        {
            CString value = criterion.m_strValue;
            if (value.Find(' ') < 0)
                continue;
            if (changed)
                text += CString("\r\nIP filter:\r\n") + operatorLine + kFilterLineEnd;
            static constexpr const char* labels[] = {
                "  Address family . . . . . . . . ", "  Communication type . . . . . . ",
                "  Local internet address . . . . ", "  Remote internet address. . . . ",
                "  Local port . . . . . . . . . . ", "  Remote port. . . . . . . . . . "};
            for (size_t i = 0; i < std::size(labels); ++i)
                text += labels[i] + (i + 1 < std::size(labels) ? Before(value, ' ') : value) + kFilterLineEnd;
            text += kFilterLineEnd;
        }
        else
            for (const Heading& heading : headings)
                if (type == heading.type)
                {
                    if (changed)
                        text += heading.heading + operatorLine + kFilterLineEnd;
                    text += heading.label + criterion.m_strValue + kFilterLineEnd;
                }
    }
    return text + "\r\nRemote Command String:\r\n\r\n" + GetAddFilterCommand();
}
