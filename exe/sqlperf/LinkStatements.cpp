#include "LinkStatements.h"

#include "Quoting.h"

namespace
{
const char kLinkLineEnd[] = "\r\n";

CString HashLists(const CString& library, const CString& collection, const CString& snapshotFrom,
                  const CString& hashColumn, bool withUse)
{
    return CString("With VK_QRO_LIST as ( ") + kLinkLineEnd + "SELECT " + kLinkLineEnd +
           (withUse ? "TRIM(L '0' FROM char(hex(TRESERVE13))) AS QRO, SUM(DELTACPU) AS DELTACPU, SUM(ASYDBRD) AS "
                      "ASYDBRD  "
                    : "TRIM(L '0' FROM char(hex(TRESERVE13))) AS QRO ") +
           kLinkLineEnd + "FROM QTEMP/QAPYVKTDE_" + library + "_" + collection +
           " where treserve13<>0 group by treserve13 " + kLinkLineEnd + "having count(*) > 0)  ," + kLinkLineEnd +
           "SNAP_QRO_LiST AS (" + kLinkLineEnd + "select DISTINCT TRIM(L ' ' FROM " + hashColumn +
           (withUse ? ") AS QRO from " : ")  AS QRO from ") + snapshotFrom + ")" + kLinkLineEnd + "--ENDWITH" + kLinkLineEnd;
}
} // namespace

namespace LinkStatements
{
CString OverlappingCollections(const CString& system, const CString& start, const CString& end)
{
    CString sql = "SELECT LIBNAME, COLNAME, COLDESC, SYSOSVRM, STARTTOD, ENDTOD  FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE "
                  "= 'VK' AND SYSNAME = " +
                  SqlLiteral(system) + " AND (" + "(STARTTOD >= " + SqlLiteral(start) + " AND ENDTOD <= " +
                  SqlLiteral(end) + ") OR " + "(" + SqlLiteral(start) + " BETWEEN STARTTOD AND ENDTOD) OR " + "(" +
                  SqlLiteral(end) + " BETWEEN STARTTOD AND ENDTOD)) ";
    return sql.MakeUpper();
}

CString ThreadFileAlias(const CString& library, const CString& collection)
{
    return "CREATE OR REPLACE ALIAS QTEMP/QAPYVKTDE_" + library + "_" + collection + " FOR " + library +
           "/QAPYVKTDE(" + collection + ")";
}

CString CommonHashes(const CString& library, const CString& collection, const CString& snapshotTable,
                     const CString& hashColumn)
{
    return HashLists(library, collection, snapshotTable, hashColumn, false) +
           "SELECT A.QRO FROM SNAP_QRO_LIST A INNER JOIN VK_QRO_LIST B ON A.QRO = B.QRO" + kLinkLineEnd + "ORDER BY 1 ASC";
}

CString CommonHashesWithUse(const CString& library, const CString& collection, const CString& snapshotLibrary,
                            const CString& snapshotTable, const CString& hashColumn)
{
    return HashLists(library, collection, snapshotLibrary + " / " + snapshotTable, hashColumn, true) +
           "SELECT A.QRO, DELTACPU, ASYDBRD FROM SNAP_QRO_LIST A INNER JOIN VK_QRO_LIST B ON A.QRO = B.QRO" +
           kLinkLineEnd + "ORDER BY DELTACPU DESC";
}

std::vector<CString> Link(const CString& snapshotTable, const CString& snapshotName, const CString& library,
                          const CString& collection, const CString& hashes)
{
    const CString table = library + "/QAZKMVKPC_" + collection;
    return {"COMMENT ON TABLE " + snapshotTable + " IS " + SqlLiteral("VK: " + library + "/" + collection),
            "DROP TABLE " + table,
            "CREATE TABLE " + table +
                " (TBL CHAR(30) CCSID 65535, SNAPSHOT CHAR(30) CCSID 65535, QROHASH VARCHAR(2500) CCSID 65535)",
            "INSERT INTO " + table + " VALUES(" + SqlLiteral(snapshotTable) + ", " + SqlLiteral(snapshotName) + ", " +
                SqlLiteral(hashes) + ") "};
}
} // namespace LinkStatements
