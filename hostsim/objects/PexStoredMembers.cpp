#include "PexStoredMembers.h"

#include "DemoData.h"
#include "HostMembers.h"
#include "HostSql.h"

#include <sqlite3.h>

namespace
{
std::string HexLiteral(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex = "X'";
    for (const char c : bytes)
    {
        const auto byte = static_cast<unsigned char>(c);
        hex += digits[byte >> 4];
        hex += digits[byte & 0x0F];
    }
    return hex + "'";
}
} // namespace

namespace PexStoredMembers
{
bool AddDefinition(sqlite3* db, const std::string& name, const std::string& text,
                   const std::vector<std::string>& records, std::string& error)
{
    std::string reference;
    if (!DemoData::AddCollectionMember(db, "QUSRSYS", "QAPEXDFN", name, text, reference, error))
        return false;
    for (const std::string& record : records)
        if (!HostSqlExec(db, ("INSERT INTO " + reference + "(SRCDTA) VALUES(" + HexLiteral(record) + ")").c_str(), error))
            return false;
    return true;
}

bool AddFilter(sqlite3* db, const std::string& name, const std::string& text, const std::vector<FilterRow>& rows,
               std::string& error)
{
    static const char* const columns[] = {"QFTFTRTYP", "QFTCMF", "QFTPLB", "QFTPPG", "QFTPMO", "QFTCF1",
                                          "QFTPTY",    "QFTTRGTYP", "QFTJVP", "QFTJVC", "QFTIAF", "QFTICT",
                                          "QFTILI",    "QFTIRI", "QFTILP", "QFTIRP"};
    std::string reference;
    if (!DemoData::AddCollectionMember(db, "QUSRSYS", "QAPEXFTR", name, text, reference, error))
        return false;
    std::vector<FilterRow> all = {{{"QFTFTRTYP", "BAS"}}};
    all.insert(all.end(), rows.begin(), rows.end());
    std::string names;
    std::string markers;
    for (const char* column : columns)
    {
        names += std::string(names.empty() ? "" : ", ") + column;
        markers += markers.empty() ? "?" : ", ?";
    }
    for (const FilterRow& row : all)
    {
        const std::string statement = "INSERT INTO " + reference + "(" + names + ") VALUES(" + markers + ")";
        HostSql insert(db, statement.c_str());
        int index = 1;
        for (const char* column : columns)
        {
            const auto found = row.find(column);
            insert.Bind(index++, found == row.end() ? std::string() : found->second);
        }
        if (!insert.Run())
        {
            error = "Filter " + name + " not written";
            return false;
        }
    }
    return true;
}
} // namespace PexStoredMembers
