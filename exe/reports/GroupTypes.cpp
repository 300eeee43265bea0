#include "GroupTypes.h"

#include "AppLog.h"
#include "PathTemplates.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

#include <cstdlib>
#include <vector>

namespace
{
struct Expression
{
    int type;
    const char* text;
};

// A trace-collection expression of building blocks; null stands for the separator.
struct BlockType
{
    int type;
    std::vector<const char*> parts;
};

struct WorkloadClause
{
    const char* condition;
    const char* result;
};

const char* const kSep = nullptr;

const Expression kGroupNames[] = {
    {0, "Thread"},
    {1, "Job"},
    {2, "Job user"},
    {3, "Generic job"},
    {4, "Current user"},
    {5, "Pool"},
    {6, "Priority"},
    {7, "Subsystem"},
    {8, "Object"},
    {9, "Procedure | file"},
    {10, "Disk unit"},
    {11, "Program"},
    {12, "Procedure"},
    {13, "Partition"},
    {14, "Server type"},
    {15, "Job type"},
    {16, "Job function"},
    {17, "Client thread"},
    {18, "Generic job | current user"},
    {19, "Thread | current user"},
    {20, "Generic object"},
    {21, "Generic location"},
    {22, "Object type"},
    {23, "Object location"},
    {24, "IO adapter"},
    {25, "ASP"},
    {26, "Thread | Object"},
    {27, "Object info"},
    {28, "thread | object info"},
    {29, "thread | disk unit"},
    {30, "thread | object info | disk unit"},
    {31, "full object info: SID"},
    {32, "IFS path"},
    {33, "Segment type"},
    {34, "IO adapter port"},
    {35, "Database library/file (member)"},
    {36, "Procedure"},
    {37, "Program | object"},
    {38, "File"},
    {39, "Data queue"},
    {40, "Program | data queue"},
    {41, "Data area"},
    {42, "Program | data area"},
    {43, "Object/segment"},
    {44, "Program and object/segment"},
    {45, "Object type description"},
    {46, "QRO hash"},
    {47, "Client job"},
    {48, "SQL statement"},
    {49, "Job | current user"},
    {50, "VDISK UID"},
    {51, "VDISK name"},
    {52, "generic VDISK name"},
    {53, "Program | file"},
    {54, "Thread | program | file"},
    {60, "MDISK ID"},
    {61, "MDISK name"},
    {62, "generic MDISK name"},
    {63, "Generic current user"},
    {64, "Submitter"},
    {65, "Connected thread"},
    {67, "Worker thread"},
    {70, "Drive ID"},
    {71, "Node number (hex)"},
    {72, "Node name"},
    {73, "Workload type"},
    {74, "Actgrp type"},
    {75, "Generic job | object"},
    {76, "Processor resource priority"},
    {77, "Record number"},
    {78, "Conflictor thread"},
    {79, "Thread, record number"},
    {80, "Disk path"},
    {81, "Disk serial"},
    {82, "LUN ID | unit"},
    {83, "LUN ID | unit | resource name"},
    {84, "LSS ID"},
    {85, "Wait object"},
    {86, "Generic job | wait object"},
    {87, "Thread | program"},
    {88, "Thread | program | object"},
    {89, "Thread | procedure"},
    {90, "Thread | procedure | object"},
    {91, "Generic job | procedure | object"},
    {92, "Object key"},
    {93, "Virtual processor thread"},
    {94, "Generic job | file"},
    {95, "Thread | file"},
    {96, "Heap name"},
    {97, "Event type"},
    {98, "Heap name | event type"},
    {99, "Thread | heap name"},
    {100, "Generic job | heap name"},
    {102, "Actgrp type | model"},
    {104, "Hypervisor virtual processor thread"},
    {105, "Thread | virtual processor thread"},
    {106, "Thread | Event type"},
    {107, "Container | command"},
    {108, "Table"},
    {109, "Library"},
    {110, "Generic table"},
    {111, "Member"},
    {112, "Bucket number"},
    {113, "Bucket"},
    {114, "Job name"},
    {115, "Job user"},
    {116, "Generic job"},
    {117, "Job name/user/nbr - bucket"},
    {118, "Collection"},
    {119, "Collection | event type"},
    {120, "Collection | generic job"},
    {121, "Job | HTTP request type"},
    {130, "User/app"},
    {131, "User"},
    {132, "App"},
    {133, "PID"},
    {150, "Generic job | Program"},
    {200, "Processor"},
    {201, "Device"},
};
const Expression kGroupDescriptions[] = {
    {0, "Job name/user/number: thread ID"},
    {1, "Job name/user/number"},
    {2, "Job user name"},
    {3, "Generic job name"},
    {4, "Current user profile"},
    {5, "Pool ID"},
    {7, "Subsystem name"},
    {8, "Object name"},
    {11, "Program"},
    {13, "Partition"},
    {14, "Server type"},
    {15, "Job type"},
    {16, "Job function"},
    {17, "Client thread"},
    {18, "Generic job | current user"},
    {19, "Job name/user/number: thread ID | current user"},
    {25, "ASP"},
    {26, "Job name/user/number: thread ID | Object name"},
    {46, "QRO hash"},
    {48, "SQL statement"},
    {49, "Job name/user/number | current user"},
    {67, "Worker thread"},
    {85, "Wait object"},
    {86, "Generic job - wait object"},
    {121, "Job name/user/number | HTTP request type"},
    {200, "Processor"},
    {201, "Device"},
};
const Expression kCSValues[] = {
    {0, "CHAR(HEX(QMI.JBTDE))"},
    {1, "CHAR(HEX(CASE WHEN QMI.JBTYPE = 'V' THEN QMI.JBTDE ELSE QMI.JBPTDE END))"},
    {2, "CASE WHEN QMI.JBTYPE = 'V' THEN 'System tasks' ELSE QMI.JBUSER END"},
    {3, "TRIM(SUBSTR(QMI.JBNAME, <<GENJOBSTART>>, <<GENJOBLEN>>)) CONCAT CASE WHEN LENGTH(TRIM(QMI.JBNAME)) > "
        "<<GENJOBSTART>> THEN  '*' ELSE '' END"},
    {4, "CASE WHEN QMI.JBTYPE = 'V' THEN 'System tasks' WHEN TRIM(JBCUSR) = '' OR JBCUSR IS NULL THEN 'No current "
        "user' ELSE TRIM(JBCUSR) END"},
    {5, "JBPOOL"},
    {6, "JBPRTY"},
    {7, "CASE WHEN QMI.JBTYPE = 'V' THEN 'System tasks' WHEN TRIM(JBSSYS) = '' OR JBSSYS IS NULL THEN 'No subsystem' "
        "ELSE TRIM(JBSSYS) END"},
    {14, "CASE WHEN QMI.JBTYPE = 'V' THEN 'System tasks' WHEN TRIM(JBSVRT) = '' OR JBSVRT IS NULL THEN 'No server "
         "type' ELSE TRIM(JBSVRT) END"},
    {18, "CASE WHEN QMI.JBTYPE = 'V' THEN 'System tasks' WHEN TRIM(JBCUSR) = '' OR JBCUSR IS NULL THEN 'No current "
         "user' ELSE TRIM(SUBSTR(QMI.JBNAME, <<GENJOBSTART>>, <<GENJOBLEN>>)) CONCAT CASE WHEN "
         "LENGTH(TRIM(QMI.JBNAME)) > <<GENJOBSTART>> THEN  '* | ' CONCAT JBCUSR ELSE '' END END"},
    {19, "CASE WHEN QMI.JBTYPE = 'V' THEN 'System tasks' WHEN TRIM(JBCUSR) = '' OR JBCUSR IS NULL THEN 'No current "
         "user' ELSE TRIM(QMI.JBNAME) || ' / ' || TRIM(QMI.JBUSER) || ' / ' || TRIM(QMI.JBNBR) || ': ' || "
         "TRIM(QMI.JBTHID) CONCAT ' | ' CONCAT JBCUSR END"},
    {50, "I_DX"},
    {60, "I_DX"},
    {70, "I_DX"},
    {51, "I_D"},
    {61, "I_D"},
    {52, "TRIM(SUBSTR(I_D, <<GENJOBSTART>>, <<GENJOBLEN>>)) CONCAT CASE WHEN LENGTH(TRIM(I_D)) > <<GENJOBSTART>> THEN  "
         "'*' ELSE '' END"},
    {62, "TRIM(SUBSTR(I_D, <<GENJOBSTART>>, <<GENJOBLEN>>)) CONCAT CASE WHEN LENGTH(TRIM(I_D)) > <<GENJOBSTART>> THEN  "
         "'*' ELSE '' END"},
    {63, "TRIM(SUBSTR(JBCUSR, <<GENJOBSTART>>, <<GENJOBLEN>>)) CONCAT CASE WHEN LENGTH(TRIM(JBCUSR)) > <<GENJOBSTART>> "
         "THEN  '*' ELSE '' END"},
    {64, "case when TRIM(JBSJNM) = '' OR JBSJNM IS NULL THEN 'No submitter' else TRIM(JBSJNM) CONCAT ' / ' CONCAT "
         "TRIM(JBSJUS) CONCAT ' / ' CONCAT JBSJNB end"},
    {65, "case when TRIM(JBCJNAM) = '' OR JBCJNAM IS NULL THEN 'No connected job' else TRIM(JBCJNAM) CONCAT ' / ' "
         "CONCAT TRIM(JBCJUSR) CONCAT ' / ' CONCAT JBCJNBR CONCAT RIGHT(CHAR(HEX(JBCTHD)), 8) end"},
    {71, "NODE_HEX"},
    {72, "NODE_ID"},
    {76, "CASE WHEN HEX(JBPRRSCPTY) = '00' THEN '*SYSCTL' WHEN HEX(JBPRRSCPTY) = '01' THEN '*HIGH' WHEN "
         "HEX(JBPRRSCPTY) = '02' THEN '*NORMAL' WHEN HEX(JBPRRSCPTY) = '03' THEN '*LOW' ELSE 'UNKNOWN' END"},
    {121, "CHAR(HEX(CASE WHEN QMI.JBTYPE = 'V' THEN QMI.JBTDE ELSE QMI.JBPTDE END)) CONCAT HTRTYP"},
};
const Expression kVKValues[] = {
    {0, "GAP.TASKCOUNT"},
    {1, "CASE WHEN ITASKCOUNT = 0 THEN GAP.TASKCOUNT ELSE ITASKCOUNT END"},
    {2, "CASE WHEN ITASKCOUNT = 0 THEN 'System tasks' WHEN ITASKCOUNT IS NULL THEN 'Always idle work' ELSE "
        "TRIM(SUBSTR(TDEJOBNAME, 11, 10)) END"},
    {3, "CASE WHEN ITASKCOUNT IS NULL THEN 'Always idle work' ELSE TRIM(SUBSTR(TDEJOBNAME, <<GENJOBSTART>>, "
        "<<GENJOBLEN>>)) CONCAT '*' END"},
    {4, "CASE WHEN ITASKCOUNT = 0 THEN 'System tasks' WHEN ITASKCOUNT IS NULL THEN 'Always idle work' WHEN ITASKCOUNT "
        "IS NOT NULL AND CURRUP IS NULL AND ITASKCOUNT > 0 THEN 'No current user' ELSE CURRUP END"},
    {5, "CASE WHEN ITASKCOUNT IS NULL THEN 0 ELSE POOL END"},
    {6, "CASE WHEN ITASKCOUNT IS NULL THEN -1 WHEN PRIORITY IS NULL THEN NULL ELSE PRIORITY END"},
    {7, "CASE WHEN ITASKCOUNT = 0 THEN 'System tasks' WHEN ITASKCOUNT IS NULL THEN 'Always idle work' WHEN "
        "TRIM(JOBSBS) = '' THEN 'No subsystem' ELSE JOBSBS END"},
    {15, "CASE WHEN JOBTYPE IS NULL THEN 'No job type' ELSE JOBTYPE END"},
    {16, "CASE when jobfnctn is null or jobfnctn = '' then 'No job function' else JOBFNCTN END"},
    {17, "CLIENT"},
    {18, "CASE WHEN ITASKCOUNT IS NULL THEN 'Always idle work' WHEN ITASKCOUNT = 0 OR CURRUP IS NULL OR "
         "TRIM(STRIP(CHAR(CURRUP), t, X'00')) = '' THEN 'No current user' ELSE TRIM(SUBSTR(TDEJOBNAME, "
         "<<GENJOBSTART>>, <<GENJOBLEN>>)) CONCAT '* | ' CONCAT CURRUP END"},
    {19, "CASE WHEN ITASKCOUNT IS NULL THEN 'Always idle work' WHEN ITASKCOUNT = 0 OR CURRUP IS NULL OR "
         "TRIM(STRIP(CHAR(CURRUP), t, X'00')) = '' THEN 'No current user' ELSE GAP.TASKCOUNT CONCAT ' | ' CONCAT "
         "CURRUP END"},
    {46, "CASE WHEN TRESERVE13 > 0 THEN CHAR(HEX(TRESERVE13)) ELSE 'No QRO hash' END"},
    {47, "ICLIENT"},
    {48, "case when SQLSTMT IS NULL OR CAST(TRIM(LEFT(SQLSTMT, 1000)) AS CHAR(1000) CCSID 37) = '' THEN 'No SQL "
         "statement' ELSE CAST(TRIM(LEFT(SQLSTMT, 1000)) AS CHAR(1000) CCSID 37) END"},
    {49,
     "CASE WHEN ITASKCOUNT IS NULL THEN 'Always idle work' WHEN ITASKCOUNT = 0 OR CURRUP IS NULL OR "
     "TRIM(STRIP(CHAR(CURRUP), t, X'00')) = '' THEN 'No current user' ELSE ITASKCOUNT CONCAT ' | ' CONCAT CURRUP END"},
    {55, "IWORKER"},
    {67, "WORKER"},
    {85, "WOOBJNAM"},
};
const Expression kSQValues[] = {
    {0, "JOB_NAME"},
    {1, "JOB_NAME"},
    {3, "REPEAT('?', <<GENJOBSTART>>-1) CONCAT TRIM(SUBSTR(TRIM(STRIP(CHAR(SUBSTR(JOB_NAME, INSTR(JOB_NAME, '/', 8) + "
        "1)), t, X'00')), <<GENJOBSTART>>, <<GENJOBLEN>>)) CONCAT CASE WHEN LENGTH(TRIM(SUBSTR(JOB_NAME, "
        "INSTR(JOB_NAME, '/', 8) + 1))) > <<GENJOBSTART>> THEN  '*' ELSE '' END"},
    {4, "AUTHORIZATION_NAME"},
    {7, "SUBSYSTEM"},
    {16, "FUNCTION"},
    {108, "TABLE_SCHEMA CONCAT '/' CONCAT TABLE_NAME"},
    {109, "TABLE_SCHEMA"},
    {110, "REPEAT('?', <<GENJOBSTART>>-1) CONCAT TRIM(SUBSTR(TRIM(STRIP(CHAR(TABLE_NAME), t, X'00')), <<GENJOBSTART>>, "
          "<<GENJOBLEN>>)) CONCAT CASE WHEN LENGTH(TRIM(TABLE_NAME)) > <<GENJOBSTART>> THEN  '*' ELSE '' END"},
    {111, "TABLE_SCHEMA CONCAT '/' CONCAT TABLE_NAME CONCAT '(' CONCAT TABLE_PARTITION CONCAT ')'"},
};
// Trace-collection building blocks.
const char* const kGV_T =
    "CASE WHEN (QTSMI = 'Y') THEN TRIM(QTSJNM) CONCAT ' / ' CONCAT TRIM(QTSJUS) || ' / ' CONCAT TRIM(QTSJNB) CONCAT ': "
    "' CONCAT SUBSTR(CHAR(HEX(QTSTHI)), 9, 8) ELSE TRIM(STRIP(CHAR(QTSNM), t, X'00')) END";
const char* const kGV_O =
    "CASE WHEN TRIM(STRIP(CHAR(QSGOCX), t, X'00'))  NOT IN ('', 'UNKNOWN', 'QSYS') THEN TRIM(STRIP(CHAR(QSGOCX), t, "
    "X'00')) CONCAT '/' ELSE '' END CONCAT case when TRIM(STRIP(CHAR(QSGONM), t, X'00')) NOT IN ('', 'UNKNOWN') THEN "
    "TRIM(STRIP(CHAR(QSGONM), t, X'00')) else '*' end";
const char* const kGV_P =
    "CASE WHEN TRIM(STRIP(CHAR(QPRPQL), t, X'00')) NOT IN ('', 'UNKNOWN', 'QSYS') THEN TRIM(STRIP(CHAR(QPRPQL), t, "
    "X'00')) CONCAT '/' ELSE '' END CONCAT CASE WHEN TRIM(STRIP(CHAR(QPRPGN), t, X'00')) NOT IN ('', 'UNKNOWN', "
    "'QDBOPEN', 'QDBCLOSE') THEN TRIM(STRIP(CHAR(QPRPGN), t, X'00')) ELSE CASE WHEN TRIM(STRIP(CHAR(QPRMNM), t, "
    "X'00')) NOT IN ('', 'UNKNOWN', 'QDBOPEN', 'QDBCLOSE') THEN TRIM(STRIP(CHAR(QPRMNM), t, X'00')) ELSE '*' END END";
const char* const kGV_R =
    "CASE WHEN TRIM(STRIP(CHAR(QPRPQL), t, X'00')) NOT IN ('', 'UNKNOWN', 'QSYS') THEN TRIM(STRIP(CHAR(QPRPQL), t, "
    "X'00')) CONCAT '/' ELSE '' END CONCAT CASE WHEN TRIM(STRIP(CHAR(QPRPGN), t, X'00')) NOT IN ('', 'UNKNOWN', "
    "'QDBOPEN', 'QDBCLOSE') THEN TRIM(STRIP(CHAR(QPRPGN), t, X'00')) CONCAT ' - ' CONCAT TRIM(QPRPNM) ELSE CASE WHEN "
    "TRIM(STRIP(CHAR(QPRMNM), t, X'00')) NOT IN ('', 'UNKNOWN', 'QDBOPEN', 'QDBCLOSE') THEN TRIM(STRIP(CHAR(QPRMNM), "
    "t, X'00')) CONCAT ' - ' CONCAT TRIM(QPRPNM) ELSE '*' END END";
const char* const kGV_G =
    "CASE WHEN QTSMI = 'Y' THEN REPEAT('?', <<GENJOBSTART>>-1) CONCAT TRIM(SUBSTR(QTSJNM, <<GENJOBSTART>>, "
    "<<GENJOBLEN>>)) CONCAT CASE WHEN LENGTH(TRIM(QTSJNM)) > <<GENJOBSTART>> THEN  '*' ELSE '' END ELSE REPEAT('?', "
    "<<GENJOBSTART>>-1) CONCAT TRIM(SUBSTR(QTSNM, <<GENJOBSTART>>, <<GENJOBLEN>>)) CONCAT CASE WHEN "
    "LENGTH(TRIM(QTSNM)) > <<GENJOBSTART>> THEN  '*' ELSE '' END END";
const char* const kGV_GO =
    "CASE WHEN TRIM(STRIP(CHAR(QSGONM), t, X'00')) NOT IN ('', 'UNKNOWN') THEN REPEAT('?', <<GENJOBSTART>>-1) CONCAT "
    "TRIM(SUBSTR(TRIM(STRIP(CHAR(QSGONM), t, X'00')), <<GENJOBSTART>>, <<GENJOBLEN>>)) CONCAT CASE WHEN "
    "LENGTH(TRIM(STRIP(CHAR(QSGONM), t, X'00'))) > <<GENJOBSTART>> THEN  '*' ELSE '' END  else '*' end";
const char* const kGV_F = "TRIM(LNAME) || ' / ' || TRIM(FNAME) || '(' || TRIM(MNAME) || ')'";
const char* const kGV_I = "CASE WHEN TRIM(NAMETYPE) = '' OR NAMETYPE IS NULL THEN '*' ELSE TRIM(NAMETYPE) END";
const char* const kGV_D = "QDDUNB";
const char* const kGV_H =
    "CASE WHEN TRIM(STRIP(CHAR(QHPNAM), t, X'00')) = '' THEN '*' ELSE TRIM(STRIP(CHAR(QHPNAM), t, X'00')) END";
const char* const kGV_E = "TRIM(QEVSSN)";
const char* const kGV_C = "'<<LIBNAME>>' CONCAT '/' CONCAT '<<MBRNAME>>'";
const Expression kGVSingles[] = {
    {0, "CHAR(HEX(QTIFTC))"},
    {1, "CHAR(HEX(QTSFTC))"},
    {2, "CASE WHEN QTSMI = 'N' THEN 'System tasks' ELSE QTSJUS END"},
    {5, "QTSPL"},
    {7, "CASE WHEN QTSMI = 'N' THEN 'System tasks' ELSE QTSSBS END"},
    {22, "CASE WHEN TRIM(OBJTYPE) = '' OR OBJTYPE IS NULL THEN '*' ELSE OBJTYPE END "},
    {24, "IOARN"},
    {25, "QDDASP"},
    {31, "CASE WHEN TRIM(STRIP(CHAR(FULLOBJSID), t, X'00')) = '' THEN '*' ELSE TRIM(STRIP(CHAR(FULLOBJSID), t, X'00')) "
         "END"},
    {32, "CASE WHEN TRIM(STRIP(CHAR(IFSPATH), t, X'00')) = '' THEN '*' ELSE TRIM(STRIP(CHAR(IFSPATH), t, X'00')) END"},
    {33, "CASE WHEN TRIM(SEGTYPE) = '' OR SEGTYPE IS NULL THEN '*' ELSE SEGTYPE END "},
    {34, "IOARNP"},
    {39, "TRIM(QLIB) CONCAT '/' CONCAT TRIM(QNAME)"},
    {41, "TRIM(DALIB) CONCAT '/' CONCAT TRIM(DANAME)"},
    {45, "CASE WHEN TRIM(OBJSEGDESC) = '' OR OBJSEGDESC IS NULL THEN '*' ELSE OBJSEGDESC END"},
    {74, "ACTGRP_TYPE"},
    {81, "DSSERIAL"},
    {84, "SUBSTR(DSSERIAL, 4, 2)"},
    {92, "CHAR(HEX(A.QOBJKEY))"},
    {93, "QTIPRN"},
    {104, "QHVLPRCIDX"},
};
const BlockType kGVBlocks[] = {
    {3, {kGV_G}},
    {8, {kGV_O}},
    {9, {kGV_R, kSep, kGV_F}},
    {10, {kGV_D}},
    {11, {kGV_P}},
    {12, {kGV_R}},
    {20, {kGV_GO}},
    {26, {kGV_T, kSep, kGV_O}},
    {27, {kGV_I}},
    {28, {kGV_T, kSep, kGV_I}},
    {29, {kGV_T, kSep, kGV_D}},
    {30, {kGV_T, kSep, kGV_I, kSep, kGV_D}},
    {37, {kGV_P, kSep, kGV_O}},
    {38, {kGV_F}},
    {40, {kGV_P, kSep, "TRIM(QLIB) CONCAT '/' CONCAT TRIM(QNAME)"}},
    {42, {kGV_P, kSep, " TRIM(DALIB) CONCAT '/' CONCAT TRIM(DANAME)"}},
    {53, {kGV_P, kSep, kGV_F}},
    {54, {kGV_T, kSep, kGV_P, kSep, kGV_F}},
    {75, {kGV_G, kSep, kGV_O}},
    {80, {kGV_D, kSep, "UNITRN"}},
    {82, {"SUBSTR(DSSERIAL, 4, 4)", kSep, kGV_D}},
    {83, {"SUBSTR(DSSERIAL, 4, 4)", kSep, kGV_D, kSep, "UNITRN"}},
    {87, {kGV_T, kSep, kGV_P}},
    {88, {kGV_T, kSep, kGV_P, kSep, kGV_O}},
    {89, {kGV_T, kSep, kGV_R}},
    {90, {kGV_T, kSep, kGV_R, kSep, kGV_O}},
    {91, {kGV_G, kSep, kGV_O}},
    {94, {kGV_G, kSep, kGV_F}},
    {95, {kGV_T, kSep, kGV_F}},
    {96, {kGV_H}},
    {97, {kGV_E}},
    {98, {kGV_H, kSep, kGV_E}},
    {99, {kGV_T, kSep, kGV_H}},
    {100, {kGV_G, kSep, kGV_H}},
    {102, {"ACTGRP_TYPE", kSep, "ACTGRP_STGMODEL"}},
    {105, {kGV_T, kSep, "QTIPRN"}},
    {106, {kGV_T, kSep, kGV_E}},
    {107,
     {"CASE WHEN CNTTYPE = 'L' THEN CNTNAME ELSE SUBSTR(CNTNAME, 1, POSSTR(SUBSTR(CNTNAME, LENGTH('/')+1), '/') + "
      "LENGTH('/')) END",
      kSep, "COMMAND"}},
    {119, {kGV_C, kSep, kGV_E}},
    {120, {kGV_C, kSep, kGV_G}},
    {150, {kGV_G, kSep, kGV_P}},
};
const Expression kTSValues[] = {
    {112, "BUCKET_NUMBER"},
    {113, "GLOBAL_BUCKET_NAME"},
    {114, "JOBNAME"},
    {116, "JOBNAME"},
    {115, "JOB_USER_NAME"},
    {117, "JOBNAME CONCAT '/' CONCAT JOB_USER_NAME CONCAT '/' CONCAT JOB_NUMBER CONCAT ' (' CONCAT BUCKET_NUMBER "
          "CONCAT ')'"},
};
const Expression kZRValues[] = {
    {200, "DATAID"},
    {201, "SEA_ADAPTER"},
};
const Expression kCMValues[] = {
    {130, "TRIM(APPNAME) CONCAT ' / ' CONCAT CASE WHEN LEFT(USERNAME, 1) = '' THEN SUBSTR(USERNAME, 2) ELSE "
          "TRIM(USERNAME) END"},
    {131, "TRIM(USERNAME)"},
    {132, "TRIM(APPNAME)"},
    {133, "TRIM(CHAR(PID))"},
};
const char* const kVKThreadName =
    "CASE WHEN MAX(TDEJOBNAME) IS NULL THEN 'Task count ' || CHAR(MAX(GAP.TASKCOUNT)) ELSE "
    "CASE WHEN LENGTH(TRIM(STRIP(CHAR(MAX(TDEJOBNAME)), t, X'00'))) = 26 THEN TRIM(SUBSTR(MAX(TDEJOBNAME), 1, 10)) "
    "|| ' / ' || TRIM(SUBSTR(MAX(TDEJOBNAME), 11, 10)) || ' / ' || TRIM(SUBSTR(MAX(TDEJOBNAME), 21, 6)) || ': ' || "
    "SUBSTR(MAX(CASE WHEN LENGTH(THREADID) = 8 THEN CHAR(HEX(THREADID)) ELSE THREADID END), 9, 8) ELSE CASE WHEN "
    "LENGTH(TRIM(STRIP(MAX(TDEJOBNAME), t, X'00'))) = 0 THEN 'Task count ' || "
    "CHAR(MAX(GAP.TASKCOUNT)) ELSE TRIM(strip(TRIM(substr(MAX(tdejobname), 1, 16)), t, X'00')) || ': ' || "
    "CHAR(MAX(GAP.TASKCOUNT)) END END END ";
const char* const kVKJobName =
    "CASE WHEN MAX(ITASKCOUNT) = 0 THEN MAX(TDEJOBNAME) "
    "WHEN MAX(ITASKCOUNT) IS NULL THEN 'Always idle work' "
    "WHEN MAX(TDEJOBNAME) IS NULL THEN 'Task count ' || CHAR(MAX(GAP.TASKCOUNT)) ELSE "
    "CASE WHEN LENGTH(TRIM(STRIP(CHAR(MAX(TDEJOBNAME)), t, X'00'))) = 26 THEN TRIM(SUBSTR(MAX(TDEJOBNAME), 1, 10)) "
    "|| ' / ' || TRIM(SUBSTR(MAX(TDEJOBNAME), 11, 10)) || ' / ' || TRIM(SUBSTR(MAX(TDEJOBNAME), 21, 6)) "
    "ELSE CASE WHEN LENGTH(TRIM(STRIP(MAX(TDEJOBNAME), t, X'00'))) = 0 THEN 'Task count ' || CHAR(MAX(GAP.TASKCOUNT)) "
    "ELSE TRIM(strip(TRIM(substr(MAX(tdejobname), 1, 16)), t, X'00')) || ': ' || CHAR(MAX(GAP.TASKCOUNT)) END END END";
const char* const kVKJobUserName =
    "CASE WHEN MAX(ITASKCOUNT) = 0 THEN 'No current user' "
    "WHEN MAX(ITASKCOUNT) IS NULL THEN 'Always idle work' "
    "WHEN MAX(TDEJOBNAME) IS NULL THEN 'Task count ' || CHAR(MAX(GAP.TASKCOUNT)) ELSE "
    "CASE WHEN LENGTH(TRIM(STRIP(CHAR(MAX(TDEJOBNAME)), t, X'00'))) = 26 THEN TRIM(SUBSTR(MAX(TDEJOBNAME), 1, 10)) "
    "|| ' / ' || TRIM(SUBSTR(MAX(TDEJOBNAME), 11, 10)) || ' / ' || TRIM(SUBSTR(MAX(TDEJOBNAME), 21, 6)) "
    "ELSE CASE WHEN LENGTH(TRIM(STRIP(MAX(TDEJOBNAME), t, X'00'))) = 0 THEN 'Task count ' || CHAR(MAX(GAP.TASKCOUNT)) "
    "ELSE TRIM(strip(TRIM(substr(MAX(tdejobname), 1, 16)), t, X'00')) || ': ' || CHAR(MAX(GAP.TASKCOUNT)) END END END "
    "CONCAT ' | ' CONCAT MAX(CURRUP)";
const char* const kVKThreadUserName =
    "CASE WHEN MAX(ITASKCOUNT) = 0 THEN 'No current user' "
    "WHEN MAX(ITASKCOUNT) IS NULL THEN 'Always idle work' "
    "WHEN MAX(ITASKCOUNT) IS NOT NULL AND MAX(CURRUP) IS NULL AND MAX(ITASKCOUNT) > 0 THEN 'No current user' ELSE "
    "CASE WHEN MAX(TDEJOBNAME) IS NULL THEN 'Task count ' || CHAR(MAX(GAP.TASKCOUNT)) ELSE "
    "CASE WHEN LENGTH(TRIM(STRIP(CHAR(MAX(TDEJOBNAME)), t, X'00'))) = 26 THEN TRIM(SUBSTR(MAX(TDEJOBNAME), 1, 10)) "
    "|| ' / ' || TRIM(SUBSTR(MAX(TDEJOBNAME), 11, 10)) || ' / ' || TRIM(SUBSTR(MAX(TDEJOBNAME), 21, 6)) || ': ' || "
    "SUBSTR(MAX(CASE WHEN LENGTH(THREADID) = 8 THEN CHAR(HEX(THREADID)) ELSE THREADID END), 9, 8) ELSE CASE WHEN "
    "LENGTH(TRIM(STRIP(MAX(TDEJOBNAME), t, X'00'))) = 0 THEN 'Task count ' || "
    "CHAR(MAX(GAP.TASKCOUNT)) ELSE TRIM(strip(TRIM(substr(MAX(tdejobname), 1, 16)), t, X'00')) || ': ' || "
    "CHAR(MAX(GAP.TASKCOUNT)) END END END CONCAT ' | ' CONCAT MAX(CURRUP) END";
const char* const kVKJobTypeName = "CASE WHEN MAX(JOBTYPE) = 'A' THEN 'Autostart' "
                                   "\t\tWHEN MAX(JOBTYPE) = 'B' THEN 'Batch' "
                                   "\t\tWHEN MAX(JOBTYPE) = 'I' THEN 'Interactive' "
                                   "\t\tWHEN MAX(JOBTYPE) = 'J' THEN 'Prestart' "
                                   "\t\tWHEN MAX(JOBTYPE) = 'M' THEN 'Subsystem monitor' "
                                   "\t\tWHEN MAX(JOBTYPE) = 'R' THEN 'Spooled reader' "
                                   "\t\tWHEN MAX(JOBTYPE) = 'S' THEN 'System' "
                                   "\t\tWHEN MAX(JOBTYPE) = 'W' THEN 'Spooled writer' "
                                   "\t\tWHEN MAX(JOBTYPE) = 'X' THEN 'SCPF' "
                                   "\t\tWHEN MAX(JOBTYPE) = 'D' THEN 'Immediate' "
                                   "\t\tWHEN MAX(JOBTYPE) = 'E' THEN 'Started with a procedure start request' "
                                   "\t\tWHEN MAX(JOBTYPE) = 'P' THEN 'Print driver' "
                                   "\t\tWHEN MAX(JOBTYPE) = 'T' THEN 'MRT' "
                                   "\t\tWHEN MAX(JOBTYPE) = 'U' THEN 'Alternate spool user' "
                                   "\t\tWHEN MAX(JOBTYPE) IS NULL THEN 'No job type' ELSE MAX(JOBTYPE) END";
const Expression kCSNames[] = {
    {0, "CASE WHEN QMI.JBTYPE = 'V' THEN QMI.JBNAME ELSE TRIM(QMI.JBNAME) || ' / ' || TRIM(QMI.JBUSER) || ' / ' || "
        "TRIM(QMI.JBNBR) || ': ' || TRIM(QMI.JBTHID) END"},
    {1, "CASE WHEN QMI.JBTYPE = 'V' THEN TRIM(CHAR(QMI.JBNAME)) ELSE TRIM(QMI.JBNAME) || ' / ' || TRIM(QMI.JBUSER) || "
        "' / ' || TRIM(QMI.JBNBR) END"},
    {3, "REPEAT('?', <<GENJOBSTART>>-1) CONCAT TRIM(SUBSTR(QMI.JBNAME, <<GENJOBSTART>>, <<GENJOBLEN>>)) CONCAT CASE "
        "WHEN LENGTH(TRIM(QMI.JBNAME)) > <<GENJOBSTART>> THEN  '*' ELSE '' END"},
    {18, "CASE WHEN QMI.JBTYPE = 'V' THEN 'System tasks' WHEN TRIM(JBCUSR) = '' OR JBCUSR IS NULL THEN 'No current "
         "user' ELSE TRIM(SUBSTR(QMI.JBNAME, <<GENJOBSTART>>, <<GENJOBLEN>>)) CONCAT CASE WHEN "
         "LENGTH(TRIM(QMI.JBNAME)) > <<GENJOBSTART>> THEN  '* - ' CONCAT JBCUSR ELSE '' END END"},
    {19, "CASE WHEN QMI.JBTYPE = 'V' THEN 'System tasks' WHEN TRIM(JBCUSR) = '' OR JBCUSR IS NULL THEN 'No current "
         "user' ELSE TRIM(QMI.JBNAME) || ' / ' || TRIM(QMI.JBUSER) || ' / ' || TRIM(QMI.JBNBR) || ': ' || "
         "TRIM(QMI.JBTHID) CONCAT ' - ' CONCAT JBCUSR END"},
};
const char* const kCSNameSeparator = " CONCAT ' | ' CONCAT ";
const char* const kCSHttpRequestType =
    "CASE WHEN HTRTYP = 'SR' THEN 'Internal server' WHEN HTRTYP = 'PX' THEN 'Proxy' WHEN HTRTYP = 'CG' THEN 'CGI' WHEN "
    "HTRTYP = 'WS' THEN 'Teskvar' WHEN HTRTYP = 'JV' THEN 'Java Servlet' WHEN HTRTYP = 'UM' THEN 'User Modules' WHEN "
    "HTRTYP = 'FS' THEN 'Static Fast Response CA' WHEN HTRTYP = 'FX' THEN 'Proxied by Fast Response CA' ELSE 'Other' "
    "END";
const Expression kGVNames[] = {
    {0, "CASE WHEN (QTSMI = 'Y') THEN TRIM(QTSJNM) || ' / ' || TRIM(QTSJUS) || ' / ' || TRIM(QTSJNB) || ': ' || "
        "SUBSTR(CHAR(HEX(QTSTHI)), 9, 8) ELSE QTSNM END "},
    {1, "CASE WHEN (QTSMI = 'Y') THEN TRIM(QTSJNM) || ' / ' || TRIM(QTSJUS) || ' / ' || TRIM(QTSJNB) ELSE 'System "
        "tasks' END"},
    {77, "QSLRRN"},
    {78, "CTTHREAD"},
    {79, "JTTHREAD CONCAT ', ' CONCAT QSLRRN"},
};
const WorkloadClause kWorkloadClauses[] = {
    {"JBGRUP = 'AUT' AND JBSVRT = ''", "'AutoStart'"},
    {"JBGRUP = 'CA4'", "'Ferrolink'"},
    {"JBSVRT LIKE '%DDM%'", "'DDM'"},
    {"JBSVRT = 'QKVD_NETSERVER' AND JBGRUP = 'BCH'", "'NETSERVER'"},
    {"JBSVRT LIKE 'QKVD_HTTP%'", "'HTTP'"},
    {"JBSVRT LIKE 'QKVD_LISVAN%'", "'Lisvan'"},
    {"JBSVRT LIKE 'QKVD_FTP%'", "'FTP'"},
    {"JBSVRT LIKE 'QKVD_HELP%'", "'HELP'"},
    {"JBSVRT = 'QKVD_COLLECTION_SERVICES'", "'Collection Services'"},
    {"JBSVRT LIKE 'QKVD_WSA%'", "'Teskvar Application Server'"},
    {"JBSVRT LIKE 'QKVD_DIRSRV%'", "'DIRSRV'"},
    {"JBSVRT LIKE 'QKVD_DIRECTOR%'", "'DIRECTOR'"},
    {"JBSVRT LIKE 'QKVD_JOBLOG%'", "'JOBLOG'"},
    {"JBSVRT LIKE 'QKVD_LPD%'", "'LPD'"},
    {"JBSVRT LIKE 'QKVD_MANAGED%'", "'MANAGED'"},
    {"JBSVRT LIKE 'QKVD_NFS%'", "'NFS'"},
    {"JBSVRT LIKE 'QKVD_NTP%'", "'NTP'"},
    {"JBSVRT = 'QKVD_SQL'", "'SQL'"},
    {"JBSVRT = 'QKVD_REMOTE_COMMAND'", "'REMOTE'"},
    {"JBSVRT LIKE 'QKVD_TELNET%'", "'TELNET'"},
    {"JBSVRT LIKE 'QKVD_VPN%'", "'VPN'"},
    {"JBSVRT LIKE 'QKVD_VRT%'", "'VRT'"},
    {"JBSVRT LIKE 'QKVD_WATCH%'", "'WATCH'"},
    {"JBSVRT LIKE 'QKVD_REXEC%'", "'REXEC'"},
    {"JBSVRT LIKE 'QKVD_DEBUG%'", "'Debug'"},
    {"JBSVRT LIKE 'QKVD_DNS%'", "'DNS'"},
    {"JBSVRT LIKE 'QKVD_DHCP%'", "'DHCP'"},
    {"JBSVRT LIKE 'QKVD_BOOTP%'", "'BootP'"},
    {"JBSVRT LIKE 'QKVD_ASFTOMCAT%'", "'AFSTomcat'"},
    {"JBSVRT LIKE 'QKVD_CCSERVER%'", "'CCServer'"},
    {"JBSVRT LIKE '%CENTRAL%'", "'Central'"},
    {"JBSVRT = 'QKVD_CIMOM'", "'CIM Object Manager'"},
    {"JBSVRT LIKE 'QKVD_CLUSTER%'", "'Cluster'"},
    {"JBSVRT = 'QKVD_CHT'", "'CHT'"},
    {"JBSVRT = 'QKVD_CONNECT_FM'", "'Connect Brevant'"},
    {"JBSVRT = 'QKVD_ZOLT'", "'ZOLT'"},
    {"JBSVRT = 'QKVD_DLFM'", "'DLFM'"},
    {"JBGRUP = 'BCH' OR QMI.JBTYPE = 'B'", "'Batch'"},
    {"QMI.JBTYPE = 'I'", "'Interactive'"},
    {"QMI.JBTYPE = 'M'", "'Subsystem monitor'"},
    {"QMI.JBTYPE = 'R'", "'Spool reader'"},
    {"QMI.JBTYPE = 'S'", "'System'"},
    {"QMI.JBTYPE = 'W'", "'Spool writer'"},
    {"QMI.JBTYPE = 'X'", "'SCPF job'"},
    {"QMI.JBTYPE = 'V'", "'System task'"},
};

const char* const kVKGenericJobWaitObject =
    "CASE WHEN ITASKCOUNT IS NULL THEN 'Always idle work' ELSE TRIM(SUBSTR(TDEJOBNAME, <<GENJOBSTART>>, "
    "<<GENJOBLEN>>)) CONCAT '*' END CONCAT ' | ' CONCAT WOOBJNAM";
const char* const kCSSummaryJobValue = "CHAR(HEX(QMI.JBPTDE))";
const char* const kCollection = "'<<LIBNAME>>' CONCAT '/' CONCAT '<<MBRNAME>>'";

template <size_t N> const char* FindGroupType(const Expression (&table)[N], int type)
{
    for (const Expression& entry : table)
    {
        if (entry.type == type)
            return entry.text;
    }
    return nullptr;
}

CString FindText(const Expression* begin, const Expression* end, int type)
{
    for (const Expression* entry = begin; entry != end; ++entry)
    {
        if (entry->type == type)
            return entry->text;
    }
    return CString();
}

template <size_t N> CString GroupText(const Expression (&table)[N], int type)
{
    return FindText(table, table + N, type);
}

CString TraceValue(int type)
{
    const CString single = GroupText(kGVSingles, type);
    if (!single.IsEmpty())
        return single;
    for (const BlockType& block : kGVBlocks)
    {
        if (block.type != type)
            continue;
        CString text;
        for (const char* part : block.parts)
        {
            if (part == kSep)
                text += g_strSqlConcatBar;
            else
                text += part;
        }
        return text;
    }
    return CString();
}

bool IsNumberItem(const CString& item)
{
    const QString t = item.Q();
    int start = t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')) ? 1 : 0;
    bool digits = false;
    bool dot = false;
    for (int i = start; i < t.size(); ++i)
    {
        if (t.at(i).isDigit())
            digits = true;
        else if (t.at(i) == QLatin1Char('.') && !dot)
            dot = true;
        else
            return false;
    }
    return digits;
}

// One SQL literal of a group value, whether or not it came quoted.
CString QuoteGroupValue(CString item)
{
    if (item.GetLength() >= 2 && item.Left(1) == "'" && item.Right(1) == "'")
    {
        item = item.Mid(1, item.GetLength() - 2);
        item.Replace("''", "'");
    }
    return SqlLiteral(item);
}

CString JoinQuoted(const std::vector<CString>& items)
{
    CString list;
    for (const CString& item : items)
    {
        if (!list.IsEmpty())
            list += ", ";
        list += QuoteGroupValue(item);
    }
    return list;
}
} // namespace

CString GetJoinType(int type)
{
    return type == 0 ? "LEFT OUTER" : "INNER";
}

CGroupTypes::CGroupTypes(const CString& componentCode) : m_strComponentCode(componentCode)
{
    for (size_t i = 0; i < std::size(kWorkloadClauses); ++i)
        m_strWorkloadType += CString(i == 0 ? "CASE WHEN " : "WHEN ") + kWorkloadClauses[i].condition + " THEN " +
                             kWorkloadClauses[i].result + " \r\n";
    m_strWorkloadType += "ELSE 'Other' END ";
}

int CGroupTypes::GetGenericJobLength() const
{
    return m_iGenericJobLength >= 0 ? m_iGenericJobLength : CVantrelPreferences::GetInt("GenericJobPrecision", 6);
}

int CGroupTypes::GetGenericJobStart() const
{
    if (m_iGenericJobStart >= 0)
        return m_iGenericJobStart;
    return std::atoi(CVantrelPreferences::GetString("GenJobStart", "1").Q().toLatin1().constData());
}

CString CGroupTypes::GetGroupTypeName(int type)
{
    return GroupText(kGroupNames, type);
}

CString CGroupTypes::GetGroupTypeDescription(int type) const
{
    if (type == 6)
        return m_strComponentCode == "CS" ? "Priority" : "LIC priority";
    const CString description = GroupText(kGroupDescriptions, type);
    return description.IsEmpty() ? GetGroupTypeName(type) : description;
}

int CGroupTypes::GetDefaultGroupType() const
{
    return m_strComponentCode == "CM" ? 130 : 0;
}

bool CGroupTypes::IsValidGroupType(int type) const
{
    if (m_strComponentCode == "CM")
        return type >= 130 && type <= 133;
    return type >= 0;
}

int CGroupTypes::ResolveGroupType(int type) const
{
    const int fallback = GetDefaultGroupType();
    if (!IsValidGroupType(type))
        return fallback;
    if (type == fallback || !GetValueExpression(type, CString()).IsEmpty() ||
        GetValueExpression(fallback, CString()).IsEmpty())
        return type;
    return fallback;
}

bool CGroupTypes::IsTextGroupType(int type) const
{
    if (m_strComponentCode == "ZR")
        return true;
    if (m_strComponentCode == "CS")
        return type != 5;
    return type == 2 || type == 3 || type == 4 || type == 7 || type == 48;
}

CString CGroupTypes::GetValueExpression(int type, const CString& tableText) const
{
    if (type == 118)
        return kCollection;
    const CString& c = m_strComponentCode;
    if (c == "CS")
    {
        if (type == 73)
            return m_strWorkloadType;
        if (type == 1 && tableText.Find("QAZKMCSISUMJ_") >= 0)
            return kCSSummaryJobValue;
        return GroupText(kCSValues, type);
    }
    if (c == "VK")
        return type == 86 ? CString(kVKGenericJobWaitObject) : GroupText(kVKValues, type);
    if (c == "GV")
        return TraceValue(type);
    if (c == "SQ")
        return GroupText(kSQValues, type);
    if (c == "TS")
        return GroupText(kTSValues, type);
    if (c == "ZR")
        return GroupText(kZRValues, type);
    if (c == "CM")
        return GroupText(kCMValues, type);
    return CString();
}

CString CGroupTypes::GetNameExpression(int type) const
{
    const CString& c = m_strComponentCode;
    if (c == "CM")
    {
        if (type >= 130 && type <= 132)
            return GetValueExpression(type, CString());
        return type == 133 ? CString("TRIM(APPNAME) CONCAT ': ' CONCAT TRIM(CHAR(PID))") : CString();
    }
    if (c == "SQ")
    {
        if (type == 0 || type == 1)
            return "ACTIVEJOB";
        if (type == 3)
            return "OBJVALUE";
        if (type == 4)
            return "JBCUSR";
        return GetValueExpression(type, CString());
    }
    if (c == "VK")
    {
        switch (type)
        {
        case 0:
        case 17:
        case 67:
            return kVKThreadName;
        case 1:
        case 47:
        case 55:
            return kVKJobName;
        case 49:
            return kVKJobUserName;
        case 19:
            return kVKThreadUserName;
        case 15:
            return kVKJobTypeName;
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 16:
        case 18:
        case 46:
        case 48:
        case 85:
        case 86:
            return GetValueExpression(type, CString());
        default:
            return "''";
        }
    }
    if (c == "GV")
    {
        const CString name = GroupText(kGVNames, type);
        return name.IsEmpty() ? GetValueExpression(type, CString()) : name;
    }
    if (c == "CS")
    {
        if (type == 121)
            return GroupText(kCSNames, 1) + kCSNameSeparator + kCSHttpRequestType;
        const CString name = GroupText(kCSNames, type);
        return name.IsEmpty() ? GetValueExpression(type, CString()) : name;
    }
    return GetValueExpression(type, CString());
}

CString CGroupTypes::GetGroupByField(int type) const
{
    return m_strComponentCode == "VK" ? GetValueExpression(type, CString()) : CString("OBJVALUE");
}

CString CGroupTypes::GetHavingClause(int type) const
{
    if (m_strComponentCode == "VK")
    {
        switch (type)
        {
        case 17:
            return "MAX(GAP.TASKCOUNT) = MIN(GAP.TASKCOUNT) AND MAX(CLIENT) IS NOT NULL";
        case 47:
            return "MAX(ICLIENT) IS NOT NULL";
        case 55:
            return "MAX(IWORKER) IS NOT NULL";
        case 67:
            return "MAX(GAP.TASKCOUNT) = MIN(GAP.TASKCOUNT) AND MAX(WORKER) IS NOT NULL";
        default:
            break;
        }
    }
    return "1=1";
}

bool CGroupTypes::IsNumericSelection(int type) const
{
    if (m_strComponentCode == "VK")
        return type == 0 || type == 1 || type == 5 || type == 6;
    return type == 5;
}

CString CGroupTypes::GetSelectionClause(int type, const CString& values, const CString& sql) const
{
    if (values.IsEmpty())
        return "1=1";
    const std::vector<CString> items = SplitDelimitedString(values, ',');
    CString list;
    if (IsNumericSelection(type))
    {
        // Numbers go in as they are; anything else would be SQL of its own.
        for (const CString& item : items)
        {
            if (!IsNumberItem(item))
            {
                VANTREL_LOG("Group value " + item + " of type " + CString::Formatted("%d", type) +
                                " is not a number and is left out",
                            LOG_WARN, "CGroupTypes::GetSelectionClause");
                continue;
            }
            list += (list.IsEmpty() ? CString() : CString(",")) + item;
        }
        if (list.IsEmpty())
            return "1=0";
    }
    else
    {
        if (items.empty())
            return "1=0";
        list = JoinQuoted(items);
    }
    CString column;
    if (m_strComponentCode == "VK" && (type == 17 || type == 67))
        column = sql.Find("VKCLT_") < 0 ? CString("GAP.TASKCOUNT") : CString(type == 17 ? "CLIENT" : "WORKER");
    else
        column = GetValueExpression(type, m_strComponentCode == "VK" ? CString() : sql);
    if (column.IsEmpty() || column == "1=1")
        return "1=1";
    if (list == "''")
        return column + " IS NULL";
    return column + " IN (" + list + ")";
}

CString CGroupTypes::GetWaitSelectionClause(int type, const CString& values) const
{
    if (values.IsEmpty())
        return "1=1";
    if (m_strComponentCode != "CS")
        return CString();
    const std::vector<CString> items = SplitDelimitedString(values, ',');
    if (items.empty())
        return "1=0";
    const CString list = JoinQuoted(items);
    // Thread values, and the parents' task ids that the job values are.
    if (type == 0 || type == 1)
        return "CHAR(HEX(VKTDE)) IN (" + list + ")";
    if (type == 3)
    {
        int length = GetGenericJobLength();
        const int start = GetGenericJobStart();
        if (start == 1)
        {
            if (items.size() == 1)
                length = QuoteGroupValue(items.front()).GetLength() - 3;
            else
            {
                length = 0;
                for (const CString& item : items)
                    length = std::max(length, QuoteGroupValue(item).GetLength() - 3);
                length = std::max(length, 2);
            }
        }
        return "TRIM(SUBSTR(OBJNAME, " + CString::Formatted("%d", start) + ", " + CString::Formatted("%d", length) +
               ")) || '*'  IN (" + list + ")";
    }
    return CString();
}
