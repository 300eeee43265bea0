// Stored trace filters from their member rows: the criteria, the ADDPEXFTR command and
// the description block.
#include "PexFtrData.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
using FilterRow = std::map<std::string, CString>;

CString Column(const void* row, const char* column)
{
    const FilterRow& values = *static_cast<const FilterRow*>(row);
    const auto found = values.find(column);
    return found == values.end() ? CString() : found->second;
}

CPexFtrData Filter(const CString& name, const std::vector<FilterRow>& rows, const CString& text = "Mixed filter")
{
    CPexFtrData filter;
    filter.m_strFilterName = name;
    filter.m_strText = text;
    const FilterRow header = {{"QFTFTRTYP", "BAS       "}};
    filter.AddRow(&header, Column);
    for (const FilterRow& row : rows)
        filter.AddRow(&row, Column);
    return filter;
}

FilterRow Program(const char* kind, const char* relation, const char* library, const char* program, const char* module,
                  const char* procedure, const char* type, const char* trigger = "")
{
    return {{"QFTFTRTYP", kind},     {"QFTCMF", relation},  {"QFTPLB", library},  {"QFTPPG", program},
            {"QFTPMO", module},      {"QFTCF1", procedure}, {"QFTPTY", type},     {"QFTTRGTYP", trigger}};
}

FilterRow Single(const char* kind, const char* relation, const char* value)
{
    return {{"QFTFTRTYP", kind}, {"QFTCMF", relation}, {"QFTCF1", value}};
}

FilterRow Ip(const char* family, const char* type, const char* local, const char* remote, const char* localPort,
             const char* remotePort)
{
    return {{"QFTFTRTYP", "IP"},   {"QFTCMF", "*EQ"},    {"QFTIAF", family},    {"QFTICT", type},
            {"QFTILI", local},     {"QFTIRI", remote},   {"QFTILP", localPort}, {"QFTIRP", remotePort}};
}
} // namespace

TEST(PexFtrDataTest, RowsBecomeCriteria)
{
    const CPexFtrData filter = Filter(
        "F", {Program("PGM       ", "*EQ", "APPLIB    ", "ORDENTRY  ", "          ", "main", "*PGM      "),
              Program("PTR", "*NE", "APPLIB", "START", "MODS", "*ALL", "*PGM", "*ENTRY"),
              Program("PGM", "*EQ", "L", "P", "M", "x", "*SRVPGM"), Program("PGM", "*XX", "L", "P", "M", "'q'", "*PGM"),
              Single("IFS", "*EQ", "/home/app   "), Single("MEM", "*EQ", "2"), Single("DSK", "*NE", "0003"),
              Single("ASP", "*EQ", "1"), {{"QFTFTRTYP", "JVA"}, {"QFTCMF", "*EQ"}, {"QFTJVP", "com.app  "},
                                          {"QFTJVC", "Order"}, {"QFTCF1", "run  "}},
              Ip("24", "1", " ::1 ", "fe80::1", "0", " 0 "), Ip("1,024", "7", "a", "b", "80", "0"),
              Single("ZZZ", "*EQ", "x")});
    std::vector<CString> criteria;
    for (const CFilterData& c : filter.m_arrCriteria)
        criteria.push_back(c.m_strType + "|" + c.m_strOperator + "|" + c.m_strValue);
    const std::vector<CString> expected = {
        "Program|Equal|APPLIB/ORDENTRY *N 'main' *PGM",
        "Triggered (by Program)|Not equal|APPLIB/START MODS '*ALL' *PGM *ENTRY",
        "Program|Equal|L/P M x *SRVPGM",
        "Program|*XX|L/P M 'q' *PGM",
        "IFS path|Equal|'/home/app'",
        "Memory pool|Equal|2",
        "Disk unit|Not equal|0003",
        "ASP|Equal|1",
        "Java|Equal|com.app Order run",
        "IP|Equal|*INET6 *STREAM ::1 fe80::1 *ALL *ALL",
        "IP|Equal|1,024 7 a b 80 *ALL",
    };
    EXPECT_EQ(criteria, expected);
}

TEST(PexFtrDataTest, TheCommandGroupsCriteriaByKind)
{
    const CPexFtrData header = Filter("HDRONLY", {}, "It's empty");
    EXPECT_EQ(header.GetAddFilterCommand(), "QSYS/ADDPEXFTR FTR(HDRONLY)  TEXT('Its empty') ");
    // A blank operator is kept as read; only "Equal" opens a group with *EQ.
    const CPexFtrData blank = Filter("BLANKOP", {Single("DSK", "   ", "7"), Single("DSK", "*EQ", "8")});
    ASSERT_EQ(blank.m_arrCriteria.size(), 2u);
    EXPECT_EQ(blank.m_arrCriteria[0].m_strOperator, "");
    EXPECT_EQ(blank.GetAddFilterCommand(), "QSYS/ADDPEXFTR FTR(BLANKOP)  DSKFTR(*NE (7 8 ))  TEXT('Mixed filter') ");
    EXPECT_GE(blank.GetDescription().Find("\r\nDisk filter:\r\n Relational operator . . . . . \r\n\r\n"), 0);
    const CPexFtrData filter =
        Filter("PGMFLT", {Program("PGM", "*EQ", "APPLIB", "ORDENTRY", "", "main", "*PGM"),
                          Program("PTR", "*EQ", "A", "T1", "M", "*ALL", "*PGM", "*ENTRY"), Single("MEM", "*NE", "2"),
                          Program("PGM", "*NE", "APPLIB", "PRICING", "PRC", "calc", "*SRVPGM"),
                          Program("PTR", "*EQ", "A", "T2", "M", "*ALL", "*PGM", "*EXIT"), Single("MEM", "*EQ", "3"),
                          Single("ASP", "*EQ", "1"), Single("DSK", "*EQ", "4"), Single("IFS", "*EQ", "/p"),
                          Ip("2", "2", "1.2.3.4", "5.6.7.8", "0", "0")});
    EXPECT_EQ(filter.GetAddFilterCommand(),
              "QSYS/ADDPEXFTR FTR(PGMFLT)  PGMTRG(A/T2 M '*ALL' *PGM *EXIT)  PGMFTR(*EQ ((APPLIB/ORDENTRY *N 'main' *PGM) "
              "(APPLIB/PRICING PRC 'calc' *SRVPGM) ))  MEMFTR(*NE (2 3 ))  ASPFTR(*EQ (1 ))  DSKFTR(*EQ (4 ))  "
              "PATHFTR(*EQ (('/p') ))  IPFTR(*EQ ((*INET *DGRAM 1.2.3.4 5.6.7.8 *ALL *ALL) ))  TEXT('Mixed filter') ");
}

TEST(PexFtrDataTest, TheDescriptionBlockIsGolden)
{
    const CPexFtrData filter = Filter(
        "MIXFLT", {Program("PTR", "*EQ", "APPLIB", "START", "MODS", "init", "*PGM", "*ENTRY"),
                   Program("PGM", "*EQ", "APPLIB", "ORDENTRY", "", "main", "*PGM"),
                   Program("PGM", "*NE", "APPLIB", "PRICING", "PRC", "calc", "*SRVPGM"),
                   {{"QFTFTRTYP", "JVA"}, {"QFTCMF", "*EQ"}, {"QFTJVP", "com.app"}, {"QFTJVC", "Order"},
                    {"QFTCF1", "run"}},
                   Single("IFS", "*EQ", "/home/app"), Single("MEM", "*EQ", "2"), Single("DSK", "*NE", "3"),
                   Single("ASP", "*EQ", "1"), Ip("24", "1", "::1", "fe80::1", "0", "443"), Single("MEM", "*EQ", "4")});
    const CString expected =
        "Library. . . . . . . . . : QUSRSYS\r\n"
        "Member . . . . . . . . . : MIXFLT\r\n"
        "Description. . . . . . . : Mixed filter\r\n\r\n"
        "Filter Name. . . . . . . : MIXFLT\r\n"
        "\r\nProgram trigger:\r\n"
        "  Program  . . . . . . . . . . . START\r\n"
        "    Library  . . . . . . . . . . APPLIB\r\n"
        "  Module . . . . . . . . . . . . MODS\r\n"
        "  Procedure  . . . . . . . . . . 'init'\r\n"
        "  Type . . . . . . . . . . . . . *PGM\r\n"
        "  Trigger Option . . . . . . . . *ENTRY\r\n"
        "\r\nProgram filter:\r\n"
        " Relational operator . . . . . Equal\r\n"
        "\r\n"
        "  Program  . . . . . . . . . . . ORDENTRY\r\n"
        "    Library  . . . . . . . . . . APPLIB\r\n"
        "  Module . . . . . . . . . . . . *N\r\n"
        "  Procedure  . . . . . . . . . . 'main'\r\n"
        "  Type . . . . . . . . . . . . . *PGM\r\n"
        "\r\n"
        "  Program  . . . . . . . . . . . PRICING\r\n"
        "    Library  . . . . . . . . . . APPLIB\r\n"
        "  Module . . . . . . . . . . . . PRC\r\n"
        "  Procedure  . . . . . . . . . . 'calc'\r\n"
        "  Type . . . . . . . . . . . . . *SRVPGM\r\n"
        "\r\nJava filter:\r\n"
        " Relational operator . . . . . Equal\r\n"
        "\r\n"
        "  Java package . . . . . . . . . com.app\r\n"
        "  Java class . . . . . . . . . . Order\r\n"
        "  Java method  . . . . . . . . . run\r\n"
        "\r\nIFS path filter:\r\n"
        " Relational operator . . . . . Equal\r\n"
        "\r\n"
        "  Path . . . . . . . . . . . . . '/home/app'\r\n"
        "\r\nMemory filter:\r\n"
        " Relational operator . . . . . Equal\r\n"
        "\r\n"
        "  Pool identifier. . . . . . . . 2\r\n"
        "\r\nDisk filter:\r\n"
        " Relational operator . . . . . Not equal\r\n"
        "\r\n"
        "  Disk identifier. . . . . . . . 3\r\n"
        "\r\nASP filter:\r\n"
        " Relational operator . . . . . Equal\r\n"
        "\r\n"
        "  ASP identifier . . . . . . . . 1\r\n"
        "\r\nIP filter:\r\n"
        " Relational operator . . . . . Equal\r\n"
        "\r\n"
        "  Address family . . . . . . . . *INET6\r\n"
        "  Communication type . . . . . . *STREAM\r\n"
        "  Local internet address . . . . ::1\r\n"
        "  Remote internet address. . . . fe80::1\r\n"
        "  Local port . . . . . . . . . . *ALL\r\n"
        "  Remote port. . . . . . . . . . 443\r\n"
        "\r\n"
        "\r\nMemory filter:\r\n"
        " Relational operator . . . . . Equal\r\n"
        "\r\n"
        "  Pool identifier. . . . . . . . 4\r\n"
        "\r\nRemote Command String:\r\n\r\n" +
        filter.GetAddFilterCommand();
    EXPECT_EQ(filter.GetDescription(), expected);
    EXPECT_EQ(Filter("HDRONLY", {}).GetDescription().Find("filter:"), -1);
}

TEST(PexFtrDataTest, MalformedValuesReplaceTheDescriptionWithTheError)
{
    CPexFtrData filter = Filter("BAD", {Single("MEM", "*EQ", "2")});
    filter.m_arrCriteria.push_back(CFilterData{"Program", "Equal", "NOSLASH M P T"});
    filter.m_arrCriteria.push_back(CFilterData{"Disk unit", "Equal", "5"});
    filter.m_arrCriteria.push_back(CFilterData{"IP", "Equal", "NOBLANK"});
    const CString description = filter.GetDescription();
    EXPECT_EQ(description.Left(25), "Error:  invalid structure");
    EXPECT_LT(description.Find("Memory filter"), 0);
    EXPECT_GE(description.Find("  Disk identifier. . . . . . . . 5\r\n"), 0);
    EXPECT_LT(description.Find("NOBLANK\r\n"), 0) << "an IP value without a blank shows nothing";
    EXPECT_GE(description.Find("IPFTR(*EQ ((NOBLANK) ))"), 0) << "but is part of the command";
    CPexFtrData java = Filter("J", {});
    java.m_arrCriteria = {CFilterData{"Java", "Equal", "single"}, CFilterData{"Java", "Equal", "a b c"}};
    EXPECT_EQ(java.GetDescription().Left(45), "Error:  invalid structure\r\nJava filter:\r\n Rel")
        << "the broken one does not count as the kind before";
}
