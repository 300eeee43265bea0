#include "DiskGroupTypes.h"

#include "Quoting.h"
#include "TextHelpers.h"

#include <vector>

namespace
{
bool IsDiskNumber(const CString& text)
{
    const QString t = text.Q();
    const int start = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    bool digits = false;
    for (int i = start; i < t.size(); ++i)
    {
        if (!t.at(i).isDigit())
            return false;
        digits = true;
    }
    return digits;
}

struct DiskExpression
{
    int type;
    const char* text;
};

const DiskExpression kCSDisk[] = {
    {0, "A.DSARM CONCAT A.DMFLAG"},
    {1, "A.DSARM CONCAT A.DMFLAG CONCAT '-' CONCAT A.DSDRN"},
    {2, "A.DSIOARN"},
    {3, "IOPRN"},
    {4, "A.DSASP"},
    {5, "A.DSTYPE"},
    {10, "SERIAL CONCAT '-' CONCAT RANKID"},
    {13, "SERIAL CONCAT '-' CONCAT INTERFACE_ID "},
    {14, "DORSER"},
    {15, "SUBSTR(A.DSSRLN, 4, 4) CONCAT '-' CONCAT A.DSARM CONCAT A.DMFLAG"},
    {16, "SUBSTR(A.DSSRLN, 4, 4) CONCAT '-' CONCAT A.DSARM CONCAT A.DMFLAG CONCAT '-' CONCAT A.DSDRN"},
    {17, "SUBSTR(A.DSSRLN, 4, 2)"},
    {18, "A.DSASP CONCAT ': ' CONCAT SEGPOOLN"},
    {19, "SUBSTR(A.DSSRLN, 4, 4) CONCAT '-' CONCAT A.DSARM CONCAT A.DMFLAG CONCAT ': ' CONCAT SEGPOOLN"},
    {20, "SUBSTR(A.DSSRLN, 4, 2) CONCAT ': ' CONCAT SEGPOOLN"},
    {21, "SERIAL"},
    {22, "SEGPOOLN"},
    {23, "SEGPOOLN CONCAT '-' CONCAT PAIRID"},
    {24, "ARRAYTYPE"},
    {25, "DEVICE_CLASS"},
    {26, "SUBSTR(A.DSSRLN, 9, 4) CONCAT '-' CONCAT A.DSARM CONCAT A.DMFLAG"},
    {27, "SUBSTR(A.DSSRLN, 9, 4) CONCAT '-' CONCAT A.DSARM CONCAT A.DMFLAG CONCAT '-' CONCAT A.DSDRN"},
    {28, "TRIM(A.DSIOARN) CONCAT '-' CONCAT SUBSTR(LOCCOD, INSTR(LOCCOD, '-L', -1) - 20, 2)"},
    {29, "TRIM(A.DSIOARN) CONCAT '-' CONCAT SUBSTR(LOCCOD, INSTR(LOCCOD, '-L', -1) - 20, 2) CONCAT '-' CONCAT "
         "SUBSTR(LOCCOD, INSTR(LOCCOD, '-L', -1) - 16, 16)"},
    {30, "A.DSSRLN"},
    {32, "LNKTYPE"},
    {33, "INTERFACE_ID"},
    {34, "RANKID"},
};
const DiskExpression kQXDisk[] = {
    {0, "STUNITNUM"},
    {1, "DEVRNAME"},
    {2, "HDWR.DORPAR"},
    {3, "HDWR2.DORPAR"},
    {4, "STASPNUM"},
    {5, "HDWR.DORTYP"},
    {14, "HDWR.DORSER"},
    {15, "SUBSTR(HDWR.DORSER, 4, 4) CONCAT '-' CONCAT STUNITNUM"},
    {16, "SUBSTR(HDWR.DORSER, 4, 4) CONCAT '-' CONCAT STUNITNUM CONCAT '-' CONCAT DEVRNAME"},
    {17, "SUBSTR(HDWR.DORSER, 4, 2)"},
    {35, "case when STRIP(ORCONTEXT, t, X'00') <> '' AND ORCONTEXT IS NOT NULL THEN TRIM(STRIP(ORCONTEXT, t, X'00')) "
         "CONCAT '/' END CONCAT CASE WHEN OROBJNAME <> '' THEN OROBJNAME END"},
    {36, "case when STRIP(PRMPGMLIB, t, X'00') <> '' AND PRMPGMLIB IS NOT NULL THEN TRIM(STRIP(PRMPGMLIB, t, X'00')) "
         "CONCAT '/' END CONCAT PRMPGMNAME"},
    {37, "case when STRIP(PRMPGMLIB, t, X'00') <> '' AND PRMPGMLIB IS NOT NULL THEN TRIM(STRIP(PRMPGMLIB, t, X'00')) "
         "CONCAT '/' END CONCAT TRIM(PRMPGMNAME) CONCAT CASE WHEN TRIM(PRNAME) <> '' AND PRNAME IS NOT NULL THEN ' - ' "
         "CONCAT TRIM(PRNAME) END"},
    {38, "TCTASKCNT"},
    {39,
     "case when STRIP(ORIFSPATH, t, X'00') <> '' AND ORIFSPATH IS NOT NULL THEN TRIM(STRIP(ORIFSPATH, t, X'00')) END"},
    {40,
     "case when STRIP(ORCONTEXT, t, X'00') <> '' AND ORCONTEXT IS NOT NULL THEN TRIM(STRIP(ORCONTEXT, t, X'00')) END "},
    {41, "TRCURRUSER"},
    {47, "TRIM(SUBSTR(LEFT(TRTDENAME, 10), <<GENJOBSTART>>, <<GENJOBLEN>>)) CONCAT CASE WHEN "
         "LENGTH(TRIM(LEFT(TRTDENAME, 10))) > <<GENJOBSTART>> THEN  '*' ELSE '' END"},
    {53, "CASE WHEN TRIM(STRIP(CHAR(OROBJNAME), t, X'00')) NOT IN ('') THEN REPEAT('?', <<GENJOBSTART>>-1) CONCAT "
         "TRIM(SUBSTR(TRIM(STRIP(CHAR(OROBJNAME), t, X'00')), <<GENJOBSTART>>, <<GENJOBLEN>>)) CONCAT CASE WHEN "
         "LENGTH(TRIM(STRIP(CHAR(OROBJNAME), t, X'00'))) > <<GENJOBSTART>> THEN  '*' ELSE '' END  else 'No generic "
         "object' end"},
    {54, "CASE WHEN CHAR(HEX(OROBJTYPE)) = '00' OR CHAR(HEX(OROBJSTYPE)) = '00' THEN 'No object type' ELSE "
         "CHAR(HEX(OROBJTYPE)) CONCAT CHAR(HEX(OROBJSTYPE)) END"},
    {55, "case when CHAR(HEX(ORSEGTYPE)) = '0000' THen 'No segment type' ELSE CHAR(HEX(ORSEGTYPE)) END"},
};
const DiskExpression kZRDisk[] = {
    {0, "DSARM"},
    {1, "DSPATH"},
    {4, "DSASP"},
    {5, "DSTYPE"},
    {6, "DISKNAME"},
    {7, "TRIM(DISK.PELLORNAME) CONCAT ' / ' CONCAT TRIM(FCDEV)"},
    {8, "TRIM(DISK.PELLORNAME) CONCAT ' / ' CONCAT TRIM(FCDEV) CONCAT ' / ' CONCAT TRIM(VFCDEV)"},
    {9, "TRIM(DISK.PELLORNAME) CONCAT ' / ' CONCAT TRIM(HOSTNAME)"},
};
const DiskExpression kDiskNames[] = {
    {0, "Disk unit"},
    {1, "Disk path"},
    {2, "IO adapter"},
    {3, "IO processor"},
    {4, "ASP"},
    {5, "Disk type"},
    {6, "Disk name"},
    {7, "Pellor || FC"},
    {8, "Pellor || FC || VFC"},
    {9, "Pellor || LPAR"},
    {10, "Serial - rank ID"},
    {13, "Serial - interface ID"},
    {14, "Disk serial number"},
    {15, "LUN ID-unit"},
    {16, "LUN ID-unit-path"},
    {17, "LSS ID"},
    {18, "ASP: extent pool"},
    {19, "LUN ID, disk unit: extent pool"},
    {20, "LSS ID: extent pool"},
    {21, "Serial"},
    {22, "Extent pool"},
    {23, "Extent pool - adapter pair ID"},
    {24, "Array type"},
    {25, "Device class"},
    {26, "VDISK UID-unit"},
    {27, "VDISK UID-unit-path"},
    {28, "LUN IOA-port"},
    {29, "LUN IOA-port-WWPN"},
    {30, "Disk serial number"},
    {32, "Link type"},
    {33, "Interface ID"},
    {34, "Rank ID"},
    {35, "Object"},
    {36, "Program"},
    {37, "Program - procedure"},
    {38, "Thread"},
    {39, "IFS path"},
    {40, "Object context"},
    {41, "Current user"},
    {42, "Thread || Object"},
    {43, "Thread || Program"},
    {44, "Thread || Unit"},
    {45, "Thread || Unit || Object"},
    {46, "Thread || Unit || Object || Program"},
    {47, "Generic job"},
    {48, "Generic job || Object"},
    {49, "Generic job || Program"},
    {50, "Generic job || Unit"},
    {51, "Generic job || Unit || Object"},
    {52, "Generic job || Unit || Object || Program"},
    {53, "Generic object"},
    {54, "Object type"},
    {55, "Segment type"},
};

const char* const kQXThread =
    "CASE WHEN TRTDETYPE <> 'T' THEN TRIM(LEFT(TRTDENAME, 10)) CONCAT ' / ' CONCAT "
    "TRIM(SUBSTR(TRTDENAME, 11, 10)) CONCAT ' / ' CONCAT RIGHT(TRIM(TRTDENAME), 6) CONCAT ': ' "
    "CONCAT RIGHT(CHAR(HEX(TRTHREADID)), 8) ELSE TRIM(TRTDENAME) END";
const char* const kQXSep = " CONCAT ' || ' CONCAT ";
const char* const kQXUnit = "STUNITNUM";
const char* const kQXObjectTrimmed =
    "case when STRIP(ORCONTEXT, t, X'00') <> '' AND ORCONTEXT IS NOT NULL THEN TRIM(STRIP(ORCONTEXT, t, X'00')) "
    "CONCAT '/' END CONCAT CASE WHEN OROBJNAME <> '' THEN TRIM(OROBJNAME) END";
const char* const kQXProgramProcedure =
    "case when STRIP(PRMPGMLIB, t, X'00') <> '' AND PRMPGMLIB IS NOT NULL THEN TRIM(STRIP(PRMPGMLIB, t, X'00')) "
    "CONCAT '/' END CONCAT TRIM(PRMPGMNAME) CONCAT CASE WHEN TRIM(PRNAME) <> '' AND PRNAME IS NOT NULL THEN ' || ' "
    "CONCAT TRIM(PRNAME) END";
const char* const kCSDeviceClassName =
    "CASE WHEN DEVICE_CLASS = '0' THEN 'Enterprise' WHEN DEVICE_CLASS = '1' THEN 'Near-line ATA' WHEN DEVICE_CLASS = "
    "'2' THEN 'SATA' WHEN DEVICE_CLASS = '3' THEN 'SSD' ELSE CHAR(DEVICE_CLASS) END";
const char* const kCSLinkTypeName = "CASE WHEN LNKTYPE = 1 THEN 'ESCON' "
                                    "WHEN LNKTYPE = 2 Then 'Fibre Channel 1 GB/s' "
                                    "WHEN LNKTYPE = 3 Then 'Fibre Channel 2 GB/s' "
                                    "WHEN LNKTYPE = 4 Then 'Fibre Channel 4 GB/s' "
                                    "WHEN LNKTYPE = 5 Then 'Fibre Channel 8 GB/s' "
                                    "WHEN LNKTYPE = 6 Then 'Fibre Channel 16 GB/s' "
                                    "WHEN LNKTYPE = 7 Then 'Fibre Channel 32 GB/s' "
                                    "WHEN LNKTYPE = 16 Then 'Fibre Channel over ethernet 10 GB/s' "
                                    "WHEN LNKTYPE = 17 Then 'Fibre Channel over ethernet 40 GB/s' "
                                    "END ";

template <size_t N> CString DiskText(const DiskExpression (&table)[N], int type)
{
    for (const DiskExpression& entry : table)
    {
        if (entry.type == type)
            return entry.text;
    }
    return CString();
}

// The composite disk-watch groupings of threads, units, objects, programs and generic jobs.
CString DiskWatchValue(int type)
{
    const CString th = kQXThread;
    const CString sep = kQXSep;
    const CString u = kQXUnit;
    const CString ob = DiskText(kQXDisk, 35);
    const CString pg = DiskText(kQXDisk, 37);
    const CString gj = DiskText(kQXDisk, 47);
    switch (type)
    {
    case 42:
        return th + sep + ob;
    case 43:
        return th + sep + pg;
    case 44:
        return th + sep + u;
    case 45:
        return th + sep + u + sep + ob;
    case 46:
        return th + sep + u + sep + ob + sep + kQXProgramProcedure;
    case 48:
        return gj + sep + ob;
    case 49:
        return gj + sep + pg;
    case 50:
        return gj + sep + u;
    case 51:
        return gj + sep + u + sep + kQXObjectTrimmed;
    case 52:
        return gj + sep + u + sep + kQXObjectTrimmed + sep + pg;
    default:
        return DiskText(kQXDisk, type);
    }
}
} // namespace

CString GetDiskGroupTypeName(unsigned type)
{
    return type > 55 ? CString() : DiskText(kDiskNames, static_cast<int>(type));
}

CString GetDiskValueExpression(const CString& componentCode, unsigned type)
{
    const int t = type > 1000 ? -1 : static_cast<int>(type);
    if (componentCode == "CS")
        return DiskText(kCSDisk, t);
    if (componentCode == "QX")
        return DiskWatchValue(t);
    if (componentCode == "ZR")
        return DiskText(kZRDisk, t);
    return CString();
}

CString GetDiskNameExpression(const CString& componentCode, unsigned type)
{
    if (componentCode == "CS" && type == 25)
        return kCSDeviceClassName;
    if (componentCode == "CS" && type == 32)
        return kCSLinkTypeName;
    if (componentCode == "QX" && type == 38)
        return kQXThread;
    return GetDiskValueExpression(componentCode, type);
}

CString GetDiskGroupByField()
{
    return "OBJVALUE";
}

CString GetDiskHavingClause()
{
    return "1=1";
}

CString GetDiskSelectionClause(const CString& componentCode, unsigned type, const CString& values)
{
    if (values.IsEmpty())
        return "1=1";
    const CString column = GetDiskValueExpression(componentCode, type);
    if (column.IsEmpty())
        return "1=1";
    // A single value is one literal; in a list numbers stay as they are and every other
    // value becomes one literal, whether or not it came quoted.
    const std::vector<CString> items = SplitDelimitedString(values, ',');
    CString list;
    for (CString item : items)
    {
        const bool number = items.size() > 1 && IsDiskNumber(item);
        if (!number && item.GetLength() >= 2 && item.Left(1) == "'" && item.Right(1) == "'")
        {
            item = item.Mid(1, item.GetLength() - 2);
            item.Replace("''", "'");
        }
        list += (list.IsEmpty() ? CString() : CString(",")) + (number ? item : SqlLiteral(item));
    }
    if (list.IsEmpty())
        return "1=0";
    return column + " IN (" + list + ")";
}
