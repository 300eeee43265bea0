// Job and disk grouping types: names, validity, the expressions of the components and
// the selections built from group values.
#include "GroupTypes.h"
#include "DiskGroupTypes.h"

#include <gtest/gtest.h>

namespace
{
TEST(GroupTypesTest, NamesDescriptionsAndValidity)
{
    EXPECT_EQ(CGroupTypes::GetGroupTypeName(12), "Procedure");
    EXPECT_EQ(CGroupTypes::GetGroupTypeName(36), "Procedure");
    EXPECT_EQ(CGroupTypes::GetGroupTypeName(2), CGroupTypes::GetGroupTypeName(115));
    EXPECT_EQ(CGroupTypes::GetGroupTypeName(3), "Generic job");
    EXPECT_EQ(CGroupTypes::GetGroupTypeName(116), "Generic job");
    EXPECT_EQ(CGroupTypes::GetGroupTypeName(133), "PID");
    for (int empty : {55, 59, 66, 68, 69, 101, 103, 122, 129, 134, 149, 202, -1})
        EXPECT_EQ(CGroupTypes::GetGroupTypeName(empty), "") << empty;

    EXPECT_EQ(CGroupTypes("CS").GetGroupTypeDescription(6), "Priority");
    EXPECT_EQ(CGroupTypes("VK").GetGroupTypeDescription(6), "LIC priority");
    EXPECT_EQ(CGroupTypes("VK").GetGroupTypeDescription(0), "Job name/user/number: thread ID");
    EXPECT_EQ(CGroupTypes("VK").GetGroupTypeDescription(20), "Generic object");

    const CGroupTypes vk("VK");
    const CGroupTypes cm("CM");
    EXPECT_FALSE(vk.IsValidGroupType(-1));
    EXPECT_TRUE(vk.IsValidGroupType(5));
    EXPECT_EQ(vk.ResolveGroupType(-1), 0);
    EXPECT_FALSE(cm.IsValidGroupType(129));
    EXPECT_FALSE(cm.IsValidGroupType(134));
    EXPECT_TRUE(cm.IsValidGroupType(130));
    EXPECT_EQ(cm.ResolveGroupType(129), 130);
    EXPECT_EQ(cm.GetDefaultGroupType(), 130);

    EXPECT_TRUE(CGroupTypes("ZR").IsTextGroupType(5));
    EXPECT_FALSE(CGroupTypes("CS").IsTextGroupType(5));
    EXPECT_TRUE(CGroupTypes("CS").IsTextGroupType(0));
    EXPECT_TRUE(vk.IsTextGroupType(48));
    EXPECT_FALSE(vk.IsTextGroupType(1));
    EXPECT_EQ(GetJoinType(0), "LEFT OUTER");
    EXPECT_EQ(GetJoinType(25), "INNER");
}

TEST(GroupTypesTest, ExpressionsOfTheComponents)
{
    const CGroupTypes cs("CS");
    EXPECT_EQ(cs.GetValueExpression(1, "SELECT * FROM QTEMP/QAZKMCSISUMJ_X"), "CHAR(HEX(QMI.JBPTDE))");
    EXPECT_EQ(cs.GetValueExpression(1, ""), "CHAR(HEX(CASE WHEN QMI.JBTYPE = 'V' THEN QMI.JBTDE ELSE QMI.JBPTDE END))");
    EXPECT_EQ(cs.GetNameExpression(5), "JBPOOL");
    const CString workload = cs.GetValueExpression(73, "");
    EXPECT_TRUE(workload.Q().startsWith("CASE WHEN JBGRUP = 'AUT' AND JBSVRT = '' THEN 'AutoStart' \r\nWHEN "));
    EXPECT_TRUE(workload.Q().endsWith("WHEN QMI.JBTYPE = 'V' THEN 'System task' \r\nELSE 'Other' END "));
    EXPECT_EQ(workload.Q().count(QStringLiteral("\r\n")), 45);
    EXPECT_EQ(cs.GetNameExpression(73), workload);
    EXPECT_TRUE(cs.GetNameExpression(121).Q().contains(QStringLiteral(" CONCAT ' | ' CONCAT CASE WHEN HTRTYP = 'SR'")));

    const CGroupTypes vk("VK");
    EXPECT_EQ(vk.GetValueExpression(8, ""), "");
    EXPECT_EQ(vk.GetNameExpression(8), "''");
    EXPECT_EQ(vk.GetGroupByField(5), "CASE WHEN ITASKCOUNT IS NULL THEN 0 ELSE POOL END");
    EXPECT_EQ(cs.GetGroupByField(5), "OBJVALUE");
    EXPECT_EQ(vk.GetHavingClause(47), "MAX(ICLIENT) IS NOT NULL");
    EXPECT_EQ(cs.GetHavingClause(47), "1=1");
    EXPECT_TRUE(vk.GetNameExpression(15).Q().contains(QStringLiteral("'Autostart' \t\tWHEN MAX(JOBTYPE) = 'B'")));

    for (const char* code : {"CS", "VK", "GV", "SQ", "TS", "ZR", "CM", "XX"})
        EXPECT_EQ(CGroupTypes(code).GetValueExpression(118, ""), "'<<LIBNAME>>' CONCAT '/' CONCAT '<<MBRNAME>>'");

    const CGroupTypes gv("GV");
    EXPECT_EQ(gv.GetValueExpression(40, ""),
              gv.GetValueExpression(11, "") + " CONCAT '| ' CONCAT TRIM(QLIB) CONCAT '/' CONCAT TRIM(QNAME)");
    EXPECT_EQ(gv.GetValueExpression(5, ""), "QTSPL");
    EXPECT_EQ(gv.GetNameExpression(77), "QSLRRN");
    EXPECT_EQ(gv.GetNameExpression(5), "QTSPL");
    EXPECT_EQ(CGroupTypes("SQ").GetNameExpression(4), "JBCUSR");
    EXPECT_EQ(CGroupTypes("CM").GetNameExpression(134), "");
}

TEST(GroupTypesTest, SelectionsKeepGroupValuesInsideTheirLiterals)
{
    const CGroupTypes cs("CS");
    const CGroupTypes vk("VK");
    const CString user = cs.GetValueExpression(2, "");
    struct Case
    {
        const CGroupTypes* types;
        int type;
        const char* values;
        CString expected;
    };
    const Case cases[] = {
        {&cs, 2, "", "1=1"},
        {&cs, 2, "ABC", user + " IN ('ABC')"},
        {&cs, 2, "'QSYS', 'QPGMR'", user + " IN ('QSYS', 'QPGMR')"},
        {&cs, 2, "''", user + " IS NULL"},
        {&cs, 2, "x') OR ('1'='1", user + " IN ('x'') OR (''1''=''1')"},
        {&cs, 2, "'O''NEIL',NIGHT'S", user + " IN ('O''NEIL', 'NIGHT''S')"},
        {&cs, 2, "\"A,B\", C", user + " IN ('\"A,B\"', 'C')"},
        {&vk, 1, "12,13", vk.GetValueExpression(1, "") + " IN (12,13)"},
        {&vk, 1, "12, 13) OR (1=1", vk.GetValueExpression(1, "") + " IN (12)"},
        {&vk, 0, "ALL", "1=0"},
        {&cs, 5, "3, 4", "JBPOOL IN (3,4)"},
        {&vk, 17, "7", "GAP.TASKCOUNT IN ('7')"},
        {&cs, 8, "X", "1=1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.types->GetSelectionClause(c.type, c.values, ""), c.expected) << c.values;
    EXPECT_EQ(vk.GetSelectionClause(17, "7", "FROM QTEMP/VKCLT_X"), "CLIENT IN ('7')");
    EXPECT_EQ(vk.GetSelectionClause(67, "7", "FROM QTEMP/VKCLT_X"), "WORKER IN ('7')");

    EXPECT_EQ(cs.GetWaitSelectionClause(0, ""), "1=1");
    EXPECT_EQ(vk.GetWaitSelectionClause(0, "X"), "");
    EXPECT_EQ(cs.GetWaitSelectionClause(0, "00A1"), "CHAR(HEX(VKTDE)) IN ('00A1')");
    EXPECT_EQ(cs.GetWaitSelectionClause(1, "'00A1','00B2'"), "CHAR(HEX(VKTDE)) IN ('00A1', '00B2')");
    EXPECT_EQ(cs.GetWaitSelectionClause(3, "'QZDAS*'"), "TRIM(SUBSTR(OBJNAME, 1, 5)) || '*'  IN ('QZDAS*')");
    EXPECT_EQ(cs.GetWaitSelectionClause(3, "'QZ*','QPADEV*'"),
              "TRIM(SUBSTR(OBJNAME, 1, 6)) || '*'  IN ('QZ*', 'QPADEV*')");
    EXPECT_EQ(cs.GetWaitSelectionClause(3, "x') OR 1=1 --"),
              "TRIM(SUBSTR(OBJNAME, 1, 13)) || '*'  IN ('x'') OR 1=1 --')");
    EXPECT_EQ(cs.GetWaitSelectionClause(7, "A"), "");
}

TEST(DiskGroupTypesTest, NamesExpressionsAndSelections)
{
    EXPECT_EQ(GetDiskGroupTypeName(14), "Disk serial number");
    EXPECT_EQ(GetDiskGroupTypeName(30), "Disk serial number");
    EXPECT_EQ(GetDiskValueExpression("CS", 14), "DORSER");
    EXPECT_EQ(GetDiskValueExpression("CS", 30), "A.DSSRLN");
    for (unsigned empty : {11u, 12u, 31u, 56u})
        EXPECT_EQ(GetDiskGroupTypeName(empty), "") << empty;
    for (unsigned empty : {6u, 7u, 8u, 9u, 11u, 12u, 31u})
        EXPECT_EQ(GetDiskValueExpression("CS", empty), "") << empty;
    for (unsigned empty : {2u, 3u, 10u, 11u})
        EXPECT_EQ(GetDiskValueExpression("ZR", empty), "") << empty;
    EXPECT_EQ(GetDiskValueExpression("XX", 0), "");
    EXPECT_EQ(GetDiskValueExpression("QX", 38), "TCTASKCNT");
    EXPECT_TRUE(GetDiskNameExpression("QX", 38).Q().startsWith(QStringLiteral("CASE WHEN TRTDETYPE <> 'T'")));
    EXPECT_EQ(GetDiskValueExpression("QX", 44), GetDiskNameExpression("QX", 38) + " CONCAT ' || ' CONCAT STUNITNUM");
    EXPECT_TRUE(GetDiskNameExpression("CS", 32).Q().endsWith(QStringLiteral("40 GB/s' END ")));
    EXPECT_EQ(GetDiskGroupByField(), "OBJVALUE");
    EXPECT_EQ(GetDiskHavingClause(), "1=1");

    EXPECT_EQ(GetDiskSelectionClause("CS", 0, ""), "1=1");
    EXPECT_EQ(GetDiskSelectionClause("CS", 4, "7"), "A.DSASP IN ('7')");
    EXPECT_EQ(GetDiskSelectionClause("CS", 4, "1,2"), "A.DSASP IN (1,2)");
    EXPECT_EQ(GetDiskSelectionClause("CS", 6, "1,2"), "1=1");
    EXPECT_EQ(GetDiskSelectionClause("CS", 5, "x') OR ('1'='1"), "A.DSTYPE IN ('x'') OR (''1''=''1')");
    EXPECT_EQ(GetDiskSelectionClause("CS", 5, "'x') OR ('1'='1"), "A.DSTYPE IN ('''x'') OR (''1''=''1')");
    EXPECT_EQ(GetDiskSelectionClause("CS", 5, "6B22, 1) OR (1=1"), "A.DSTYPE IN ('6B22','1) OR (1=1')");
}
} // namespace
