#pragma once
// Copies of the program's catalogue files in a folder of the case's own, which the steps that
// change a catalogue work on while the object lives; the shipped files stay as they are.
// Its users link SQLite.
#include "VantrelPreferences.h"
#include "Workstation.h"
#include "WritableCatalogue.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <sqlite3.h>

#include <vector>

class CatalogueCopies
{
public:
    // False when a file could not be copied.
    bool Make()
    {
        if (!m_folder.isValid())
            return false;
        const QDir program(GetExeDir().Q());
        for (const QString& file : program.entryList({"Kelv??.mdb"}, QDir::Files))
            if (!QFile::copy(program.filePath(file), m_folder.filePath(file)))
                return false;
        CVantrelPreferences::SetString(CWritableCatalogue::kFolderSetting, CString(m_folder.path()), TRUE);
        m_bSet = true;
        return true;
    }
    ~CatalogueCopies()
    {
        if (m_bSet)
            CVantrelPreferences::SetString(CWritableCatalogue::kFolderSetting, "", TRUE);
    }

    // The first column of the statement's rows in the copy of the code's catalogue.
    std::vector<CString> Rows(const char* code, const char* sql) const { return FileRows(File(code), sql); }
    // The same in the shipped file.
    static std::vector<CString> ShippedRows(const char* code, const char* sql)
    {
        return FileRows(QDir(GetExeDir().Q()).filePath(QString("Kelv%1.mdb").arg(code)), sql);
    }
    // A statement run on the copy; false when SQLite refused it.
    bool Run(const char* code, const char* sql) const
    {
        sqlite3* db = nullptr;
        const QByteArray file = File(code).toUtf8();
        bool ran = sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                   sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        return ran;
    }

private:
    QString File(const char* code) const { return m_folder.filePath(QString("Kelv%1.mdb").arg(code)); }
    static std::vector<CString> FileRows(const QString& path, const char* sql)
    {
        std::vector<CString> rows;
        sqlite3* db = nullptr;
        const QByteArray file = path.toUtf8();
        if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK)
                while (sqlite3_step(statement) == SQLITE_ROW)
                {
                    const auto* text = sqlite3_column_text(statement, 0);
                    rows.push_back(text ? CString(reinterpret_cast<const char*>(text)) : CString("<null>"));
                }
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return rows;
    }

    QTemporaryDir m_folder;
    bool m_bSet = false;
};
