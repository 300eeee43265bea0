#pragma once
// The entry names of a ZIP file, read with libarchive; empty when it cannot be read as one.
#include <archive.h>
#include <archive_entry.h>

#include <QtCore/QString>

#include <set>
#include <string>

inline std::set<std::string> ZipEntries(const QString& file)
{
    std::set<std::string> names;
    archive* zip = archive_read_new();
    archive_read_support_format_zip(zip);
    if (archive_read_open_filename(zip, file.toLocal8Bit().constData(), 10240) == ARCHIVE_OK)
    {
        archive_entry* entry = nullptr;
        while (archive_read_next_header(zip, &entry) == ARCHIVE_OK)
            names.insert(archive_entry_pathname(entry));
    }
    archive_read_free(zip);
    return names;
}
