// Writes the document of every maker's situation of the component databases given:
// "<folder>/<code>/<ID>.PDF" with its name, problem and resolution.
// Usage: situation-documents <program folder> <code>...
#include <QtCore/QDir>
#include <QtCore/QString>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtGui/QTextDocument>

#include <sqlite3.h>

#include <cstdio>

namespace
{
QString Column(sqlite3_stmt* statement, int index)
{
    const unsigned char* text = sqlite3_column_text(statement, index);
    return text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString();
}

QString WithoutPrefix(QString text, const QString& prefix)
{
    text.remove(prefix);
    return text.trimmed();
}

bool WriteDocument(const QString& path, const QString& code, const QString& id, const QString& name,
                   const QString& problem, const QString& resolution)
{
    QPdfWriter writer(path);
    writer.setTitle(code + id + " " + name);
    writer.setCreator("Vantrel");
    writer.setPageSize(QPageSize(QPageSize::A4));
    QTextDocument document;
    document.setHtml("<h2>" + (code + id).toHtmlEscaped() + ": " + name.toHtmlEscaped() + "</h2><h3>Problem</h3><p>" +
                     problem.toHtmlEscaped() + "</p><h3>Resolution</h3><p>" + resolution.toHtmlEscaped() + "</p>");
    document.setPageSize(writer.pageLayout().paintRectPixels(writer.resolution()).size());
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    document.drawContents(&painter);
    return painter.end();
}
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: situation-documents <program folder> <code>...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i)
    {
        const QString code = QString::fromLocal8Bit(argv[i]);
        const QString database = folder + "/Kelv" + code + ".mdb";
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        {
            std::fprintf(stderr, "cannot open %s\n", database.toUtf8().constData());
            return 1;
        }
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT ID, NAME, PROBDESC, RESOLDESC FROM SITUATIONS WHERE KVDDEFINED = 1", -1,
                               &statement, nullptr) != SQLITE_OK)
        {
            std::fprintf(stderr, "%s: %s\n", database.toUtf8().constData(), sqlite3_errmsg(db));
            sqlite3_close(db);
            return 1;
        }
        QDir().mkpath(folder + "/" + code);
        int rc = 0;
        while (sqlite3_step(statement) == SQLITE_ROW)
        {
            const QString id = Column(statement, 0);
            const QString path = folder + "/" + code + "/" + id + ".PDF";
            if (!WriteDocument(path, code, id, Column(statement, 1), WithoutPrefix(Column(statement, 2), "Problem:"),
                               WithoutPrefix(Column(statement, 3), "Resolution:")))
            {
                std::fprintf(stderr, "cannot write %s\n", path.toUtf8().constData());
                rc = 1;
            }
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        if (rc != 0)
            return rc;
    }
    return 0;
}
