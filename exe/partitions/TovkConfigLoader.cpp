#include "TovkConfigLoader.h"

#include "ODBCDataManager.h"
#include "PartitionTexts.h"
#include "RemoteCommand.h"
#include "TovkConfig.h"
#include "VantrelQueryDefinition.h"

#include <QtCore/QFileInfo>

#include <algorithm>

namespace
{
CString Unquoted(CString text)
{
    text.Trim();
    if (text.GetLength() >= 2 && text.Left(1) == "\"" && text.Right(1) == "\"")
        text = text.Mid(1, text.GetLength() - 2);
    return text;
}

// The file name the capture gave a command's output.
CString OutputName(const CString& command)
{
    CString name = command;
    for (const char ch : {'"', '|', '/', '*', '?', '<', '>'})
        name.Replace(ch, '_');
    return name + ".txt";
}

// Each managed system's commands and the table their rows go to.
struct SystemFile
{
    const char* before;
    const char* after;
    const char* table; // null: joined into the LPARs
};
const SystemFile kSystemFiles[] = {
    {"lshwres -r mem -m ", " --level sys", "TOVKCFGMSYS_"},
    {"lshwres -r proc -m ", " --level sys", "TOVKCFGMSYS_"},
    {"lslic -t syspower -m ", "", "TOVKCFGGEN_"},
    {"lshwres -r mempool -m ", "", "TOVKCFGGEN_"},
    {"lshwres -r mem -m ", " --level lpar", nullptr},
    {"lshwres -r proc -m ", " --level lpar", nullptr},
    {"lssyscfg -r lpar -m ", "", "TOVKCFGLPARS_"},
    {"lshwres -r procpool -m ", "", "TOVKCFGPPOOLS_"},
    {"lshwres -r io --rsubtype slot -m ", "", "TOVKCFGSLOTS_"},
    {"lshwres -r virtualio --rsubtype vswitch -m ", "", "TOVKCFGVSWITCH_"},
    {"lshwres -r virtualio --rsubtype scsi -m ", "", "TOVKCFGVSCSI_"},
    {"lshwres -r virtualio --rsubtype fc -m ", " --level lpar", "TOVKCFGVFC_"},
    {"lshwres -r virtualio --rsubtype eth -m ", " --level lpar", "TOVKCFGETH_"},
};
} // namespace

bool CTovkConfigLoader::ParseImportCommand(const CString& command, CString& folder, CString& collection)
{
    if (command.Left(7) != "import ")
        return false;
    const CString rest = command.Mid(7);
    const int comma = rest.ReverseFind(',');
    if (comma <= 0)
        return false;
    folder = rest.Left(comma).Trim();
    collection = rest.Mid(comma + 1).Trim();
    return !folder.IsEmpty() && !collection.IsEmpty();
}

CTovkConfigLoader::Record CTovkConfigLoader::ParseLine(const CString& line)
{
    Record record;
    std::vector<CString> pairs;
    CString current;
    bool quoted = false;
    for (int i = 0; i < line.GetLength(); ++i)
    {
        const QChar ch = line[i];
        if (ch == '"')
            quoted = !quoted;
        if (ch == ',' && !quoted)
        {
            pairs.push_back(current);
            current.Empty();
            continue;
        }
        current += ch;
    }
    pairs.push_back(current);
    for (const CString& pair : pairs)
    {
        const CString text = Unquoted(pair);
        const int equals = text.Find('=');
        if (equals <= 0)
            continue;
        CString name = text.Left(equals).Trim();
        name.MakeUpper();
        record[name] = Unquoted(text.Mid(equals + 1));
    }
    return record;
}

std::vector<CTovkConfigLoader::Record> CTovkConfigLoader::ParseLines(const CString& text)
{
    CString lines = text;
    lines.Replace("\r", "");
    std::vector<CString> split;
    SplitDelimitedString(lines, &split, false, "\n", false, true);
    std::vector<Record> records;
    for (const CString& line : split)
        if (Record record = ParseLine(line); !record.empty())
            records.push_back(std::move(record));
    return records;
}

CTovkConfigLoader::CTovkConfigLoader(const CString& folder, const CString& console, const TovkCaptureParms& parms)
    : m_strFolder(folder), m_strConsole(console), m_strCollection(parms.m_strCollection),
      m_strSchema(parms.m_strSchema), m_strAnalysisSystem(parms.m_strAnalysisSystem), m_strFilter(parms.m_strFilter)
{
}

bool CTovkConfigLoader::Read(const CString& command, CString& text)
{
    const CString path = m_strFolder + OutputName(command);
    if (!QFileInfo::exists(path.Q()))
    {
        m_missing.push_back(OutputName(command));
        return false;
    }
    text = ReadFileIntoString(path, true);
    return true;
}

std::vector<CString> CTovkConfigLoader::Columns(const CString& table)
{
    auto found = m_columns.find(table);
    if (found != m_columns.end())
        return found->second;
    std::vector<CString>& columns = m_columns[table];
    CVantrelQueryDefinition definition(m_strAnalysisSystem, CString(), CString(), CString());
    definition.SetSQL("SELECT COLUMN_NAME FROM QSYS2/SYSCOLUMNS WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ? ORDER BY "
                      "ORDINAL_POSITION");
    CODBCDataManager manager(&definition, nullptr, TRUE, 0, m_strSchema, FALSE, FALSE, nullptr, nullptr, TRUE);
    manager.SetParameters({m_strSchema, table});
    if (!manager.RetrieveAllRecordsIntoCache(FALSE, 1000, FALSE, FALSE, FALSE, -1))
        return columns;
    for (manager.MoveFirstRow(); !manager.IsEOF(); manager.MoveNextRow())
    {
        CString name;
        if (manager.GetFieldValue("COLUMN_NAME", name))
            columns.push_back(name.Trim());
    }
    return columns;
}

bool CTovkConfigLoader::Insert(const CString& prefix, const Record& row)
{
    const CString table = prefix + m_strCollection;
    CString names;
    CString markers;
    std::vector<CString> values;
    for (const CString& column : Columns(table))
        if (auto value = row.find(column); value != row.end())
        {
            names += (names.IsEmpty() ? "" : ", ") + column;
            markers += markers.IsEmpty() ? "?" : ", ?";
            values.push_back(value->second);
        }
    if (values.empty())
        return true;
    CVantrelQueryDefinition definition(m_strAnalysisSystem, CString(), CString(), CString());
    CODBCDataManager manager(&definition, nullptr, TRUE, 0, m_strSchema, FALSE, FALSE, nullptr, nullptr, TRUE);
    manager.SetParameters(values);
    if (manager.ExecuteSQLStatement(
            "INSERT INTO " + m_strSchema + "/" + table + " (" + names + ") VALUES(" + markers + ")", TRUE))
        return true;
    if (m_strInsertError.IsEmpty())
        m_strInsertError = table + ": " + manager.m_strStatementError;
    return false;
}

bool CTovkConfigLoader::Load(CString& errorText)
{
    bool inserted = true;
    CString text;
    std::vector<CString> systems;
    // The systems the capture sent commands for: a system the console could not answer
    // for (powered off, say) left no files.
    const bool readSystems = Read("lssyscfg -r sys", text);
    if (!CString(m_strFilter).Trim().IsEmpty())
        SplitDelimitedString(m_strFilter, &systems, false, ",", false, true);
    else if (readSystems)
    {
        for (const Record& record : ParseLines(text))
        {
            const auto name = record.find("NAME");
            const auto state = record.find("STATE");
            if (name != record.end() && state != record.end() &&
                (state->second == "Operating" || state->second == "Standby"))
                systems.push_back(name->second);
        }
    }
    // The console's texts in one row, its network and remote settings in one row each.
    Record info{{"TOVK", m_strConsole}};
    const std::pair<const char*, const char*> texts[] = {
        {"lstovk -v", "VPD"}, {"lstovk  -V", "VERSION"}, {"lstovk -b", "BIOS"}, {"lstovk -l", "LOCALE"}};
    for (const auto& [command, column] : texts)
        if (Read(command, text))
            info[column] = text;
    inserted &= Insert("TOVKCFGINFO_", info);
    for (const auto& [command, prefix] :
         {std::pair<const char*, const char*>{"lstovk -n", "TOVKCFGNET_"}, {"lstovk -r", "TOVKCFGREMOTE_"}})
        if (Read(command, text))
        {
            Record settings;
            for (const Record& record : ParseLines(text))
                settings.insert(record.begin(), record.end());
            inserted &= Insert(prefix, settings);
        }

    for (const CString& system : systems)
    {
        const CString word = CTovkConfig::ConsoleWord(system);
        Record summary;
        if (Read("lssyscfg -r sys", text))
            for (const Record& record : ParseLines(text))
                if (auto name = record.find("NAME"); name != record.end() && name->second == system)
                    summary = record;
        std::map<CString, Record> lparDetails;
        for (const SystemFile& file : kSystemFiles)
        {
            if (!Read(CString(file.before) + word + file.after, text))
                continue;
            const CString table = file.table ? CString(file.table) : CString();
            for (Record record : ParseLines(text))
            {
                if (table == "TOVKCFGMSYS_")
                    summary.insert(record.begin(), record.end());
                else if (table == "TOVKCFGGEN_")
                    for (const auto& [name, value] : record)
                        inserted &= Insert(table, {{"MNAME", system}, {"NAME", name}, {"VALUE", value}});
                else if (table.IsEmpty())
                    lparDetails[record["LPAR_ID"]].insert(record.begin(), record.end());
                else
                {
                    if (table == "TOVKCFGLPARS_")
                        record.insert(lparDetails[record["LPAR_ID"]].begin(), lparDetails[record["LPAR_ID"]].end());
                    record["MNAME"] = system;
                    inserted &= Insert(table, record);
                }
            }
        }
        inserted &= Insert("TOVKCFGMSYS_", summary);
    }
    if (!m_missing.empty())
    {
        errorText = "Missing files:";
        for (const CString& name : m_missing)
            errorText += " " + name;
        return false;
    }
    if (!inserted)
    {
        errorText = m_strInsertError;
        return false;
    }
    return true;
}

void InstallTovkConfigLoader()
{
    SetImportRunner(
        [](const CString& system, const CString& command, CString& errorText)
        {
            CString folder;
            CString collection;
            if (!CTovkConfigLoader::ParseImportCommand(command, folder, collection))
                return false;
            TovkCaptureParms parms = CTovkConfig::Parameters();
            if (parms.m_strCollection.CompareNoCase(collection) != 0 || parms.m_iAnalysisDBType != 0)
            {
                errorText = "Collection " + collection + " was not captured in this session";
                return false;
            }
            (void)system;
            CTovkConfigLoader loader(folder, parms.m_strConsole, parms);
            return loader.Load(errorText);
        });
}
